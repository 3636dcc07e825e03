#include "support/AppFixture.h"

#include <QImage>

using testing_support::AppFixture;

class ReadOnlyBoxesTest : public AppFixture {};

// A read-only box (or a combo whose edit field is) is filled with the window's colour, an
// editable one with the colour of input fields; unlocking a box gives it the editable look.
TEST_F(ReadOnlyBoxesTest, ReadOnlyBoxesLookLockedEditableOnesDoNot)
{
    struct Pair {
        const char* window;
        const char* locked;
        const char* editable;
    };
    const Pair pairs[] = {{"frmPayIn", "Text4", "Text3"},      // 工作薪資, 出勤天數
                          {"frmPayIn", "Combo2", "DataCombo5"}, // 性別, 單位
                          {"frmYgallthing", "Text2", "Text1"},  // 入廠日期從, 工號
                          {"frmJobmove", "Text3", "Text1"}};    // 原職位, 原工號
    loginActive();
    for (const Pair& p : pairs) {
        app::ChildWindow* w = openAs<app::ChildWindow>(p.window);
        // a box, or the edit field of a combo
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
        EXPECT_EQ(fill(p.locked), look.color(QPalette::Window)) << p.window << ' ' << p.locked;
        EXPECT_EQ(fill(p.editable), look.color(QPalette::Base)) << p.window << ' ' << p.editable;
        field(p.locked)->setReadOnly(false);
        EXPECT_EQ(fill(p.locked), look.color(QPalette::Base)) << p.window << ' ' << p.locked;
        w->closeWindow();
    }
}
