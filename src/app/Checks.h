#pragma once

#include "data/Recordset.h"

#include <QString>
#include <functional>

class QWidget;

namespace app {

// What a check found that refuses a write: it shows the notice and puts the focus. Empty when
// the check passed. A write runs it only after its transaction has ended, so no lock is held
// while a box is open.
using Refusal = std::function<void()>;

// The usual refusal: the notice, then the focus on box (its text selected when select is true).
Refusal refuse(const QString& text, QWidget* box = nullptr, bool select = false);
// A query the check needed failed: its "查詢錯誤…" status, never read as "no rows".
Refusal queryFailed(const QString& status);
// Runs a query; refuses with text when it finds rows (found true) or none (found false).
Refusal refuseWhen(const QString& sql, bool found, const QString& text, QWidget* box, bool select = true);
// A number that no register row holds: "沒有與之相關的記錄!", its box selected.
Refusal requireEmployee(const QString& id, QWidget* box);
// Inside a write: the register still holds number, with the name and unit of the row the lookup
// read (read: none when it found no one). "沒有與之相關的記錄!" (box selected) when none holds it;
// the stale-record notice when one holds it that the lookup did not read, or its name or unit changed.
// Either refusal then runs reread: the window shows the employee as the register now holds him.
Refusal employeeAsRead(const QString& number, const db::LoadedRow& read, QWidget* box, const std::function<void()>& reread);

// A change or delete that found no record: one picked (or loaded) and gone or changed since is
// the stale-record notice; with nothing picked, "沒有與之相關的記錄!".
Refusal missingRecord(bool picked);

}  // namespace app
