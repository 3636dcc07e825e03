#pragma once

#include "support/AppFixture.h"

namespace codetables_test {

// Logged in, with helpers to fill boxes, press buttons and read the boxes shown.
class CodeTablesTest : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(main = loginActive());  // focus moves are seen
    }
    static Box notice(const QString& text) { return {app::MsgIcon::Information, "提示", text}; }
    static Box question(const QString& text) { return {app::MsgIcon::Question, "詢問", text, app::MsgButtons::YesNo}; }

    // Types the texts into the boxes and presses the button; the last box this shows ({} if none).
    Box press(QPushButton* button, QLineEdit* box1 = nullptr, const QString& text1 = {}, QLineEdit* box2 = nullptr,
              const QString& text2 = {})
    {
        if (box1) box1->setText(text1);
        if (box2) box2->setText(text2);
        const qsizetype before = boxes.boxes.size();
        button->click();
        return boxes.boxes.size() == before ? Box{} : boxes.last();
    }
    // Input a button refuses with a notice; the box to correct, if any, focused (its text selected).
    struct Refusal { const char *text1, *text2, *message; QLineEdit* focus = nullptr; bool selected = false; };
    // Each refusal in turn shows its message alone and leaves every table as it was.
    void expectRefusals(QPushButton* button, QLineEdit* box1, QLineEdit* box2, std::initializer_list<Refusal> refusals)
    {
        const QString before = snapshot();
        for (const Refusal& r : refusals) {
            boxes.boxes.clear();
            EXPECT_EQ(press(button, box1, r.text1, box2, r.text2), notice(r.message));
            EXPECT_EQ(boxes.boxes.size(), 1) << r.message;
            EXPECT_TRUE(!r.focus || (r.selected ? wholeTextSelected(r.focus) : r.focus->hasFocus())) << r.message;
        }
        EXPECT_EQ(snapshot(), before);
    }
    static QString rowsOf(const QString& table) { return testing_support::tablesSnapshot({table}); }
    static bool wholeTextSelected(QLineEdit* box) { return box->hasFocus() && box->selectedText() == box->text(); }

    shell::FrmMain* main = nullptr;
};

}  // namespace codetables_test
