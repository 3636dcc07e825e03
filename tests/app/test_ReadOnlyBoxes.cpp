#include "support/AppFixture.h"

#include <QImage>

class ReadOnlyBoxesTest : public testing_support::AppFixture {};

// A read-only box (or a combo whose edit field is) is filled with the window's colour, an
// editable one with the colour of input fields; unlocking a box gives it the editable look.
TEST_F(ReadOnlyBoxesTest, ReadOnlyBoxesLookLockedEditableOnesDoNot)
{
    loginActive();
    app::ChildWindow* w = open("frmPayIn");
    const auto field = [w](const char* name) {
        QWidget* box = w->findChild<QWidget*>(name);
        auto* combo = qobject_cast<QComboBox*>(box);
        return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    };
    // the colour at the right end of the field, clear of its text and of a combo's arrow
    const auto fill = [w, field](const char* name) {
        QLineEdit* box = field(name);
        return w->grab().toImage().pixelColor(box->mapTo(w, QPoint(box->width() - 4, box->height() / 2)));
    };
    const QPalette look = w->palette();
    ASSERT_NE(look.color(QPalette::Window), look.color(QPalette::Base));
    // 工作薪資 and 出勤天數, 性別 and 單位
    for (const auto& [locked, editable] : {std::pair{"Text4", "Text3"}, std::pair{"Combo2", "DataCombo5"}}) {
        EXPECT_EQ(fill(locked), look.color(QPalette::Window)) << locked;
        EXPECT_EQ(fill(editable), look.color(QPalette::Base)) << editable;
        field(locked)->setReadOnly(false);
        EXPECT_EQ(fill(locked), look.color(QPalette::Base)) << locked;
    }
}
