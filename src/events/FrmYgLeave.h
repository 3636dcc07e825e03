#pragma once

#include "app/ChildWindow.h"
#include "app/Lookup.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace events {

// Leaving registration: one leaving record per employee number. Registering or changing it
// marks the employee and all his wage rows as gone ("F"); deleting it removes the employee
// from every table.
class FrmYgLeave : public app::ChildWindow {
    Q_OBJECT
public:
    FrmYgLeave();

    void load() override;

    // Handlers
    void Text1_Validate();  // the number lookup, when the focus leaves the number box
    void DataList1_Click();
    void cmdadd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdp_Click();

    QLabel* Label1 = nullptr;
    QListView* DataList1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* DataCombo1 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QPlainTextEdit* Text4 = nullptr;
    QPushButton* cmdadd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdexit = nullptr;

private:
    void buildLayout();
    QString number() const;
    // The typed number's leaving record, in a recordset of its own (null when the read failed);
    // narrowing (db::andRowId) keeps to one row.
    db::RecordsetPtr leavingRecord(const QString& narrowing = QString());
    // Refuses with text (focus on the number box) unless the typed number has a leaving record
    // (wanted true) or has none (false); a failed read refuses with its own status.
    app::Refusal leavingRecordIs(bool wanted, const QString& text, bool select);
    // False (with the notice and the focus on the number box) when no number was typed.
    bool requireNumber();
    // The register row of the typed number into name and unit (none, or not read: both emptied).
    void showEmployee();
    // Before a command: the typed number's employee read (again, when his lookup failed or was of
    // another number); false, told, when he cannot be read.
    bool employeeShown();
    // After a refusal found him changed: he is read again, as the register now holds him.
    void rereadEmployee();
    // The leaving record of the number (rowid: that one) into the boxes with his register row, the
    // buttons enabled; false when it cannot be read (told). One not read or not found empties the
    // boxes and leaves nothing to act on.
    bool pickLeaving(const QString& id, qint64 rowid);
    // The record picked has no number, and none was typed since.
    bool numberlessPicked() const;
    // The register row of the number, narrowed as given, in a recordset of its own (null when the
    // read failed).
    db::RecordsetPtr readEmployee(const QString& narrowing = QString());
    // Keeps the register row read for the number as the one a write checks and a purge may remove.
    void keepEmployee(const db::RecordsetPtr& person);
    // Inside the purge's write: the register holds the row kept, as read, or none when none was
    // read; *row is then that row (positioned), for its delete.
    app::Refusal registerRowAsRead(db::RecordsetPtr* row);
    // Writes the record (a new row, or row's first) and marks the employee and his wage rows.
    bool writeAndMark(const db::RecordsetPtr& row, bool adding);
    // The leaving records into the list (kept as shown when they cannot be read).
    void listLeavers();

    app::Lookup m_lookup;  // of the typed or picked number
    QString m_shown;  // the number whose employee the name and unit boxes show
    db::LoadedRow m_loaded;  // the leaving record the boxes were filled from: the edit reaches it
    db::LoadedRow m_employee;  // the register row of the number as the lookup read it (empty: none held it)
};

}  // namespace events
