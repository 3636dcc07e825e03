#include "AppStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

#include <functional>

namespace app {
namespace {

// The option drawn with the window's colour where the style fills an editable field.
template <class Option>
Option onWindowColour(const Option& option)
{
    Option copy(option);
    copy.palette.setBrush(QPalette::Base, copy.palette.brush(QPalette::Window));
    return copy;
}

bool lockedCombo(const QWidget* widget)
{
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && combo->lineEdit() && combo->lineEdit()->isReadOnly();
}

// What a group box frame looks like depends on: its size, colours, title line and scale.
QString groupFrameKey(const QStyleOption* option, const QWidget* widget, qreal scale)
{
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
    return QStringLiteral("tolvane-groupframe-%1x%2-%3-%4-%5-%6")
        .arg(option->rect.width())
        .arg(option->rect.height())
        .arg(option->palette.cacheKey())
        .arg(titled ? option->fontMetrics.height() : 0)
        .arg(int(option->direction))
        .arg(scale);
}

// The scroll bar as the option draws it, once per look.
QString scrollBarKey(const QStyleOptionSlider* bar, qreal scale)
{
    return QStringLiteral("tolvane-scrollbar-%1x%2-%3-%4-%5-%6-%7-%8")
        .arg(bar->rect.width())
        .arg(bar->rect.height())
        .arg(int(bar->orientation))
        .arg(QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                 .arg(bar->minimum)
                 .arg(bar->maximum)
                 .arg(bar->sliderPosition)
                 .arg(bar->sliderValue)
                 .arg(bar->pageStep)
                 .arg(bar->singleStep)
                 .arg(int(bar->upsideDown)))
        .arg(QStringLiteral("%1,%2,%3").arg(int(bar->state)).arg(int(bar->activeSubControls)).arg(int(bar->subControls)))
        .arg(bar->palette.cacheKey())
        .arg(int(bar->direction))
        .arg(scale);
}

// A costly drawing kept as a picture of the rectangle's size under key, made by draw (given the
// painter and the rectangle at 0,0), then copied in bands low enough for the painter to blend
// each at once, without handing it to worker threads.
void drawRemembered(QPainter* painter, const QRect& rect, const QString& key,
                    const std::function<void(QPainter*, const QRect&)>& draw)
{
    const qreal scale = painter->device()->devicePixelRatio();
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(rect.size() * scale);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        draw(&p, QRect(QPoint(0, 0), rect.size()));
        p.end();
        QPixmapCache::insert(key, picture);
    }
    const int band = 24;
    for (int y = 0; y < rect.height(); y += band) {
        const int height = qMin(band, rect.height() - y);
        painter->drawPixmap(QRectF(rect.left(), rect.top() + y, rect.width(), height), picture,
                            QRectF(0, y * scale, picture.width(), height * scale));
    }
}

}  // namespace

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && !option->rect.isEmpty()) {
        // a stretched picture
        drawRemembered(painter, option->rect, groupFrameKey(option, widget, painter->device()->devicePixelRatio()),
                       [&](QPainter* p, const QRect& at) {
                           QStyleOption moved(*option);
                           moved.rect = at;
                           QProxyStyle::drawPrimitive(element, &moved, p, widget);
                       });
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && (frame->state & State_ReadOnly)) {
        const QStyleOptionFrame locked = onWindowColour(*frame);
        QProxyStyle::drawPrimitive(element, &locked, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar && !option->rect.isEmpty()) {
        // gradients the length of the bar
        drawRemembered(painter, option->rect, scrollBarKey(bar, painter->device()->devicePixelRatio()),
                       [&](QPainter* p, const QRect& at) {
                           QStyleOptionSlider moved(*bar);
                           moved.rect = at;
                           QProxyStyle::drawComplexControl(control, &moved, p, widget);
                       });
        return;
    }
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ComboBox && combo && lockedCombo(widget)) {
        const QStyleOptionComboBox locked = onWindowColour(*combo);
        QProxyStyle::drawComplexControl(control, &locked, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const
{
    // neither the frame's buttons in the menu bar nor " - [caption]" on the main caption
    if (hint == SH_Workspace_FillSpaceOnMaximize) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installAppStyle()
{
    if (!qobject_cast<AppStyle*>(QApplication::style())) QApplication::setStyle(new AppStyle);
}

}  // namespace app
