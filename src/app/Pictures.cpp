/*
 * Draws the program's pictures in code with QPainter: gradient backgrounds with title text for the
 * login and the banner, a rounded square with one character for the program icon, and two small
 * tree pictures, while toolbar icons come from the current style. Each pixmap is drawn afresh on
 * every call.
 */
#include "Pictures.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

namespace app {

QPixmap loginBackground(const QSize& size)
{
    // The pixmap's contents start undefined, but the gradient fill covers its whole rect before
    // any text is drawn.
    QPixmap pm(size);
    QPainter p(&pm);
    // A vertical gradient, dark at the top and light at the bottom, with its middle stop at 55% of
    // the height.
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    g.setColorAt(0.55, QColor(0x9d, 0xc3, 0xe6));
    g.setColorAt(1, QColor(0xe8, 0xf1, 0xfa));
    p.fillRect(pm.rect(), g);
    QFont title = QApplication::font();
    title.setPointSize(24);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 24, size.width(), 48), Qt::AlignCenter, QStringLiteral("雲杉軟體"));
    QFont sub = QApplication::font();
    sub.setPointSize(12);
    p.setFont(sub);
    p.drawText(QRect(0, 76, size.width(), 28), Qt::AlignCenter, QStringLiteral("人事薪資管理系統  <<Quelto>>系列"));
    return pm;
}

QPixmap bannerPicture(const QSize& size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    g.setColorAt(1, QColor(0xbd, 0xd7, 0xee));
    p.fillRect(pm.rect(), g);
    QFont f = QApplication::font();
    f.setPointSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The text box is inset 16 pixels at each side, so the title starts 16 pixels from the left
    // edge.
    p.drawText(QRect(16, 0, size.width() - 32, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("雲杉軟體  人事薪資管理系統"));
    return pm;
}

QIcon toolbarIcon(int button)
{
    static const QStyle::StandardPixmap icons[] = {
        QStyle::SP_DirHomeIcon,       QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView,
        QStyle::SP_DialogSaveButton,  QStyle::SP_FileDialogListView,     QStyle::SP_TrashIcon,
        QStyle::SP_DialogCloseButton,
    };
    // Buttons outside 1..7 are clamped, not refused: 0 gives the first icon and 9 the seventh, so
    // the index always lies inside the seven-entry table.
    const int i = qBound(1, button, 7) - 1;
    return QApplication::style()->standardIcon(icons[i]);
}

}  // namespace app

namespace app {

QIcon programIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x4e, 0x79));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QFont f = QApplication::font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("雲"));
    return QIcon(pm);
}

QIcon treeNodeIcon(int image)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Any image other than 1 draws the employee figure.
    if (image == 1) {
        p.setPen(QColor(120, 90, 20));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 10);
        p.setBrush(QColor(250, 225, 130));
        p.drawRect(1, 2, 6, 3);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 80, 170));
        p.drawEllipse(5, 1, 6, 6);
        p.drawRoundedRect(2, 8, 12, 7, 3, 3);
    }
    return QIcon(pm);
}

}  // namespace app
