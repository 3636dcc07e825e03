// The register's writes and look-ups: add, change, delete, search and the salary hand-off.
#include "EmployeeNumber.h"
#include "FrmPeopleBase.h"

#include "app/Binding.h"
#include "app/FrmMain.h"
#include "app/Platform.h"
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
    if (!Text3->text().isEmpty() && !db::IsNumeric(Text3->text().trimmed())) {
        app::notice(QStringLiteral("只能輸入數字!"));
        SelectAllText(Text3);
        return false;
    }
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
    const QString lookup = QStringLiteral("select * from LYYgBase where YgId =") + db::sqlText(number);
    runSql(lookup);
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
    // the number is tested inside the write, so no one can take it between the test and the insert
    bool taken = false;
    QString status;
    const bool ok = db::runInTransaction(
        [&] {
            bool readFailed = false;
            if (employeeNumberInUse(number, &readFailed)) {
                taken = !readFailed;
                return false;
            }
            runSql(lookup);
            if (!rs) return false;
            rs->addNew();
            return writeRecord(*rs, values) && rs->update();
        },
        &status);
    if (taken) {
        app::notice(QStringLiteral("該工號已被占用"));
        SelectAllText(Text1);
        return;
    }
    if (!reportWrite(ok, status)) return;
    if (app::ask(QStringLiteral("資料添加成功,是否繼續錄入新資料?"))) AllTextP();
    refresh(true);
}

void FrmPeopleBase::cmdEdit_Click()
{
    const QString number = boxText(Text1);
    if (number.isEmpty()) {
        app::notice(QStringLiteral("工號不能為空"));
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!checkRecord(false)) return;

    runSql(QStringLiteral("select * from LYYgBase where YgId =") + db::sqlText(number));
    if (db::hasRows(rs) && app::ask(QStringLiteral("真的要修改員工") + boxText(Text2) + QStringLiteral("的資料嗎?"))) {
        rs->moveFirst();
        // the stored number and active flag stay as they are
        const QString id = db::sqlText(rs->field(QStringLiteral("YgId")));
        const QString name = db::sqlText(boxText(Text2));
        const QString unit = db::sqlText(boxText(DataCombo5));
        const QString sex = db::sqlText(boxText(Combo1));
        const QList<QPair<const char*, QString>> values = {
            {"Ygname", boxText(Text2)},       {"Ygguang", boxText(DataCombo1)}, {"Ygming", boxText(DataCombo2)},
            {"Ygsex", boxText(Combo1)},       {"Ygmarried", boxText(Combo2)},   {"Ygbirth", boxText(DTPicker1)},
            {"Ygstudy", boxText(DataCombo3)}, {"YgPart", boxText(DataCombo4)},  {"Ygunit", boxText(DataCombo5)},
            {"Ygclass", boxText(DataCombo6)}, {"Ygzu", boxText(DataCombo7)},    {"Yguid", boxText(Text3)},
            {"YgInFactory", boxText(DTPicker2)}, {"Ygborn", boxText(Text5)},
        };
        const QStringList carried = {
            QStringLiteral("update LYYgPay set Ygname =%1, Ygunit =%2, Ygsex =%3 where YgId =%4").arg(name, unit, sex, id),
            QStringLiteral("update LYYghospital set Ygname =%1, Ygunit =%2 where YgId =%3").arg(name, unit, id),
            QStringLiteral("update LYXensat set Ygname =%1, Ygunit =%2 where YgId =%3").arg(name, unit, id),
            QStringLiteral("update LYYgAddOrOut set Ygname =%1, Ygunit =%2 where YgId =%3").arg(name, unit, id),
            QStringLiteral("update LYYgJobMove set Ygname =%1 where YgId =%2").arg(name, id),
            QStringLiteral("update LYYgotherCost set Ygname =%1, Ygunit =%2 where YgId =%3").arg(name, unit, id),
        };
        QString status;
        bool ok;
        {
            app::BusyPointer busy;
            ok = db::runInTransaction(
                [&] {
                    if (!writeRecord(*rs, values) || !rs->update()) return false;
                    for (const QString& statement : carried)
                        if (!db::runStatement(statement)) return false;
                    return true;
                },
                &status);
        }
        if (reportWrite(ok, status)) {
            app::notice(QStringLiteral("資料修改成功"));
            refresh(false);
        }
    }
    cmdEdit->setEnabled(false);
}

void FrmPeopleBase::cmdDelete_Click()
{
    const QString number = boxText(Text1);
    const QString name = boxText(Text2);
    runSql(QStringLiteral("select * from LYYgBase where YgId =") + db::sqlText(number) + QStringLiteral(" and YgYesOrNo ='T'"));
    if (db::hasRows(rs)
        && app::ask(QStringLiteral("真的要刪除員工") + name + QStringLiteral("的資料嗎?,若選擇<是>,員工") + name
                    + QStringLiteral("的資料將全部被刪除"))) {
        rs->moveFirst();
        const QString id = db::sqlText(rs->field(QStringLiteral("YgId")));
        static const char* const tables[] = {"LYYgPay",  "LYYgJobMove",  "LYYghospital", "LYXensat",
                                             "LYYgAddOrOut", "LYYgOutTable", "LYYgotherCost"};
        QString status;
        bool ok;
        {
            app::BusyPointer busy;
            ok = db::runInTransaction(
                [&] {
                    if (!rs->deleteCurrent()) return false;
                    for (const char* table : tables)
                        if (!db::runStatement(QStringLiteral("delete from %1 where YgId =%2").arg(QString::fromLatin1(table), id)))
                            return false;
                    return true;
                },
                &status);
        }
        if (reportWrite(ok, status)) {
            app::notice(QStringLiteral("資料刪除成功"));
            AllTextP();
            refresh(false);
        }
    }
    CountAll();
    cmdDelete->setEnabled(false);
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
    runSql(QStringLiteral("select * from LYYgBase where ") + (byNumber ? QStringLiteral("YgId =") : QStringLiteral("Ygname = "))
           + db::sqlText(text) + QStringLiteral(" and YgYesOrNo = 'T' order by YgId"));
    if (!db::hasRows(rs)) {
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
    app::FrmMain* main = app::FrmMain::instance();
    app::ChildWindow* salary = main ? main->showChild(QStringLiteral("frmxenpay")) : nullptr;
    runSql(QStringLiteral("select * from LYYgBase where YgId =") + db::sqlText(boxText(Text1)));
    if (!salary || !db::hasRows(rs)) return;
    rs->moveFirst();
    static const char* const columns[] = {"YgId",     "Ygname",     "Ygunit",    "Ygzu",     "Ygdaypay",
                                          "Ygalldaypay", "Ygxenpay", "Ygzupay",   "Ygsopay",  "Ygotherpay",
                                          "Yggoodpay", "Yglostpay",  "Ygusepay",  "Ygaddpay"};
    for (int i = 0; i < 14; ++i) {
        // a null value empties its box: nothing of the previous employee stays there
        if (auto* box = salary->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1)))
            box->setText(rs->field(QString::fromLatin1(columns[i])));
    }
    closeWindow();
}

}  // namespace employees
