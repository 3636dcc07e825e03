#include "AppStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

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

}  // namespace

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && !option->rect.isEmpty()) {
        // The frame is a stretched picture, costly to draw: drawn once per look and size, then
        // copied in bands low enough for the painter to blend at once, without worker threads.
        const qreal scale = painter->device()->devicePixelRatio();
        const QString key = groupFrameKey(option, widget, scale);
        QPixmap frame;
        if (!QPixmapCache::find(key, &frame)) {
            frame = QPixmap(option->rect.size() * scale);
            frame.setDevicePixelRatio(scale);
            frame.fill(Qt::transparent);
            QStyleOption at(*option);
            at.rect.moveTo(0, 0);
            QPainter p(&frame);
            QProxyStyle::drawPrimitive(element, &at, &p, widget);
            p.end();
            QPixmapCache::insert(key, frame);
        }
        const int band = 64;
        for (int y = 0; y < option->rect.height(); y += band) {
            const int height = qMin(band, option->rect.height() - y);
            painter->drawPixmap(QRectF(option->rect.left(), option->rect.top() + y, option->rect.width(), height), frame,
                                QRectF(0, y * scale, frame.width(), height * scale));
        }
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
