#include "support/AppFixture.h"

#include "shell/FrmLogin.h"

#include <QAbstractSpinBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>

namespace {

// Where the focus stands for Tab: a combo or a date box rather than its edit field.
QWidget* stopOf(QWidget* w)
{
    QWidget* parent = w ? w->parentWidget() : nullptr;
    return qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent) ? parent : w;
}

// A control the clerk types or chooses a value in; read-only tells whether it is locked.
bool isField(QWidget* w, bool* readOnly)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) *readOnly = combo->lineEdit() && combo->lineEdit()->isReadOnly();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) *readOnly = spin->isReadOnly();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) *readOnly = text->isReadOnly();
    else if (auto* line = qobject_cast<QLineEdit*>(w); line && stopOf(line) == line) *readOnly = line->isReadOnly();
    else return false;
    return true;
}

// The open boxes inside parent as the window reads them: its children holding boxes (a box, a
// frame) in rows from the top, a child joining the row of the one above it while their heights
// overlap, each row from left to right; a frame's boxes are read through before the next child.
QList<QWidget*> boxesInReadingOrder(QWidget* parent, QWidget* window)
{
    QList<std::pair<QRect, QList<QWidget*>>> parts;
    for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool readOnly = false;
        const bool open = isField(c, &readOnly) && !readOnly && c->isVisible() && c->isEnabled();
        const QList<QWidget*> boxes = open ? QList<QWidget*>{c} : boxesInReadingOrder(c, window);
        if (!boxes.isEmpty()) parts.append({QRect(c->mapTo(window, QPoint()), c->size()), boxes});
    }
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first.top() < b.first.top(); });
    for (auto row = parts.begin(); row != parts.end();) {
        const auto end = std::find_if(row, parts.end(), [&](const auto& p) { return p.first.top() > row->first.bottom(); });
        std::stable_sort(row, end, [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
        row = end;
    }
    QList<QWidget*> out;
    for (const auto& p : parts) out += p.second;
    return out;
}

}  // namespace

class TabOrderTest : public testing_support::AppFixture {
protected:
    // Tab from the first open box (or the control focused on opening) goes round the window and back:
    // through every open box in reading order and no locked one, into each grid, list and tree and out.
    static void expectTabRing(QWidget* window)
    {
        const QList<QWidget*> boxes = boxesInReadingOrder(window, window);
        QWidget* start = boxes.isEmpty() ? stopOf(QApplication::focusWidget()) : boxes.first();
        ASSERT_TRUE(start);
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget*> ring{start};
        for (int presses = 0; presses < 100 && (ring.size() == 1 || ring.last() != start); ++presses) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused) << "Tab leaves the window after " << ring.last()->objectName().toStdString();
            if (auto* view = qobject_cast<QAbstractItemView*>(focused); view && view->model() && view->model()->rowCount())
                view->setCurrentIndex(view->model()->index(0, 0));  // a grid entered at its first cell
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(focused, &tab);
            // a date box's parts count once
            if (QWidget* stop = stopOf(QApplication::focusWidget()); stop != ring.last()) ring << stop;
        }
        ASSERT_TRUE(ring.size() > 1 && ring.last() == start) << "Tab never comes back to " << start->objectName().toStdString();
        ring.removeLast();
        // a locked box reached is one more than the open ones
        QStringList reached, expected;
        bool readOnly = false;
        for (QWidget* stop : ring)
            if (isField(stop, &readOnly)) reached << stop->objectName();
        for (QWidget* box : boxes) expected << box->objectName();
        EXPECT_EQ(reached, expected);
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
            if (!qobject_cast<QHeaderView*>(view) && view->isVisibleTo(window) && view->isEnabled()) {
                EXPECT_TRUE(ring.contains(view)) << view->objectName().toStdString();
            }
    }
};

TEST_F(TabOrderTest, TabGoesRoundEachWindowThroughItsOpenBoxesInReadingOrder)
{
    // rows in the grids, so that Tab has cells to move through if it stays in them
    exec("insert into LYYgBase (YgId, Ygname, Ygunit, YgYesOrNo) values ('A25100001', '王小明', '一廠', 'T')");
    exec("insert into LYYgPay (YgId, Ygname, Ygunit, Ygyear, Ygmonth, YgYesOrNo) values "
         "('A25100001', '王小明', '一廠', '2025', '10', 'T')");
    shell::Main();
    QApplication::setActiveWindow(shell::FrmLogin::instance());
    expectTabRing(shell::FrmLogin::instance());
    loginActive();
    // each window, then two with boxes an option opens: piece rates, the personnel list
    for (const QString& c : kWindows + QStringList{"frmPayIn Option1", "frmYgallthing Option9"}) {
        SCOPED_TRACE(c.toStdString());
        app::ChildWindow* w = openAs<app::ChildWindow>(c.section(' ', 0, 0));
        ASSERT_NE(w, nullptr);
        if (c.contains(' ')) child<QRadioButton>(w, c.section(' ', 1))->click();
        expectTabRing(w);
        w->closeWindow();
    }
}
