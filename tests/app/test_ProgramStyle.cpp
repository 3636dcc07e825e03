#include "app/Controls.h"
#include "app/YearMonthPickers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>

#include <functional>
#include <memory>

namespace {

QImage rendered(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QApplication::palette().color(QPalette::Window));
    w->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

}  // namespace

// Group box frames and scroll bars, which the program's style draws once and copies, look as
// the platform style draws them (within one colour step of blending), however often drawn
// and as they change.
TEST(ProgramStyle, RememberedDrawingsLookAsThePlatformStyleDrawsThem)
{
    const auto* program = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    std::unique_ptr<QStyle> platform(QStyleFactory::create(program->baseStyle()->name()));
    ASSERT_NE(platform, nullptr);
    struct Case {
        const char* what;
        std::function<QWidget*()> make;
        std::function<void(QWidget*)> change;
    };
    const auto bar = [] {
        auto* b = new QScrollBar(Qt::Vertical);
        b->setRange(0, 5000);
        b->setValue(1200);
        b->resize(16, 240);
        return b;
    };
    const auto frame = [](const QString& title, QSize size) {
        return [=] {
            auto* g = new QGroupBox(title);
            g->resize(size);
            return g;
        };
    };
    const Case cases[] = {
        {"scroll bar moved", bar, [](QWidget* w) { static_cast<QScrollBar*>(w)->setValue(4000); }},
        {"titled frame grown", frame(QStringLiteral("是否離職"), {180, 260}), [](QWidget* w) { w->resize(200, 300); }},
        {"frame without title", frame(QString(), {420, 130}), [](QWidget*) {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> ours(c.make()), theirs(c.make());
        theirs->setStyle(platform.get());
        EXPECT_LE(largestDifference(rendered(ours.get()), rendered(theirs.get())), 1) << c.what;
        EXPECT_EQ(rendered(ours.get()), rendered(ours.get())) << c.what;
        c.change(ours.get());
        c.change(theirs.get());
        EXPECT_LE(largestDifference(rendered(ours.get()), rendered(theirs.get())), 1) << c.what;
        theirs->setStyle(nullptr);
    }
}

// A combo of a typical length is as large as the platform makes one sized by that many
// characters, without measuring its items.
TEST(ProgramStyle, TypicalLengthCombosSizedAsByTheirLength)
{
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
