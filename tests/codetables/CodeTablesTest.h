#pragma once

#include "support/AppFixture.h"

#include "app/ChildWindow.h"
#include "app/FrmMain.h"
#include "data/Database.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace codetables_test {

// Logged in, with helpers to fill boxes, click list cells and check the boxes shown.
class CodeTablesTest : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        main = login();
        ASSERT_TRUE(main);
        QApplication::processEvents();  // the main window becomes active, so focus moves are seen
    }
    template <class T> T* openAs(const char* name) { return dynamic_cast<T*>(open(QString::fromLatin1(name))); }

    // Types the texts into the boxes and presses the button.
    static void press(QPushButton* button, QLineEdit* box1, const QString& text1, QLineEdit* box2 = nullptr,
                      const QString& text2 = QString())
    {
        box1->setText(text1);
        if (box2) box2->setText(text2);
        button->click();
    }
    // A click on a cell: it becomes current, then the view reports the click.
    static void clickCell(QAbstractItemView* view, int row, int column)
    {
        view->setCurrentIndex(view->model()->index(row, column));
        emit view->clicked(view->currentIndex());
    }
    static QStringList items(QAbstractItemView* view, int column)
    {
        QStringList out;
        for (int r = 0; r < view->model()->rowCount(); ++r) out << view->model()->index(r, column).data().toString();
        return out;
    }
    static bool wholeTextSelected(QLineEdit* box) { return box->hasFocus() && box->selectedText() == box->text(); }
    void expectLast(const QString& text, const QString& title = QStringLiteral("提示"),
                    app::MsgIcon icon = app::MsgIcon::Information)
    {
        ASSERT_FALSE(boxes.boxes.isEmpty()) << "no box, expected " << text.toStdString();
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, title);
        EXPECT_EQ(boxes.last().icon, icon);
    }
    static void failWrites(const QString& prefix)
    {
        db::setWriteFailureHook([prefix](const QString& sql) { return sql.startsWith(prefix); });
    }

    app::FrmMain* main = nullptr;
};

}  // namespace codetables_test
