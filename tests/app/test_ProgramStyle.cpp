#include "app/Controls.h"
#include "app/YearMonthPickers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

#include <memory>

namespace {

QImage rendered(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QApplication::palette().color(QPalette::Window));
    w->render(&image);
    return image;
}

// The largest difference of a colour channel between two drawings of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int(a.pixel(x, y) >> shift & 0xff) - int(b.pixel(x, y) >> shift & 0xff)));
    return most;
}

}  // namespace

// Group box frames and scroll bars, which the program's style draws once and copies, look as
// the platform style draws them (within one colour step of blending), drawn again and changed.
// A combo of a typical length is sized as the platform sizes one by that many characters.
TEST(ProgramStyle, RememberedDrawingsAndTypicalLengthCombosAsThePlatformStyleMakesThem)
{
    const auto* program = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    std::unique_ptr<QStyle> platform(QStyleFactory::create(program->baseStyle()->name()));
    for (int kind = 0; kind < 3; ++kind) {
        std::unique_ptr<QWidget> ours, theirs;
        for (auto* w : {&ours, &theirs}) {
            if (kind == 0) w->reset(new QScrollBar(Qt::Vertical));
            else w->reset(new QGroupBox(kind == 1 ? QStringLiteral("是否離職") : QString()));
            (*w)->resize(kind == 0 ? QSize(16, 240) : QSize(180, 260));
            if (auto* bar = qobject_cast<QScrollBar*>(w->get())) bar->setRange(0, 5000);
        }
        theirs->setStyle(platform.get());
        EXPECT_LE(largestDifference(rendered(ours.get()), rendered(theirs.get())), 1) << kind;
        EXPECT_EQ(rendered(ours.get()), rendered(ours.get())) << kind;
        for (QWidget* w : {ours.get(), theirs.get()}) {  // moved or grown
            if (auto* bar = qobject_cast<QScrollBar*>(w)) bar->setValue(4000);
            else w->resize(200, 300);
        }
        EXPECT_LE(largestDifference(rendered(ours.get()), rendered(theirs.get())), 1) << kind;
        theirs->setStyle(nullptr);
    }
    for (int length : {4, 10, 16}) {
        QWidget parent;
        QComboBox* typical = app::makeCombo(&parent, QStringLiteral("typical"), {QStringLiteral("一個很長很長很長很長的項目")},
                                            {.typicalLength = length});
        QComboBox sized(&parent);
        app::setupPicker(&sized);
        sized.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        sized.setMinimumContentsLength(length);
        EXPECT_EQ(typical->sizeHint(), sized.sizeHint()) << length;
        EXPECT_EQ(typical->minimumSizeHint(), sized.minimumSizeHint()) << length;
    }
}
