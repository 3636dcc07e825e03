#include "DateBox.h"

#include "Platform.h"
#include "data/SettingsStore.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QTimeEdit>
#include <QTimer>
#include <algorithm>

namespace app {
namespace {

// A box that takes the part being typed when a command ends the typing.
class TypingEnd {
public:
    virtual ~TypingEnd() = default;
    virtual bool takeTyped() = 0;
};

// A shortcut (a menu's letter, a menu command's key, a button's access key in a dialog) ends the
// typing in the focused box before its command runs; a part the box cannot take stops it.
class ShortcutsEndTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut && !finishTyping()) return true;
        return QObject::eventFilter(watched, event);
    }
};

void endTypingBeforeShortcuts()
{
    static QPointer<QObject> filter;
    if (filter || !qApp) return;
    filter = new ShortcutsEndTyping(qApp);
    qApp->installEventFilter(filter);
}

// Takes a date or time typed as the box shows it. Typing a part's digits to its end moves the box
// on to the next part by itself, so a separator typed then is absorbed; one typed after a shorter
// part moves on. A part the box does not take as typed (day 30 in February, month 13, hour 25, or
// digits typed on after the box moved on by itself) is told at once and the box goes back to what
// it held before that part; a part the box changes when the typing ends (a month left at 0) is
// told then. Either way the box keeps the focus with that part chosen, to be typed again.
template <class Box>
class TypedPartsBox : public Box, public TypingEnd {
public:
    TypedPartsBox(QWidget* parent, QString separators, QString impossible)
        : Box(parent), m_separators(std::move(separators)), m_impossible(std::move(impossible))
    {
        endTypingBeforeShortcuts();
    }

    // The part being typed taken as leaving the box takes it; false when it was told.
    bool takeTyped() override
    {
        if (m_part >= 0 && !took()) {
            tellTyped();
            return false;
        }
        m_part = -1;
        const QString shown = this->text();
        this->interpretText();
        if (const int changed = changedPart(shown, this->text()); changed >= 0) {
            tell(shown, changed);
            return false;
        }
        m_typedUpTo = -1;
        return true;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int code = event->key();
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            if (takeTyped()) Box::keyPressEvent(event);  // passed on as the box passes it
            else event->accept();
            return;
        }
        // F4 and Alt+Down open the calendar; Alt+Up and Alt+Down never step the date
        if ((code == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
            ((code == Qt::Key_Down || code == Qt::Key_Up) && modifiers == Qt::AltModifier)) {
            event->accept();
            if (code != Qt::Key_Up && takeTyped()) openCalendar();
            return;
        }
        const QString text = event->text();
        const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
        const QChar key = plain && text.size() == 1 ? text.front() : QChar();
        if (!key.isNull() && m_separators.contains(key)) {
            event->accept();
            const int part = this->currentSectionIndex();
            if (m_part == part && part + 1 < this->sectionCount()) selectPart(part + 1);
            endPart();
            return;
        }
        if (code == Qt::Key_Backspace && modifiers == Qt::NoModifier && !this->lineEdit()->hasSelectedText())
            return backspace(event);
        if (!key.isDigit()) {
            if (!isModifier(code)) m_part = -1;  // Shift pressed for a ":" goes on with the part
            Box::keyPressEvent(event);
            return;
        }
        const int at = this->currentSectionIndex();
        if (m_part >= 0 && at != m_part && m_digits.size() >= width(m_part)) m_part = -1;  // moved on after a whole part
        if (m_part < 0) {
            // the first digit types over the part at the cursor, wherever in it the cursor is and
            // whatever is chosen (the whole text, nothing)
            selectPart(at);
            m_part = at;
            m_digits.clear();
            m_before = this->dateTime();
        }
        m_typedUpTo = std::max(m_typedUpTo, m_part);
        m_digits += key;
        if (at != m_part) {  // the box moved on by itself after one digit
            event->accept();
            return tellTyped();
        }
        Box::keyPressEvent(event);
        if (!took()) tellTyped();
    }
    // Tab and Shift+Tab leave the box, not part to part, once the part typed is taken.
    bool focusNextPrevChild(bool next) override
    {
        if (!takeTyped()) return true;
        return this->QAbstractSpinBox::focusNextPrevChild(next);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_part = -1;
        pressArrow(event);
    }
    // Escape in the calendar puts back the date the box held when it opened.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel) &&
            watched == calendar())
            this->setDateTime(m_beforeCalendar);
        return Box::eventFilter(watched, event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        if (event->reason() != Qt::ActiveWindowFocusReason) {
            m_part = -1;
            m_typedUpTo = -1;
        }
        Box::focusInEvent(event);
        // reached backwards (Shift+Tab) typing starts at the first part too, as from any other key
        if (event->reason() == Qt::BacktabFocusReason) selectPart(0);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        // a message box or the calendar taking the focus is no leaving of the box; a menu is
        const Qt::FocusReason reason = event->reason();
        const QWidget* popup = QApplication::activePopupWidget();
        const bool ownPopup = reason == Qt::PopupFocusReason && (!popup || popup->parentWidget() == this);
        const bool leaving = reason != Qt::ActiveWindowFocusReason && !ownPopup && !m_telling;
        if (reason != Qt::ActiveWindowFocusReason) m_part = -1;
        const QString shown = this->text();
        Box::focusOutEvent(event);
        if (!leaving || !this->isVisible()) return;
        if (const int changed = changedPart(shown, this->text()); changed >= 0) tell(shown, changed, true);
    }

private:
    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta;
    }
    // Backspace at the end of a part's digits leaves the rest of them typed, to type on from (the
    // digits typed so far less the last); anywhere else the next digit types the part over.
    void backspace(QKeyEvent* event)
    {
        const bool typing = m_part >= 0 && m_part == this->currentSectionIndex();
        const QDateTime before = this->dateTime();
        Box::keyPressEvent(event);
        const int at = this->currentSectionIndex();
        const QStringList parts = this->text().split(m_separators.front());
        const QString rest = parts.value(at);
        int end = at;  // the cursor's place at the end of the part
        for (int i = 0; i <= at && i < parts.size(); ++i) end += parts[i].size();
        bool number = false;
        rest.toInt(&number);
        m_part = -1;
        if (!number || rest.size() >= width(at) || this->lineEdit()->cursorPosition() != end) return;
        if (!typing) m_before = before;
        m_part = at;
        m_digits = rest;
        m_typedUpTo = std::max(m_typedUpTo, at);
    }
    int width(int part) const { return this->sectionAt(part) == QDateTimeEdit::YearSection ? 4 : 2; }
    void selectPart(int part)
    {
        this->setCurrentSectionIndex(part);
        this->setSelectedSection(this->currentSection());
    }
    // The part typed shows the number typed, with all its digits.
    bool took() const
    {
        const QString shown = this->sectionText(this->sectionAt(m_part));
        bool number = false;
        const int value = shown.toInt(&number);
        return number && value == m_digits.toInt() && shown.size() >= m_digits.size();
    }
    // A separator ends the part being typed: told when the box did not take it.
    void endPart()
    {
        if (m_part >= 0 && !took()) return tellTyped();
        m_part = -1;
    }
    // The first part whose number the box changed (-1 none): padding a part changes nothing.
    int changedPart(const QString& before, const QString& after) const
    {
        const QStringList was = before.split(m_separators.front()), is = after.split(m_separators.front());
        if (was.size() != is.size()) return 0;
        for (int i = 0; i < was.size(); ++i) {
            bool wasNumber = false, isNumber = false;
            if (was[i].toInt(&wasNumber) != is[i].toInt(&isNumber) || !wasNumber || !isNumber) return i;
        }
        return -1;
    }
    // The box as it would read had it taken the part typed; the box goes back to its value before it.
    void tellTyped()
    {
        QStringList parts = this->text().split(m_separators.front());
        const int part = m_part;
        if (part < parts.size()) parts[part] = m_digits;
        m_part = -1;
        this->setDateTime(m_before);
        tell(parts.join(m_separators.front()), part);
    }
    // The notice quotes the parts up to the last one typed (or the one told, when later): a part
    // the clerk has not typed yet is left out.
    void tell(const QString& shown, int part, bool leaving = false)
    {
        QStringList parts = shown.split(m_separators.front());
        parts = parts.mid(0, std::max(part, m_typedUpTo) + 1);
        m_typedUpTo = -1;
        const QString text = m_impossible.arg(parts.join(m_separators.front()));
        if (leaving && QApplication::activePopupWidget()) return tellOnceClosed(text, part);
        m_telling = true;
        notice(text);
        m_telling = false;
        // the box keeps the focus, or takes it back once the move that left it is over
        if (!leaving) return selectPart(part);
        QTimer::singleShot(0, this, [this, part] { takeFocusBack(part); });
    }
    // Left for a menu: told once the menu is closed.
    void tellOnceClosed(const QString& text, int part)
    {
        QTimer::singleShot(50, this, [this, text, part] {
            if (QApplication::activePopupWidget()) return tellOnceClosed(text, part);
            if (!this->isVisible()) return;
            m_telling = true;
            notice(text);
            m_telling = false;
            takeFocusBack(part);
        });
    }
    void takeFocusBack(int part)
    {
        if (!this->isVisible()) return;
        this->setFocus(Qt::OtherFocusReason);
        selectPart(part);
    }
    // The calendar opens as a click on the box's arrow opens it.
    void openCalendar()
    {
        if (!this->calendarPopup()) return;
        QStyleOptionComboBox option;
        option.initFrom(this);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QPointF arrow =
            this->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
        QMouseEvent press(QEvent::MouseButtonPress, arrow, this->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        pressArrow(&press);
    }
    void pressArrow(QMouseEvent* event)
    {
        m_beforeCalendar = this->dateTime();
        Box::mousePressEvent(event);
        if (QWidget* popup = calendar(); popup && popup->isVisible()) popup->installEventFilter(this);
    }
    QWidget* calendar() const { return this->calendarPopup() ? this->calendarWidget()->window() : nullptr; }

    QString m_separators;  // the first is the one shown
    QString m_impossible;  // the notice, %1 the date or time typed
    int m_part = -1;  // the part being typed into, while its digits go on
    QString m_digits;  // typed into it
    QDateTime m_before;  // the box's value when its first digit was typed
    int m_typedUpTo = -1;  // the last part typed into since the box took the focus
    QDateTime m_beforeCalendar;  // the box's value when its calendar opened
    bool m_telling = false;
};

const char kStoredText[] = "tolvaneStoredText";
const char kShownValue[] = "tolvaneShownValue";

}  // namespace

QDateEdit* makeDate(QWidget* parent, const QString& name)
{
    auto* d = new TypedPartsBox<QDateEdit>(parent, QStringLiteral("-/."), QStringLiteral("日期%1不存在,請重新輸入!"));
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

QTimeEdit* makeTime(QWidget* parent, const QString& name)
{
    auto* t = new TypedPartsBox<QTimeEdit>(parent, QStringLiteral(":"), QStringLiteral("時間%1不存在,請重新輸入!"));
    t->setObjectName(name);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

bool finishTyping(QWidget* focused)
{
    if (!focused) focused = QApplication::focusWidget();
    auto* box = dynamic_cast<TypingEnd*>(focused);
    return !box || box->takeTyped();
}

void keepStoredText(QDateTimeEdit* box, const QString& stored)
{
    box->setProperty(kStoredText, QVariant::fromValue(stored));
    box->setProperty(kShownValue, box->dateTime());
}

void forgetStoredText(QDateTimeEdit* box)
{
    box->setProperty(kStoredText, QVariant());
}

QString keptText(const QDateTimeEdit* box, const QString& fresh)
{
    const QVariant stored = box->property(kStoredText);
    if (stored.isValid() && box->dateTime() == box->property(kShownValue).toDateTime()) return stored.toString();
    return fresh;
}

void setDateText(QDateEdit* picker, const QString& stored)
{
    const QDate date = db::dateOfText(stored);
    picker->setDate(date.isValid() ? date : db::today());
    keepStoredText(picker, stored);
}

QString dateToWrite(const QDateEdit* picker)
{
    return keptText(picker, db::shortDate(picker->date()));
}

}  // namespace app
