/*
 * Base behaviour for working windows in the main window's MDI area. openingLoad runs load() under
 * a FailureWatch and keeps the main caption read at that point. The first announce() shows that
 * caption; later calls read the company name again without waiting for a lock. The window's
 * position is read from and written to its settings section. An event filter on the frame keeps
 * the normal position while the frame is maximised or minimised. The same filter carries out the
 * Enter chains registered by enterNext and enterPress and reapplies focus policies when a box's
 * read-only state changes. writeChecked runs the checks and the write in one transaction and shows
 * any refusal only after it ends.
 */
#include "ChildWindow.h"

#include "DateBox.h"
#include "Platform.h"
#include "Shell.h"
#include "data/Database.h"
#include "data/SettingsStore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <optional>
#include <utility>

namespace app {

ChildWindow::ChildWindow(const QString& name, const QString& caption, const QString& section, QWidget* parent)
    : QWidget(parent), m_section(section)
{
    setObjectName(name);
    setWindowTitle(caption);
}

QString childMainCaption(const QString& ownCaption, bool waitForLock)
{
    // Static, so it is shared by every window's caption.
    static QString lastRead;  // the company short name as last read, for a read that fails
    QString status;
    db::RecordsetPtr company;
    {
        // The NoLockWait lives only inside this block, so only the company read skips waiting for
        // a lock.
        std::optional<db::NoLockWait> noWait;
        if (!waitForLock) noWait.emplace();
        company = db::ExecuteSQL(QStringLiteral("select * from FactoryName"), status);
    }
    // A failed read leaves company null and keeps lastRead; a read with no rows sets it empty.
    if (company) {
        company->moveFirst();
        lastRead = db::hasRows(company) ? company->field(QStringLiteral("facatorynames")).trimmed() : QString();
    }
    const QString op = currentOperator().trimmed();
    return QStringLiteral("【") + lastRead + QStringLiteral("雲杉軟體】---【") + ownCaption.trimmed()
           + QStringLiteral("】---目前操作員:【") + op + QStringLiteral("】<<Quelto>>系列");
}

void ChildWindow::TitleShow()
{
    announce();
    PosLoad();
}

void ChildWindow::announce()
{
    // the first time, the caption read with the opening; then one read without a wait: switching
    // windows under another program's lock keeps the company last read
    const QString mainCaption =
        m_firstCaption.isNull() ? childMainCaption(caption(), false) : std::exchange(m_firstCaption, QString());
    if (Shell* main = currentShell()) {
        main->setMainCaption(mainCaption);
        main->setPanelText(2, QStringLiteral("【") + caption() + QStringLiteral("】"));
    }
}

QWidget* ChildWindow::frame() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool ChildWindow::frameOutOfPlace() const
{
    const QWidget* f = frame();
    return f && (f->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
}

void ChildWindow::PosLoad()
{
    // The saved place is not applied to a maximised or minimised frame; m_normalPos is then left
    // as it was.
    if (frameOutOfPlace()) return;  // a maximised window stays filling the work area
    const QPoint pos = db::readPosition(m_section);
    if (QWidget* f = frame()) f->move(pos);
    else move(pos);
    m_normalPos = pos;
}

void ChildWindow::PosSave()
{
    QPoint pos = frame() ? frame()->pos() : this->pos();
    // A maximised or minimised frame's pos is not its normal place, so the normal position tracked
    // by the Move filter is saved instead.
    if (frameOutOfPlace()) pos = m_normalPos;
    db::writePosition(m_section, pos);
}

void ChildWindow::closeWindow()
{
    if (QWidget* f = frame()) f->close();
    else close();
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    if (!isEnding()) PosSave();
    event->accept();
}

void ChildWindow::openingLoad()
{
    QString failure;
    {
        // The watch spans both the caption read and load(), so a failure in either is caught;
        // firstFailure keeps only the first status.
        const db::FailureWatch watch;
        // read with the opening: a window that reads nothing else (a password question) tells a
        // failure too, and its first showing waits for no lock again
        m_firstCaption = childMainCaption(caption());
        load();
        failure = watch.firstFailure();
    }
    m_openingFailed = !failure.isEmpty();
    if (m_openingFailed) queryErrorNotice(failure);
}

db::RecordsetPtr ChildWindow::runSql(const QString& text)
{
    sql = text;
    // Fills the members rs, sql and msg, so the window can inspect the failure status after the
    // call.
    rs = db::ExecuteSQL(sql, msg);
    return rs;
}

namespace {

// Where Enter arrives: an editable combo has the focus itself (its line edit's focus proxy)
// and passes keys on to its line edit, which can also receive them directly.
QList<QWidget*> keyTargets(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) return {combo, combo->lineEdit()};
    return {w};
}

}  // namespace

void ChildWindow::enterNext(QWidget* from, QWidget* to)
{
    // Both the combo and its line edit are registered, so Enter is caught wherever it arrives.
    for (QWidget* target : keyTargets(from)) {
        m_enterNext.insert(target, to);
        target->installEventFilter(this);
    }
}

void ChildWindow::enterPress(QWidget* from, QAbstractButton* button)
{
    for (QWidget* target : keyTargets(from)) {
        m_enterPress.insert(target, button);
        target->installEventFilter(this);
    }
}

void ChildWindow::enterChain(const QList<QWidget*>& chain)
{
    for (int i = 0; i + 1 < chain.size(); ++i) enterNext(chain[i], chain[i + 1]);
}

bool ChildWindow::event(QEvent* event)
{
    // The frame exists only after the window is placed in a QMdiSubWindow, so its filter is
    // installed on ParentChange; the filter watches the frame's Move events.
    if (event->type() == QEvent::ParentChange)
        if (QWidget* f = frame()) f->installEventFilter(this);
    // Done at the first Show, so that controls created in the constructor and in load() all exist
    // by then.
    if (event->type() == QEvent::Show && !m_tabStopsSet) setUpTabStops();
    return QWidget::event(event);
}

namespace {

// Where Tab stops for a box: the box, or the combo it is the edit field of.
QWidget* tabStop(QLineEdit* box)
{
    auto* combo = qobject_cast<QComboBox*>(box->parentWidget());
    return combo ? static_cast<QWidget*>(combo) : box;
}

// A read-only box only takes the focus by a click; an editable one as its kind does.
void followReadOnly(QLineEdit* box)
{
    static const char kOwnPolicy[] = "tolvaneFocusPolicy";
    QWidget* stop = tabStop(box);
    // The box's own policy is kept once in a dynamic property; clearing read-only later restores
    // that policy rather than leaving ClickFocus.
    if (!stop->property(kOwnPolicy).isValid()) stop->setProperty(kOwnPolicy, int(stop->focusPolicy()));
    stop->setFocusPolicy(box->isReadOnly() ? Qt::ClickFocus : Qt::FocusPolicy(stop->property(kOwnPolicy).toInt()));
}

}  // namespace

void ChildWindow::setUpTabStops()
{
    m_tabStopsSet = true;
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
        if (view->window() == window()) view->setTabKeyNavigation(false);  // not a combo's list
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(box->parentWidget())) continue;  // a date picker's field
        if (box->isReadOnly()) followReadOnly(box);
        // The filter goes on every box, even editable ones, so a later ReadOnlyChange reaches
        // eventFilter.
        box->installEventFilter(this);
    }
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move && watched == frame() && !frameOutOfPlace()) m_normalPos = frame()->pos();
    if (event->type() == QEvent::ReadOnlyChange)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) followReadOnly(box);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (m_enterPress.contains(watched) || m_enterNext.contains(watched))) {
            // When finishTyping returns false the key is swallowed. A registered button takes
            // precedence over a next control, and a target that was deleted (null QPointer) falls
            // through to normal handling.
            if (!finishTyping(qobject_cast<QWidget*>(watched))) return true;  // told: nothing pressed
            if (auto it = m_enterPress.constFind(watched); it != m_enterPress.constEnd() && *it) {
                (*it)->click();
                return true;
            }
            if (auto it = m_enterNext.constFind(watched); it != m_enterNext.constEnd() && *it) {
                (*it)->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChildWindow::SelectAllText(QWidget* box)
{
    if (!box) return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(box)) text->selectAll();
}

void ChildWindow::OptionColor(QRadioButton* chosen, const QList<QRadioButton*>& others)
{
    if (chosen) {
        chosen->setChecked(true);
        chosen->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    }
    // Skips chosen if it also appears in others, so it stays red.
    for (QRadioButton* o : others)
        if (o && o != chosen) o->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
}

bool ChildWindow::reportWrite(bool ok, const QString& status)
{
    // An empty status falls back to the database's last failure status.
    if (!ok) queryErrorNotice(status.isEmpty() ? db::lastFailureStatus() : status);
    return ok;
}

bool ChildWindow::writeChecked(const std::function<Refusal()>& checks, const std::function<bool()>& write)
{
    Refusal refusal;
    QString status;
    const bool ok = db::runInTransaction(
        [&] {
            refusal = checks();
            // A non-empty refusal skips write and returns false from the transaction body, so
            // nothing is written.
            return !refusal && write();
        },
        &status);
    // The refusal is shown only after runInTransaction has returned, so no lock is held while its
    // box is open; a refusal takes precedence over ok.
    if (refusal) {
        refusal();
        return false;
    }
    return reportWrite(ok, status);
}

void ChildWindow::place(QWidget* w, int left, int top, int width, int height)
{
    const int x = db::pixelsFromTwips(left);
    const int y = db::pixelsFromTwips(top);
    const QSize hint = w->sizeHint();
    // A negative width or height uses the control's size hint instead of a twips value.
    const int wd = width < 0 ? hint.width() : db::pixelsFromTwips(width);
    const int ht = height < 0 ? hint.height() : db::pixelsFromTwips(height);
    w->setGeometry(x, y, wd, ht);
}

void ChildWindow::setClientSize(int widthTwips, int heightTwips)
{
    setFixedSize(db::pixelsFromTwips(widthTwips), db::pixelsFromTwips(heightTwips));
}

}  // namespace app
