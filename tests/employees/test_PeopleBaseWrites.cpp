#include "PeopleFixture.h"

#include "data/Database.h"
#include "data/ExecuteSQL.h"

using employees::FrmPeopleBase;
using app::MsgAnswer;

namespace {

// The per-employee tables and the columns a change carries into them.
const QStringList kEventTables = {"LYYghospital", "LYXensat", "LYYgAddOrOut", "LYYgotherCost"};

}  // namespace

class PeopleBaseWrites : public PeopleFixture {
protected:
    void SetUp() override
    {
        PeopleFixture::SetUp();
        employee(QStringLiteral("A25100001"), QStringLiteral("王小明"));
        employee(QStringLiteral("A25100002"), QStringLiteral("李美華"));
        for (const QString& id : {QStringLiteral("A25100001"), QStringLiteral("A25100002")}) {
            for (int month = 7; month <= 9; ++month)
                exec(QStringLiteral("insert into LYYgPay (YgId, Ygname, Ygunit, Ygsex, Ygzu, Ygclass, Ygmonth) "
                                    "values ('%1','舊名','一廠','男','作業員','甲班','%2')").arg(id).arg(month));
            for (const QString& t : kEventTables)
                exec(QStringLiteral("insert into %1 (YgId, Ygname, Ygunit) values ('%2','舊名','一廠')").arg(t, id));
            exec(QStringLiteral("insert into LYYgJobMove (YgId, Ygname, YgPart) values ('%1','舊名','生產部')").arg(id));
            exec(QStringLiteral("insert into LYYgOutTable (YgId, Ygname, Ygunit) values ('%1','舊名','一廠')").arg(id));
        }
    }

    // Every row of every table an employee has rows in, as one text, to compare before and after.
    static QString snapshot()
    {
        QString out, status;
        for (const char* t : {"LYYgBase", "LYYgPay", "LYYghospital", "LYXensat", "LYYgAddOrOut", "LYYgotherCost", "LYYgJobMove",
                              "LYYgOutTable"}) {
            const db::RecordsetPtr rs = db::ExecuteSQL(QStringLiteral("select * from %1 order by rowid").arg(QString::fromLatin1(t)), status);
            for (int r = 0; r < db::countOf(rs); ++r)
                for (int c = 0; c < rs->columnCount(); ++c) out += rs->text(r, c) + QLatin1Char('/');
            out += QLatin1Char('|');
        }
        return out;
    }
};

TEST_F(PeopleBaseWrites, AddWithGeneratedAndTypedNumbers)
{
    FrmPeopleBase* w = openRegister();
    fillRequired(w);
    w->Text5->setText(QStringLiteral(" O'Neil 路 "));
    w->cmdadd_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("真的要添加員工的資料嗎?"), QStringLiteral("資料添加成功,是否繼續錄入新資料?")}));
    EXPECT_EQ(scalar(QStringLiteral("select Ygborn || Ygsex || YgInFactory || YgYesOrNo || cast(Ygdaypay as integer) from LYYgBase where YgId = 'A25100003'")),
              QStringLiteral("O'Neil 路女2025-10-15T0"));
    EXPECT_TRUE(w->Text1->text().isEmpty());  // Yes: the boxes are emptied
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:3"));
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 3);
    EXPECT_EQ(w->tvTreeView->topLevelItem(0)->child(0)->childCount(), 3);

    // a number left on history rows by a transfer is skipped
    exec(QStringLiteral("insert into LYYgPay (YgId) values ('A25100004')"));
    boxes.answer(MsgAnswer::Yes);
    boxes.answer(MsgAnswer::No);
    fillRequired(w);
    w->cmdadd_Click();
    EXPECT_EQ(w->Text1->text(), QStringLiteral("A25100005"));  // No: the boxes keep the values
    EXPECT_EQ(count(QStringLiteral("LYYgBase"), QStringLiteral("YgId = 'A25100005'")), 1);

    w->Option4->click();
    w->Text1->setText(QStringLiteral("  X-001 "));
    w->Text2->setText(QStringLiteral("O'Neil"));
    w->cmdadd_Click();
    EXPECT_EQ(scalar(QStringLiteral("select Ygname from LYYgBase where YgId = 'X-001'")), QStringLiteral("O'Neil"));
}

TEST_F(PeopleBaseWrites, AddRefusals)
{
    FrmPeopleBase* w = openRegister();
    const auto refused = [&](const QString& message, QWidget* focus) {
        const int before = count(QStringLiteral("LYYgBase"));
        boxes.boxes.clear();
        w->cmdadd_Click();
        EXPECT_EQ(boxes.texts().value(boxes.boxes.size() - 1), message);
        EXPECT_EQ(w->window()->focusWidget(), focus) << message.toStdString();
        EXPECT_EQ(count(QStringLiteral("LYYgBase")), before);
    };
    refused(QStringLiteral("部門不能為空!"), w->DataCombo4);  // only the first failing check speaks
    EXPECT_EQ(boxes.boxes.size(), 1);
    fillRequired(w);
    w->Text3->setText(QStringLiteral("  "));
    refused(QStringLiteral("只能輸入數字!"), w->Text3);
    w->Text3->setText(QStringLiteral("12a"));
    refused(QStringLiteral("只能輸入數字!"), w->Text3);
    EXPECT_EQ(w->Text3->selectedText(), QStringLiteral("12a"));
    w->Text3->setText(QStringLiteral("123456789012345678"));
    w->DataCombo7->setEditText(QString());
    refused(QStringLiteral("職位不能為空!"), w->DataCombo7);

    // no number can be formed: no letter, or the month is past 9999
    fillRequired(w, QStringLiteral("無字廠"));
    w->Text1->setText(QStringLiteral("A25100001"));  // a stale number is not used
    refused(QStringLiteral("工號不能為空"), w->Text1);
    employee(QStringLiteral("B25109999"), QStringLiteral("滿"), QStringLiteral("生產部"), QStringLiteral("二廠"));
    fillRequired(w, QStringLiteral("二廠"));
    refused(QStringLiteral("工號不能為空"), w->Text1);

    w->Option4->click();
    w->Text1->setText(QStringLiteral("   "));
    refused(QStringLiteral("工號不能為空"), w->Text1);
    // a typed number in use, in the register or only on history rows: asked first, then refused
    for (const char* taken : {"a25100002", "Z-OLD"}) {
        exec(QStringLiteral("insert into LYYgOutTable (YgId) values ('Z-OLD')"));
        w->Text1->setText(QString::fromLatin1(taken));
        refused(QStringLiteral("該工號已被占用"), w->Text1);
        EXPECT_EQ(boxes.texts().first(), QStringLiteral("真的要添加員工的資料嗎?"));
        EXPECT_EQ(w->Text1->selectedText(), QString::fromLatin1(taken));
    }
    w->Text1->setText(QStringLiteral("NEW1"));
    boxes.answer(MsgAnswer::No);
    refused(QStringLiteral("真的要添加員工的資料嗎?"), w->Text1);

    // a failed write is reported as such, never as success
    db::setWriteFailureHook([](const QString& sql) { return sql.startsWith(QStringLiteral("INSERT INTO \"LYYgBase\"")); });
    refused(QStringLiteral("查詢錯誤forced failure"), w->Text1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
}

TEST_F(PeopleBaseWrites, ChangeCarriesNameUnitAndSexIntoTheListedTables)
{
    exec(QStringLiteral("update LYYgBase set Ygdaypay = 400, Ygwork = '在職' where YgId = 'A25100001'"));
    FrmPeopleBase* w = openRegister();
    pick(w, QStringLiteral("A25100001"));
    w->Text2->setText(QStringLiteral("O'Neil"));
    w->DataCombo5->setEditText(QStringLiteral("二廠"));
    w->Combo1->setEditText(QStringLiteral("女"));
    w->DataCombo7->setEditText(QString());  // no position check in a change
    w->Text1->setText(QStringLiteral("a25100001"));
    w->cmdEdit_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("真的要修改員工O'Neil的資料嗎?"), QStringLiteral("資料修改成功")}));
    EXPECT_FALSE(w->cmdEdit->isEnabled());

    const QString who = QStringLiteral("YgId = 'A25100001'");
    EXPECT_EQ(scalar(QStringLiteral("select YgId || Ygname || Ygunit || Ygsex || Ygzu || cast(Ygdaypay as integer) || Ygwork from LYYgBase where ") + who),
              QStringLiteral("A25100001O'Neil二廠女400在職"));
    EXPECT_EQ(count(QStringLiteral("LYYgPay"), who + QStringLiteral(" and Ygname = 'O''Neil' and Ygunit = '二廠' and Ygsex = '女' "
                                                                    "and Ygzu = '作業員' and Ygclass = '甲班'")),
              3);
    for (const QString& t : kEventTables)
        EXPECT_EQ(count(t, who + QStringLiteral(" and Ygname = 'O''Neil' and Ygunit = '二廠'")), 1) << t.toStdString();
    EXPECT_EQ(count(QStringLiteral("LYYgJobMove"), who + QStringLiteral(" and Ygname = 'O''Neil' and YgPart = '生產部'")), 1);
    EXPECT_EQ(count(QStringLiteral("LYYgOutTable"), who + QStringLiteral(" and Ygname = '舊名'")), 1);
    // the number keeps its letter case everywhere; the other employee is untouched
    EXPECT_EQ(count(QStringLiteral("LYYgPay"), QStringLiteral("YgId = 'a25100001' collate binary")), 0);
    EXPECT_EQ(count(QStringLiteral("LYYgPay"), QStringLiteral("YgId = 'A25100002' and Ygname = '舊名'")), 3);
    EXPECT_EQ(scalar(QStringLiteral("select Ygname from LYYgBase where YgId = 'A25100002'")), QStringLiteral("李美華"));
}

TEST_F(PeopleBaseWrites, ChangeKeepsADepartedEmployeeDepartedAndEndsQuietlyOtherwise)
{
    employee(QStringLiteral("A25090001"), QStringLiteral("已離職"), QStringLiteral("生產部"), QStringLiteral("一廠"), QStringLiteral("F"));
    FrmPeopleBase* w = openRegister();
    w->Option4->click();
    fillRequired(w);
    w->Text1->setText(QStringLiteral("A25090001"));
    w->Text5->setText(QStringLiteral("新地址"));
    w->cmdEdit_Click();
    EXPECT_EQ(scalar(QStringLiteral("select Ygborn || YgYesOrNo from LYYgBase where YgId = 'A25090001'")), QStringLiteral("新地址F"));
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);

    boxes.boxes.clear();
    w->cmdEdit->setEnabled(true);
    w->Text1->setText(QStringLiteral("NOBODY"));
    w->cmdEdit_Click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(w->cmdEdit->isEnabled());
    w->Text1->setText(QStringLiteral("A25100001"));
    boxes.answer(MsgAnswer::No);
    const QString before = snapshot();
    w->cmdEdit_Click();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PeopleBaseWrites, DeleteRemovesExactlyTheEmployeesRows)
{
    employee(QStringLiteral("A25090001"), QStringLiteral("已離職"), QStringLiteral("生產部"), QStringLiteral("一廠"), QStringLiteral("F"));
    FrmPeopleBase* w = openRegister();
    pick(w, QStringLiteral("A25100001"));
    w->Text2->setText(QStringLiteral("改過的名"));
    w->cmdDelete_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("真的要刪除員工改過的名的資料嗎?,若選擇<是>,員工改過的名的資料將全部被刪除"),
                                          QStringLiteral("資料刪除成功")}));
    for (const char* t : {"LYYgBase", "LYYgPay", "LYYghospital", "LYXensat", "LYYgAddOrOut", "LYYgotherCost", "LYYgJobMove", "LYYgOutTable"}) {
        EXPECT_EQ(count(QString::fromLatin1(t), QStringLiteral("YgId = 'A25100001'")), 0) << t;
        EXPECT_GE(count(QString::fromLatin1(t), QStringLiteral("YgId = 'A25100002'")), 1) << t;
    }
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:1"));
    EXPECT_EQ(w->tvTreeView->topLevelItem(0)->child(0)->childCount(), 1);
    EXPECT_FALSE(w->cmdDelete->isEnabled());

    // one who has left is not deleted here: no question
    boxes.boxes.clear();
    w->Text1->setText(QStringLiteral("A25090001"));
    w->cmdDelete_Click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(count(QStringLiteral("LYYgBase"), QStringLiteral("YgId = 'A25090001'")), 1);
}

TEST_F(PeopleBaseWrites, AFailureInsideACascadeLeavesEveryTableUnchanged)
{
    FrmPeopleBase* w = openRegister();
    const QString before = snapshot();
    for (const char* failing : {"update LYXensat", "delete from LYXensat"}) {
        db::setWriteFailureHook([failing](const QString& sql) { return sql.startsWith(QString::fromLatin1(failing)); });
        pick(w, QStringLiteral("A25100001"));
        w->Text2->setText(QStringLiteral("新名"));
        boxes.boxes.clear();
        QString(failing).startsWith(QStringLiteral("update")) ? w->cmdEdit_Click() : w->cmdDelete_Click();
        ASSERT_EQ(boxes.boxes.size(), 2) << failing;
        EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
        EXPECT_EQ(boxes.last().text, QStringLiteral("查詢錯誤forced failure"));
        EXPECT_EQ(snapshot(), before) << failing;
        EXPECT_EQ(w->Text2->text(), QStringLiteral("新名"));  // nothing emptied after a failed delete
    }
}
