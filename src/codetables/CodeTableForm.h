#pragma once

#include "CodeWindow.h"

#include <QList>

class QListView;

namespace codetables {

// What one single-column code list window is made of.
struct CodeTableKind {
    QString name;       // window name
    QString caption;
    QString title;      // title label
    QString label;      // field label
    QString table;
    QString column;     // as the SQL texts spell it
    QString emptyMessage;
    QString duplicateMessage;
    QString section;    // settings section
};

// The window of one code list (native places, departments, ethnic groups, teams, positions,
// leaving categories, education levels): names added, renamed and deleted.
class CodeTableForm : public CodeWindow {
    Q_OBJECT
public:
    explicit CodeTableForm(const CodeTableKind& kind);

    // The seven code lists.
    static const QList<CodeTableKind>& members();

    void load() override;

    void cmdadd_Click();
    void cmdedit_Click();
    void cmddelete_Click();
    void cmdp_Click();

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QListView* DataList1;
    QPushButton* cmdadd;
    QPushButton* cmdedit;
    QPushButton* cmddelete;
    QPushButton* cmdp;
    QPushButton* cmdcancle;

protected:
    void listClicked(const QModelIndex& index) override;

private:
    // Lists the table again; keep becomes the current item when it is listed.
    void requery(const QString& keep);
    QString currentItem() const;

    CodeTableKind m_kind;
};

}  // namespace codetables
