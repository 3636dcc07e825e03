// The register's writes and look-ups: add, change, delete, search and the salary hand-off.
#include "EmployeeHistory.h"
#include "EmployeeNumber.h"
#include "FrmPeopleBase.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "app/Shell.h"
#include "data/Database.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace employees {

bool FrmPeopleBase::checkRecord(bool withPosition)
{
    // the ID card number is a code: kept as typed, its check character written as X
    if (!Text3->text().isEmpty() && !db::IsDigitCode(Text3->text(), kUidLimit)) {
        app::notice(QStringLiteral("只能輸入數字!"));
        SelectAllText(Text3);
        return false;
    }
    if (Text3->text().contains(QLatin1Char('x'))) Text3->setText(Text3->text().toUpper());
    const struct {
        QComboBox* box;
        const char* message;
    } required[] = {{DataCombo4, "部門不能為空!"}, {DataCombo5, "單位不能為空!"}, {DataCombo7, "職位不能為空!"}};
    for (const auto& r : required) {
        if (r.box == DataCombo7 && !withPosition) continue;
        if (boxText(r.box).isEmpty()) {
            app::notice(QString::fromUtf8(r.message));
            r.box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

db::RecordsetPtr FrmPeopleBase::lookupEmployee(const QString& text)
{
    sql = text;
    const db::RecordsetPtr found = db::ExecuteSQL(text, msg);
    if (!found) app::queryErrorNotice(msg);
    return found;
}

bool FrmPeopleBase::GongNum()
{
    const std::optional<QString> number = nextEmployeeNumber(boxText(DataCombo5), DTPicker2->date());
    if (!number) return false;
    fillText(Text1, *number);
    return true;
}

namespace {

// The register's columns from the boxes (the number only for a new row).
bool writeRecord(db::Recordset& row, const QList<QPair<const char*, QString>>& values)
{
    bool ok = true;
    for (const auto& v : values) ok = row.setField(QString::fromLatin1(v.first), v.second) && ok;
    return ok;
}

bool runAll(const QStringList& statements)
{
    for (const QString& statement : statements)
        if (!db::runStatement(statement)) return false;
    return true;
}

}  // namespace

void FrmPeopleBase::cmdadd_Click()
{
    const bool generated = Option3->isChecked();
    if (!generated && boxText(Text1).isEmpty()) {
        app::notice(QStringLiteral("工號不能為空"));
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!checkRecord(true)) return;
    // no number formed (no unit letter, or the month is past 9999): nothing is written
    if (generated && !GongNum()) {
        app::notice(QStringLiteral("工號不能為空"));
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString number = boxText(Text1);
    const db::RecordsetPtr found = lookupEmployee(db::registerRowSql(number));
    if (!found) return;
    if (!app::ask(QStringLiteral("真的要添加員工的資料嗎?"))) return;

    const QList<QPair<const char*, QString>> values = {
        {"YgId", number},
        {"Ygname", boxText(Text2)},
        {"Ygguang", boxText(DataCombo1)},
        {"Ygming", boxText(DataCombo2)},
        {"Ygsex", boxText(Combo1)},
        {"Ygmarried", boxText(Combo2)},
        {"Ygbirth", boxText(DTPicker1)},
        {"Ygstudy", boxText(DataCombo3)},
        {"YgPart", boxText(DataCombo4)},
        {"Ygunit", boxText(DataCombo5)},
        {"Ygclass", boxText(DataCombo6)},
        {"Ygzu", boxText(DataCombo7)},
        {"Yguid", boxText(Text3)},
        {"YgInFactory", boxText(DTPicker2)},
        {"Ygborn", boxText(Text5)},
        {"YgYesOrNo", QStringLiteral("T")},
    };
    // the number is tested inside the write, so no one can take it between the test and the insert;
    // a number formed from the unit's code letter still needs the unit to have that letter
    const QString unit = boxText(DataCombo5);
    const bool ok = writeChecked(
        [&]() -> app::Refusal {
            if (generated)
                if (app::Refusal r = unitLetterRefusal(number, unit, app::refuse(QStringLiteral("工號不能為空"), Text1))) return r;
            bool readFailed = false;
            if (!employeeNumberInUse(number, &readFailed)) return {};
            if (readFailed) return app::queryFailed(db::lastFailureStatus());
            return app::refuse(QStringLiteral("該工號已被占用"), Text1, true);
        },
        [&] {
            found->addNew();
            return writeRecord(*found, values) && found->update();
        });
    if (!ok) return;
    if (app::ask(QStringLiteral("資料添加成功,是否繼續錄入新資料?"))) AllTextP();
    refresh(true);
}

// The employee row read before the question is rewritten only while it still holds its number;
// the copies into the other tables follow in the same write.
void FrmPeopleBase::cmdEdit_Click()
{
    const QString number = boxText(Text1);
    if (number.isEmpty()) {
        app::notice(QStringLiteral("工號不能為空"));
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!checkRecord(false)) return;
    cmdEdit->setEnabled(false);

    // the employee shown is his own row: not another one given his number since
    const QString shown = m_loaded.narrow({number});
    const db::RecordsetPtr found =
        lookupEmployee(db::registerRowSql(number, shown));
    if (!found) return;
    if (found->recordCount() == 0) return missing(!shown.isEmpty());
    if (!app::ask(QStringLiteral("真的要修改員工") + boxText(Text2) + QStringLiteral("的資料嗎?"))) return;
    found->moveFirst();
    // the stored number and active flag stay as they are
    const QList<QPair<const char*, QString>> values = {
        {"Ygname", boxText(Text2)},       {"Ygguang", boxText(DataCombo1)}, {"Ygming", boxText(DataCombo2)},
        {"Ygsex", boxText(Combo1)},       {"Ygmarried", boxText(Combo2)},   {"Ygbirth", app::dateToWrite(DTPicker1)},
        {"Ygstudy", boxText(DataCombo3)}, {"YgPart", boxText(DataCombo4)},  {"Ygunit", boxText(DataCombo5)},
        {"Ygclass", boxText(DataCombo6)}, {"Ygzu", boxText(DataCombo7)},    {"Yguid", boxText(Text3)},
        {"YgInFactory", app::dateToWrite(DTPicker2)}, {"Ygborn", boxText(Text5)},
    };
    // The copies into the other tables, with the values stored.
    const auto carried = [](const db::Recordset& stored) {
        const auto value = [&stored](const char* column) { return db::sqlText(stored.field(QString::fromLatin1(column))); };
        const QString id = db::sqlIsNumber(QStringLiteral("YgId"), stored.field(QStringLiteral("YgId")));
        const QString name = value("Ygname"), unit = value("Ygunit"), sex = value("Ygsex");
        return QStringList{
            QStringLiteral("update LYYgPay set Ygname =%1, Ygunit =%2, Ygsex =%3 where %4").arg(name, unit, sex, id),
            QStringLiteral("update LYYghospital set Ygname =%1, Ygunit =%2 where %3").arg(name, unit, id),
            QStringLiteral("update LYXensat set Ygname =%1, Ygunit =%2 where %3").arg(name, unit, id),
            QStringLiteral("update LYYgAddOrOut set Ygname =%1, Ygunit =%2 where %3").arg(name, unit, id),
            QStringLiteral("update LYYgJobMove set Ygname =%1 where %2").arg(name, id),
            QStringLiteral("update LYYgotherCost set Ygname =%1, Ygunit =%2 where %3").arg(name, unit, id),
        };
    };
    // The active flag is written back as read, so it is compared too: one registered as leaving
    // since is no longer the employee read.
    const QVariant flag = found->value(QStringLiteral("YgYesOrNo"));
    bool ok;
    {
        app::BusyPointer busy;
        // The check made again is the write of the row read: it fails when the row is gone or
        // renumbered, or a column written no longer holds what the boxes were filled with. The
        // copies follow only a write that reached the row.
        ok = writeChecked([] { return app::Refusal(); },
                          [&] {
                              if (!writeRecord(*found, values) || !found->setField(QStringLiteral("YgYesOrNo"), flag)
                                  || !found->update(m_loaded))
                                  return false;
                              return runAll(carried(*found));
                          });
    }
    if (!ok) {
        if (found->lastError() == db::staleRecordText()) refresh(false);
        return;
    }
    m_loaded = found->loadedRow();
    app::notice(QStringLiteral("資料修改成功"));
    refresh(false);
}

// An active employee, as one person: every row under each number his transfers link, his transfers
// included. One changed in any way (left, renumbered, renamed) since the boxes were filled, or whose
// history changed since the question was asked, stays with all his rows.
void FrmPeopleBase::cmdDelete_Click()
{
    const QString number = boxText(Text1);
    const QString name = boxText(Text2);
    const QString shown = m_loaded.narrow({number});
    const db::RecordsetPtr found = lookupEmployee(db::registerRowSql(number, QStringLiteral(" and YgYesOrNo ='T'") + shown));
    if (found && found->recordCount() == 0) {
        missing(!shown.isEmpty());
    } else if (db::hasRows(found)) {
        found->moveFirst();
        const EmployeeHistory history = EmployeeHistory::read(found->field(QStringLiteral("YgId")));
        if (const app::Refusal r = history.refusal(Text1)) {
            r();
        } else if (app::ask(QStringLiteral("真的要刪除員工") + name + QStringLiteral("的資料嗎?,若選擇<是>,員工") + name
                            + QStringLiteral("的資料將全部被刪除"))) {
            bool ok, changed = false;
            {
                app::BusyPointer busy;
                // his register row as the boxes were filled from it, and every row of his history as read
                ok = writeChecked([&] { return history.stillHolds(&changed); },
                                  [&] { return found->deleteCurrent(m_loaded) && history.removeAll(); });
            }
            if (ok) {
                app::notice(QStringLiteral("資料刪除成功"));
                AllTextP();
                refresh(false);
            } else if (changed || found->lastError() == db::staleRecordText()) {
                refresh(false);
            }
        }
    }
    CountAll();
    cmdDelete->setEnabled(false);
}

void FrmPeopleBase::missing(bool shown)
{
    app::missingRecord(shown)();
    // deleted, transferred or left since the boxes were filled: the grid and tree show him no more
    if (shown) refresh(false);
}

void FrmPeopleBase::cmdseek_Click()
{
    const bool byNumber = Option2->isChecked();
    const QString text = Text6->text().trimmed();
    if (text.isEmpty()) {
        app::notice(byNumber ? QStringLiteral("請輸入工號!") : QStringLiteral("請輸入姓名!"));
        Text6->setFocus(Qt::OtherFocusReason);
        return;
    }
    runSql(QStringLiteral("select * from LYYgBase where ")
           + (byNumber ? db::sqlIsNumber(QStringLiteral("YgId"), text) : QStringLiteral("Ygname = ") + db::sqlText(text))
           + QStringLiteral(" and YgYesOrNo = 'T' order by YgId"));
    if (!rs) return app::queryErrorNotice(msg);
    if (rs->recordCount() == 0) {
        app::notice(QStringLiteral("沒有與之相關的記錄!"));
        SelectAllText(Text6);
        return;
    }
    app::notice(QStringLiteral("找到了") + QString::number(rs->recordCount()) + QStringLiteral("條記錄!"));
    if (rs->recordCount() == 1) recordFill(rs);
    app::bindGrid(DataGrid1, rs);
    GridC();
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
}

void FrmPeopleBase::cmdpay_Click()
{
    app::ChildWindow* salary = app::showChild(QStringLiteral("frmxenpay"));
    if (!salary) return;
    const db::RecordsetPtr found =
        lookupEmployee(db::registerRowSql(boxText(Text1)));
    if (!db::hasRows(found)) return;
    // a null value empties its box: nothing of the previous employee stays there
    salary->showRecord(found);
    closeWindow();
}

}  // namespace employees
