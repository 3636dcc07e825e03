#pragma once

#include "Checks.h"
#include "data/ExecuteSQL.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QMdiSubWindow;
class QRadioButton;

namespace app {

// What every working window shares: announcing itself in the main window on activation,
// its saved place, the Enter chain, Tab passing read-only boxes by and leaving grids,
// selecting a rejected entry, red chosen options, and the rs/sql/msg members of its database calls.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    // name: the window's objectName; section: its settings section.
    ChildWindow(const QString& name, const QString& caption, const QString& section, QWidget* parent = nullptr);

    QString section() const { return m_section; }
    QString caption() const { return windowTitle(); }

    // Runs once after construction, before the window is first shown.
    virtual void load() {}
    // load() as the window opens, with the main caption it first shows: a read in it that failed
    // is told (the first one's status), so a window never opens empty without a word; the reads
    // after it do not wait for a lock again.
    void openingLoad();
    // A read of the opening failed: the window may stand empty.
    bool openingFailed() const { return m_openingFailed; }
    // Runs each time the window becomes the active one; TitleShow unless a window says otherwise.
    virtual void activated() { TitleShow(); }
    // Shows the current record of row, which another window found (the salary settings of an
    // employee the register or a transfer shows); windows opened so take it.
    virtual void showRecord(const db::RecordsetPtr& row) { Q_UNUSED(row); }

    void TitleShow();
    // The main caption and status panel 2 name this window (TitleShow without the place).
    void announce();
    void PosLoad();
    void PosSave();

    // The frame the window lives in inside the main window (nullptr when shown alone).
    QWidget* frame() const;

    // The window's own closing (as its Cancel button does).
    void closeWindow();

    // The focus into box with its whole text selected (a refused entry).
    static void SelectAllText(QWidget* box);

protected:
    // rs = ExecuteSQL(sql, msg) with sql = text; returns rs.
    db::RecordsetPtr runSql(const QString& text);

    // Enter in `from` moves the focus to `to`; enterPress presses a button instead.
    void enterNext(QWidget* from, QWidget* to);
    void enterPress(QWidget* from, QAbstractButton* button);
    void enterChain(const QList<QWidget*>& chain);  // each control's successor is the next one

    static void OptionColor(QRadioButton* chosen, const QList<QRadioButton*>& others);

    // A write's outcome: false shows the "提示" notice with the failure status.
    bool reportWrite(bool ok, const QString& status = QString());

    // A write after a question: one write transaction is taken, the checks made before the
    // question run again inside it (another clerk may have written while the box was open), and
    // write runs only when they still pass. A refusal or a failure writes nothing; its notice is
    // shown after the transaction. True when the write was committed.
    bool writeChecked(const std::function<Refusal()>& checks, const std::function<bool()>& write);

    // Places a control at a position given in twips (1/1440 inch, the unit of the window layouts).
    static void place(QWidget* w, int left, int top, int width = -1, int height = -1);
    void setClientSize(int widthTwips, int heightTwips);

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    db::RecordsetPtr rs;
    QString sql;
    QString msg;

private:
    // The frame is maximised or minimised: its own place is kept in m_normalPos.
    bool frameOutOfPlace() const;
    // Tab leaves the grids and lists and passes the read-only boxes by (a click still reaches
    // them); set as the window first shows.
    void setUpTabStops();

    bool m_tabStopsSet = false;
    bool m_openingFailed = false;
    QString m_firstCaption;  // read with the opening, shown by the first announce()
    QString m_section;
    QPoint m_normalPos;
    QHash<QObject*, QPointer<QWidget>> m_enterNext;
    QHash<QObject*, QPointer<QAbstractButton>> m_enterPress;
};

// Caption of the main window for a child window's caption (empty company: the plain form). A read
// that fails (without waiting for a lock, unless told to) gives the company last read.
QString childMainCaption(const QString& ownCaption, bool waitForLock = true);

}  // namespace app
