#pragma once

#include <QString>
#include <QStringList>

namespace events {

// An employee as one person: every number he has held, linked by his transfers (LYYgJobMove: YgId
// the old number, YgIdS the new one), and his register row under the last of them.
class EmployeeHistory {
public:
    // The history of whoever held number. A failed read leaves failure() set.
    static EmployeeHistory read(const QString& number);

    // The "查詢錯誤…" status of a read that failed ("" when it was read).
    QString failure() const { return m_failure; }
    // Why his rows cannot be told apart from another's ("" when they can): a number he moved on
    // from held in the register, a number left or reached by two transfers, or two register rows.
    QString conflict() const { return m_conflict; }
    // Every number he has held, as stored.
    QStringList numbers() const { return m_numbers; }
    // The name of his register row ("" when none was read).
    QString registeredName() const { return m_name; }
    // The same transfers and register row, every column, as another reading.
    bool sameAs(const EmployeeHistory& other) const { return m_rows == other.m_rows; }

private:
    QStringList m_numbers;
    QStringList m_rows;  // each transfer and register row as read, sorted
    QString m_name;
    QString m_failure;
    QString m_conflict;
};

}  // namespace events
