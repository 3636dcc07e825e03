#include "PeopleFixture.h"

#include "data/Database.h"
#include "data/ExecuteSQL.h"

#include <functional>
#include <utility>

using app::MsgAnswer;
using employees::FrmPeopleBase;

namespace {

const QStringList kEmployeeTables = {"LYYgBase", "LYYgPay", "LYYghospital", "LYXensat", "LYYgAddOrOut", "LYYgotherCost",
                                     "LYYgJobMove", "LYYgOutTable"};

// Every row of every table an employee has rows in, to compare before and after.
QString snapshot()
{
    QString out, status;
    for (const QString& t : kEmployeeTables) {
        const db::RecordsetPtr rs = db::ExecuteSQL(QStringLiteral("select * from ") + t + QStringLiteral(" order by rowid"), status);
        for (int r = 0; r < db::countOf(rs); ++r)
            for (int c = 0; c < rs->columnCount(); ++c) out += rs->text(r, c) + QLatin1Char('/');
    }
    return out;
}

}  // namespace

// Two employees, each with three wage rows and one row in every event table.
class PeopleBaseWrites : public PeopleFixture {
protected:
    void SetUp() override
    {
        PeopleFixture::SetUp();
        for (const QString& id : {QStringLiteral("A25100001"), QStringLiteral("A25100002")}) {
            employee(id, id == QStringLiteral("A25100001") ? QStringLiteral("王小明") : QStringLiteral("李美華"));
            for (int month = 7; month <= 9; ++month)
                exec(QStringLiteral("insert into LYYgPay (YgId, Ygname, Ygunit, Ygsex, Ygzu, Ygclass, Ygmonth) "
                                    "values ('%1','舊名','一廠','男','作業員','甲班','%2')").arg(id).arg(month));
            for (const QString& t : kEmployeeTables.mid(2))
                exec(QStringLiteral("insert into %1 (YgId, Ygname) values ('%2','舊名')").arg(t, id));
            exec(QStringLiteral("update LYYgJobMove set YgPart = '生產部'"));
        }
    }
};

TEST_F(PeopleBaseWrites, AddWithGeneratedAndTypedNumbers)
{
    FrmPeopleBase* w = openRegister();
    fillRequired(w);
    w->Text5->setText(QStringLiteral(" O'Neil 路 "));
    w->cmdadd_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要添加員工的資料嗎?", "資料添加成功,是否繼續錄入新資料?"}));
    EXPECT_EQ(scalar(QStringLiteral("select Ygborn || Ygsex || YgInFactory || YgYesOrNo || cast(Ygdaypay as integer) "
                                    "from LYYgBase where YgId = 'A25100003'")),
              QStringLiteral("O'Neil 路女2025-10-15T0"));
    EXPECT_TRUE(w->Text1->text().isEmpty());  // Yes: the boxes are emptied
    EXPECT_EQ(w->panelText() + QString::number(w->DataGrid1->model()->rowCount())
                  + QString::number(openDepartment(w, 0)->childCount()),
              QStringLiteral("公司總人數:333"));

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
        const QString before = snapshot();
        boxes.boxes.clear();
        w->cmdadd_Click();
        EXPECT_EQ(boxes.last().text, message);
        EXPECT_EQ(w->window()->focusWidget(), focus) << message.toStdString();
        EXPECT_EQ(snapshot(), before);
    };
    refused(QStringLiteral("部門不能為空!"), w->DataCombo4);  // only the first failing check speaks
    EXPECT_EQ(boxes.boxes.size(), 1);
    w->DataCombo4->setEditText(QStringLiteral("生產部"));
    refused(QStringLiteral("單位不能為空!"), w->DataCombo5);
    fillRequired(w);
    w->Text3->setText(QStringLiteral(" 12a"));
    refused(QStringLiteral("只能輸入數字!"), w->Text3);
    EXPECT_EQ(w->Text3->selectedText(), QStringLiteral(" 12a"));
    w->Text3->setText(QStringLiteral("123456789012345678"));
    w->DataCombo7->setEditText(QString());
    refused(QStringLiteral("職位不能為空!"), w->DataCombo7);

    // no number can be formed (no letter; the month past 9999): a stale number is not used
    employee(QStringLiteral("B25109999"), QStringLiteral("滿"), QStringLiteral("生產部"), QStringLiteral("二廠"));
    for (const char* unit : {"無字廠", "二廠"}) {
        fillRequired(w, QString::fromUtf8(unit));
        w->Text1->setText(QStringLiteral("A25100009"));
        refused(QStringLiteral("工號不能為空"), w->Text1);
    }
    w->Option4->click();
    w->Text1->setText(QStringLiteral("   "));
    refused(QStringLiteral("工號不能為空"), w->Text1);
    // a typed number in use, in the register or only on history rows: asked first, then refused
    exec(QStringLiteral("insert into LYYgOutTable (YgId) values ('Z-OLD')"));
    for (const char* taken : {"a25100002", "Z-OLD"}) {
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

// Another operator takes the generated number while the question is open.
class TakesTheNumberOnQuestion : public app::MessageSink {
public:
    TakesTheNumberOnQuestion(app::MessageSink& inner, std::function<void()> take) : m_inner(inner), m_take(std::move(take)) {}
    app::MsgAnswer show(app::MsgIcon icon, const QString& title, const QString& text, app::MsgButtons buttons) override
    {
        if (m_take && buttons == app::MsgButtons::YesNo) std::exchange(m_take, nullptr)();
        return m_inner.show(icon, title, text, buttons);
    }

private:
    app::MessageSink& m_inner;
    std::function<void()> m_take;
};

TEST_F(PeopleBaseWrites, ANumberTakenAfterTheQuestionIsRefused)
{
    FrmPeopleBase* w = openRegister();
    fillRequired(w);
    TakesTheNumberOnQuestion sink(boxes, [&] { employee(w->Text1->text(), QStringLiteral("別人")); });
    app::setMessageSink(&sink);
    w->cmdadd_Click();
    app::setMessageSink(&boxes);
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要添加員工的資料嗎?", "該工號已被占用"}));
    EXPECT_EQ(w->Text1->selectedText(), QStringLiteral("A25100003"));
    EXPECT_EQ(count(QStringLiteral("LYYgBase"), QStringLiteral("YgId = 'A25100003'")), 1);
    EXPECT_EQ(count(QStringLiteral("LYYgBase"), QStringLiteral("Ygname = '新人'")), 0);
}

TEST_F(PeopleBaseWrites, ChangeCarriesNameUnitAndSexIntoTheListedTables)
{
    exec(QStringLiteral("update LYYgBase set Ygdaypay = 400, Ygwork = '在職' where YgId = 'A25100001'"));
    FrmPeopleBase* w = openRegister();
    pick(w, QStringLiteral("A25100001"));
    w->Text2->setText(QStringLiteral("O'Neil"));
    w->DataCombo5->setEditText(QStringLiteral("二廠"));
    w->Combo1->setEditText(QStringLiteral("女"));
    w->DataCombo7->setEditText(QString());  // a change has no position check
    w->Text1->setText(QStringLiteral("a25100001"));
    w->cmdEdit_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要修改員工O'Neil的資料嗎?", "資料修改成功"}));
    EXPECT_FALSE(w->cmdEdit->isEnabled());

    const auto rows = [&](const QString& t, const QString& where) {
        return count(t, QStringLiteral("YgId = 'A25100001' collate binary and ") + where);
    };
    EXPECT_EQ(rows("LYYgBase", "Ygname || Ygunit || Ygsex || Ygzu || Ygdaypay || Ygwork || YgYesOrNo = 'O''Neil二廠女400.0在職T'"), 1);
    EXPECT_EQ(rows("LYYgPay", "Ygname || Ygunit || Ygsex || Ygzu || Ygclass = 'O''Neil二廠女作業員甲班'"), 3);
    for (const char* t : {"LYYghospital", "LYXensat", "LYYgAddOrOut", "LYYgotherCost"})
        EXPECT_EQ(rows(t, "Ygname || Ygunit = 'O''Neil二廠'"), 1) << t;
    EXPECT_EQ(rows("LYYgJobMove", "Ygname || YgPart = 'O''Neil生產部'"), 1);
    EXPECT_EQ(rows("LYYgOutTable", "Ygname = '舊名' and Ygunit is null"), 1);
    EXPECT_EQ(count(QStringLiteral("LYYgPay"), QStringLiteral("YgId = 'A25100002' and Ygname = '舊名'")), 3);
    EXPECT_EQ(scalar(QStringLiteral("select Ygname from LYYgBase where YgId = 'A25100002'")), QStringLiteral("李美華"));
}

TEST_F(PeopleBaseWrites, ChangeRefusalsAndTheActiveFlag)
{
    employee(QStringLiteral("A25090001"), QStringLiteral("已離職"), QStringLiteral("生產部"), QStringLiteral("一廠"), QStringLiteral("F"));
    FrmPeopleBase* w = openRegister();
    // a refused change writes nothing and leaves the button enabled
    const struct {
        QWidget* box;
        const char* text;
        const char* message;
    } refusals[] = {{w->Text1, " ", "工號不能為空"},
                    {w->Text3, "12a", "只能輸入數字!"},
                    {w->DataCombo4, "", "部門不能為空!"},
                    {w->DataCombo5, "", "單位不能為空!"}};
    for (const auto& r : refusals) {
        pick(w, QStringLiteral("A25100002"));
        if (auto* edit = qobject_cast<QLineEdit*>(r.box)) edit->setText(QString::fromUtf8(r.text));
        else static_cast<QComboBox*>(r.box)->setEditText(QString());
        boxes.boxes.clear();
        w->cmdEdit_Click();
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(r.message)});
        EXPECT_EQ(w->window()->focusWidget(), r.box) << r.message;
        EXPECT_TRUE(w->cmdEdit->isEnabled()) << r.message;
        if (r.box == w->Text3) {
            EXPECT_EQ(w->Text3->selectedText(), QStringLiteral("12a"));
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("select Ygname || YgPart || Ygunit from LYYgBase where YgId = 'A25100002'")),
              QStringLiteral("李美華生產部一廠"));
    w->Option4->click();
    fillRequired(w);
    w->Text1->setText(QStringLiteral("A25090001"));
    w->Text5->setText(QStringLiteral("新地址"));
    w->cmdEdit_Click();
    EXPECT_EQ(scalar(QStringLiteral("select Ygborn || YgYesOrNo from LYYgBase where YgId = 'A25090001'")), QStringLiteral("新地址F"));
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);

    boxes.boxes.clear();  // a number without a row: no question, no message
    w->Text1->setText(QStringLiteral("NOBODY"));
    w->cmdEdit_Click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(PeopleBaseWrites, DeleteRemovesExactlyTheEmployeesRows)
{
    employee(QStringLiteral("A25090001"), QStringLiteral("已離職"), QStringLiteral("生產部"), QStringLiteral("一廠"), QStringLiteral("F"));
    FrmPeopleBase* w = openRegister();
    pick(w, QStringLiteral("A25100001"));
    w->Text2->setText(QStringLiteral("改名"));
    w->cmdDelete_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要刪除員工改名的資料嗎?,若選擇<是>,員工改名的資料將全部被刪除", "資料刪除成功"}));
    for (const QString& t : kEmployeeTables) {
        EXPECT_EQ(count(t, QStringLiteral("YgId = 'A25100001'")), 0) << t.toStdString();
        EXPECT_GE(count(t, QStringLiteral("YgId = 'A25100002'")), 1) << t.toStdString();
    }
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:1"));
    EXPECT_EQ(openDepartment(w, 0)->childCount(), 1);
    EXPECT_FALSE(w->cmdDelete->isEnabled());

    boxes.boxes.clear();  // one who has left is not deleted here, and nothing is asked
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
        failing[0] == 'u' ? w->cmdEdit_Click() : w->cmdDelete_Click();
        ASSERT_EQ(boxes.boxes.size(), 2) << failing;
        EXPECT_EQ(boxes.last().title + boxes.last().text, QStringLiteral("提示查詢錯誤forced failure"));
        EXPECT_EQ(snapshot(), before) << failing;
        EXPECT_EQ(w->Text2->text(), QStringLiteral("新名"));  // nothing emptied after a failed delete
    }
}
