#pragma once

#include "app/ChildWindow.h"

#include <QItemSelection>
#include <QPushButton>
#include <optional>

class QAbstractItemView;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QVBoxLayout;

namespace codetables {

// What the company-name and code-table windows share: a title, labelled boxes, the list or
// grid of the table's rows, a frame with a row of buttons, and the steps around their writes.
class CodeWindow : public app::ChildWindow {
    Q_OBJECT
public:
    CodeWindow(const QString& name, const QString& caption, const QString& section);

protected:
    QLabel* addTitle(const QString& name, const QString& text);
    // A box with its label in front; label receives the label when given.
    QLineEdit* addBox(const QString& labelName, const QString& labelText, const QString& boxName, QLabel** label = nullptr);
    // The list or grid; a click on one of its items runs listClicked.
    void addList(QAbstractItemView* view);
    QPushButton* addButton(const QString& name, const QString& text);
    // A button that runs the window's handler when clicked.
    template <class W> QPushButton* addButton(const QString& name, const QString& text, void (W::*handler)())
    {
        QPushButton* button = addButton(name, text);
        connect(button, &QAbstractButton::clicked, static_cast<W*>(this), [this, handler] { (static_cast<W*>(this)->*handler)(); });
        return button;
    }

    virtual void listClicked(const QModelIndex& index) = 0;

    // A lookup into row, the handler's own recordset. Found leaves row on its first row. A failed
    // read that gates a write shows the "查詢錯誤" notice (report); one that only fills the boxes stays silent.
    enum class Lookup { Found, NotFound, Failed };
    Lookup lookup(const QString& text, db::RecordsetPtr& row, bool report = true);
    // "select * from " + table + " where " + column + " ='" + value + "'", the value quoted.
    static QString selectBy(const QString& table, const QString& column, const QString& value);
    // As selectBy, kept to the list's chosen row when that row's column holds value: of two rows
    // of one name, the one chosen is the one reached.
    Lookup lookupBy(const QString& table, const QString& column, const QString& value, db::RecordsetPtr& row,
                    bool report = true);

    // The write of a row a lookup (found) read before. A row not found is told: while an item was
    // chosen (chosen), another clerk renamed or deleted it since the list was read; otherwise no
    // row has the name. A write through the row reaches it only while it still holds the values
    // read (those of m_loaded when it is that row).
    bool writeFound(Lookup found, bool chosen, const std::function<bool()>& write);

    // Adds a row of values unless the query select finds one (then taken is shown). The query and
    // the insert are one write transaction: two clerks adding the same name store it once.
    bool addUnlessFound(const QString& select, const app::Refusal& taken, const QList<QPair<QString, QString>>& values);

    bool askContinue();
    // The delete question of the code lists, titled "提示".
    bool askDelete();
    // Deletes the first row of table whose column equals name, after askDelete, while it still
    // holds every value read (as the boxes were filled, when it is the row m_loaded); shows
    // "資料已成功刪除". No row of the name is told (as gone when the boxes were filled from the
    // item of that name) and gives false, as a refusal does; the answer No gives nothing.
    std::optional<bool> deleteByName(const QString& table, const QString& column, const QString& name);

    // Makes the first row whose cell in column reads text the view's current one (kept across
    // a requery); nothing is current when no row matches.
    static void selectRow(QAbstractItemView* view, int column, const QString& text);

    // Shows field of rs in the list; the item reading keep becomes the chosen one. Any choice
    // of an item by the operator (keys, or a drag of the mouse) then counts as a click on it.
    void listRows(QListView* list, const QString& field, const QString& keep = QString());
    // The list's chosen (highlighted) item, trimmed; "" when none is chosen.
    static QString chosenItem(const QListView* list);

    db::LoadedRow m_loaded;  // the row the boxes were filled from

private:
    void listChosen(const QItemSelection& selected);

    bool m_placing = false;  // the window itself is choosing a list item
    QAbstractItemView* m_view = nullptr;
    QVBoxLayout* m_layout;
    QGridLayout* m_fields;
    int m_fieldRows = 0;
    QGroupBox* m_frame;
    QHBoxLayout* m_buttons;
};

}  // namespace codetables
