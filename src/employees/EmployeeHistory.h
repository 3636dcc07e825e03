#pragma once

#include "app/Checks.h"

#include <QString>
#include <QStringList>

namespace employees {

// An employee as one person: every number he has held, linked by his transfers (LYYgJobMove: YgId
// the old number, YgIdS the new one), and his register row under the last of them.
//
// A purge of him reads this before its question (refusal() says whether he can go), and inside its
// write checks stillHolds() before removeAll() takes every row under each of his numbers.
class EmployeeHistory {
public:
    // The history of whoever held number. A failed read leaves failure() set.
    static EmployeeHistory read(const QString& number);

    // The "查詢錯誤…" status of a read that failed ("" when it was read).
    QString failure() const { return m_failure; }
    // Why his rows cannot be told apart from another's ("" when they can): a number he moved on
    // from held in the register, or a number left or reached by two transfers. The number comes
    // first, then the register row and the transfers that cause it, a line each.
    QString conflict() const { return m_conflict; }
    // The name of his register row ("" when none was read).
    QString registeredName() const { return m_name; }
    // The same transfers and register rows, every column, as another reading.
    bool sameAs(const EmployeeHistory& other) const { return m_rows == other.m_rows; }

    // Before a purge's question: the failed read or the conflict, the focus then on box; empty
    // when he can be purged.
    app::Refusal refusal(QWidget* box) const;
    // Inside the purge's write: his history read again holds, in every row and column, what this
    // reading held; the stale-record notice (*changed then set), or the failed read, otherwise.
    app::Refusal stillHolds(bool* changed = nullptr) const;
    // Inside the purge's write: every row under each of his numbers, in every table that holds
    // employee rows, his transfers included.
    bool removeAll() const;

private:
    QString m_number;  // the number read by
    QStringList m_numbers;
    QStringList m_rows;  // each transfer and register row as read, sorted
    QString m_name;
    QString m_failure;
    QString m_conflict;
};

}  // namespace employees
