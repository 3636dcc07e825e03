#pragma once

#include "app/Binding.h"
#include "app/ChildWindow.h"
#include "app/Lookup.h"
#include "app/OnDemandCombo.h"

#include <QList>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimeEdit;

namespace events {

// The dated registration windows: one record per employee and date, listed by year and month.
enum class RegisterShape {
    Leave,   // start and end date and time, days, kind of leave
    Reward,  // category with its signed amount (amount box locked)
    Amount,  // amount and a text
};

// A check an add or an edit makes before it writes; each kind lists its own in order.
enum class Check {
    PickersFilled,     // year and month pickers not empty (focus: year picker)
    KindEmpty,         // Combo1 (leave kind) not empty
    AmountEmpty,       // Text3 not empty
    AmountNumeric,     // Text3 empty or a number (its text selected)
    AmountNotNegative, // Text3 not below 0 (its text selected)
    TextEmpty,         // Text4 not empty
    EndSameYear,       // end date in the start date's year (focus: end date)
    EndSameMonth,      // ... and month
    EndNotBeforeStart, // end date not before the start date (focus: end date)
    DateInPickerYear,  // DTPicker1 in the year picker's year (focus: year picker)
    DateInPickerMonth, // ... and in the month picker's month (focus: month picker)
};

struct CheckRule {
    Check check;
    QString message;
};

// What one dated registration window is made of.
struct RegisterKind {
    RegisterShape shape;
    QString name;  // window name, also its settings section
    QString caption;
    QString table;
    QString dateColumn;  // DTPicker1
    QString dateLabel;
    QString dateCaption;  // grid caption of the date column: the row pick reads it
    QString amountColumn;  // Text3
    QString amountLabel;
    QString textColumn;  // Text4
    QString textLabel;
    bool employeeLocked;     // Text1/Text2 read-only
    bool editKeepsEmployee;  // an edit leaves YgId/Ygname/Ygunit as stored
    bool lookupOnFocus;      // entering DataCombo1 looks the employee up again
    bool loadClears;         // the load empties the entry boxes
    bool clearKeepsKeyDate;  // Clear leaves Text6
    // Endings of the month query after the month: month change and add, edit, delete.
    QString monthEnd;
    QString editMonthEnd;
    QString deleteMonthEnd;
    app::CaptionList captions;
    QList<CheckRule> addChecks;  // after "請輸入年月!" and "請輸入工號!"
    QList<CheckRule> editChecks;
    QString duplicateMessage;
};

// A dated registration window: leave, rewards and punishments, medical costs, other deductions.
class RegisterForm : public app::ChildWindow {
    Q_OBJECT
public:
    explicit RegisterForm(const RegisterKind& kind);

    // The four windows.
    static const QList<RegisterKind>& kinds();

    const RegisterKind& kind() const { return m_kind; }

    void load() override;

    // Handlers and procedures
    void EmployeeFill();
    void MonthChange();
    void CategoryChange();
    void DataGrid1_Click();
    void cmdadd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdp_Click();
    void GridC();

    QLabel* Label1 = nullptr;  // title
    app::OnDemandCombo* DataCombo1 = nullptr;  // employee numbers, listed when first needed
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QTimeEdit* DTPicker2 = nullptr;  // leave: start time
    QDateEdit* DTPicker3 = nullptr;  // leave: end date
    QTimeEdit* DTPicker4 = nullptr;  // leave: end time
    QLineEdit* Text3 = nullptr;
    QComboBox* Combo1 = nullptr;      // leave: kind of leave
    QComboBox* DataCombo4 = nullptr;  // reward: category
    QPlainTextEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;  // hidden: key date of the last picked record
    QLabel* GridCaption = nullptr;
    QTableView* DataGrid1 = nullptr;
    QGroupBox* Frame1 = nullptr;  // year and month pickers
    QComboBox* DataCombo2 = nullptr;
    QComboBox* DataCombo3 = nullptr;
    QPushButton* cmdadd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancle = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void connectHandlers();

    QString employeeNumber() const;
    QString pickerYear() const;
    QString pickerMonth() const;
    // DTPicker1 as written: an add's date, or an edit's (the stored text while the picker shows it).
    QString dateText(bool adding = false) const;
    QString endDateText(bool adding = false) const;

    // "select * from <table> where Ygyear = '<y>' and Ygmonth = '<m>" + ending, into the grid with its
    // captions; after a write, a month that cannot be read is left as shown.
    void requery(const QString& ending, bool afterWrite = false);
    // The record of an employee and date (leave: and end date when given), into rs; narrowing
    // (db::andRowId) keeps to one row of that key.
    db::RecordsetPtr recordQuery(const QString& id, const QString& date, const QString& endDate = QString(),
                                 const QString& narrowing = QString());
    // False after showing the first failing check's notice and moving the focus.
    bool passes(const QList<CheckRule>& rules);
    // The columns an add writes (an edit writes the same, less the employee when it keeps it).
    QList<QPair<QString, QString>> recordValues(bool adding) const;
    bool writeRecord(const db::RecordsetPtr& row, bool adding);
    void fillFrom(const db::RecordsetPtr& row);
    // The record of number and date (narrowing: that row) into the boxes, 修改 and 刪除 enabled; one
    // not read (told) or not found empties what it would fill and leaves them nothing to act on.
    bool pickRecord(const QString& id, const QString& date, const QString& narrowing);
    void dropRecord();
    // After a write refused as stale: the record shown, or the employee, read again as now stored.
    void showStoredRecord();
    void rereadEmployee();
    // Another stored record under this key: the duplicate notice, the number box selected.
    app::Refusal duplicateOf(const QString& id, const QString& date, const QString& endDate);
    // The register row of the number into name and unit (none, or not read: both emptied).
    void fillEmployee();
    // The category's standard amount into the amount box (not read: emptied).
    void fillAmount();
    // Before a command's question: the employee, and the category's amount, read for what the
    // boxes hold (again, when their lookup failed); false, told, when they cannot be.
    bool lookupsHold();

    RegisterKind m_kind;
    // The record a grid pick showed the boxes (none after Clear): an edit changes that record only,
    // comparing what it writes with what was shown, and so does a delete while the boxes show its
    // number and date (another record may share them).
    db::LoadedRow m_loaded;
    app::Lookup m_employeeLookup, m_categoryLookup, m_monthLookup;
    db::LoadedRow m_employee;  // the register row the employee lookup read (empty: none held the number)
};

}  // namespace events
