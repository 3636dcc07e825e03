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

// Fixture of the code-table windows: logs in, opens windows, clicks items of their lists.
class CodeTablesTest : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        main = login();
        ASSERT_TRUE(main);
        QApplication::processEvents();  // the main window becomes active, so focus moves are seen
    }

    template <class T> T* openAs(const QString& name)
    {
        auto* w = dynamic_cast<T*>(open(name));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Closes a window for good (its frame is deleted), so that the next open loads it afresh.
    static void closeForGood(app::ChildWindow* w)
    {
        w->closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A click on a cell: it becomes current, then the view reports the click.
    static void clickCell(QAbstractItemView* view, int row, int column)
    {
        const QModelIndex index = view->model()->index(row, column);
        view->setCurrentIndex(index);
        emit view->clicked(index);
    }
    // A click on the list's item reading text.
    static void clickItem(QAbstractItemView* view, int column, const QString& text)
    {
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, column).data().toString() == text) return clickCell(view, r, column);
        ADD_FAILURE() << "no item " << text.toStdString();
    }
    static QStringList items(QAbstractItemView* view, int column)
    {
        QStringList out;
        for (int r = 0; r < view->model()->rowCount(); ++r) out << view->model()->index(r, column).data().toString();
        return out;
    }
    static bool wholeTextSelected(QLineEdit* box)
    {
        return box->hasFocus() && box->selectedText() == box->text() && !box->text().isEmpty();
    }
    // The last box shown, with its icon and title.
    void expectLast(app::MsgIcon icon, const QString& title, const QString& text)
    {
        ASSERT_FALSE(boxes.boxes.isEmpty()) << "no box, expected " << text.toStdString();
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, title);
        EXPECT_EQ(boxes.last().icon, icon);
    }
    void expectNotice(const QString& text) { expectLast(app::MsgIcon::Information, QStringLiteral("提示"), text); }

    // Makes every write whose SQL starts with prefix fail.
    static void failWrites(const QString& prefix)
    {
        db::setWriteFailureHook([prefix](const QString& sql) { return sql.startsWith(prefix); });
    }

    app::FrmMain* main = nullptr;
};

}  // namespace codetables_test
