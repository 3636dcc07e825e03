#include "CodeTablesTest.h"

#include "codetables/CodeTableForm.h"

#include <QAction>
#include <QLabel>
#include <QListView>

using namespace app;
using codetables::CodeTableForm;
using codetables::CodeTableSpec;

class CodeTableFormTest : public codetables_test::CodeTablesTest {
protected:
    CodeTableForm* openGuang() { return openAs<CodeTableForm>(QStringLiteral("frmGuang")); }
    QStringList listed(CodeTableForm* w) { return items(w->DataList1, w->DataList1->modelColumn()); }
    void add(CodeTableForm* w, const QString& name)
    {
        w->Text1->setText(name);
        w->cmdadd->click();
    }
};

TEST_F(CodeTableFormTest, EachMemberOpensFromItsMenuItemAndWritesItsOwnTable)
{
    const QList<QPair<QString, QString>> menus{{"munfileGuang", "LYGuang.YgGuang"}, {"mnufilePart", "LYPart.YgPart"},
                                               {"mnufileMing", "LYMing.YgMing"},    {"mnufileClass", "LYClass.Ygclass"},
                                               {"mnufileZu", "LYZu.Ygzu"},          {"mnufileOutWork", "LYLeave.YgLeave"},
                                               {"mnufileStudy", "LYStudy.Ygstudy"}};
    ASSERT_EQ(CodeTableForm::members().size(), menus.size());
    for (int i = 0; i < menus.size(); ++i) {
        const CodeTableSpec& spec = CodeTableForm::members()[i];
        SCOPED_TRACE(spec.name.toStdString());
        main->menuItem(menus[i].first)->trigger();
        auto* w = dynamic_cast<CodeTableForm*>(main->child(spec.name));
        ASSERT_TRUE(w);
        EXPECT_EQ(main->panelText(2), QStringLiteral("【") + spec.caption + QStringLiteral("】"));
        EXPECT_EQ(w->Label2->text(), spec.title);
        EXPECT_EQ(w->Label1->text(), spec.label);
        EXPECT_FALSE(w->cmdedit->isEnabled());
        EXPECT_FALSE(w->cmddelete->isEnabled());

        add(w, QStringLiteral("甲"));
        const QString table = menus[i].second.section('.', 0, 0);
        const QString column = menus[i].second.section('.', 1, 1);
        EXPECT_EQ(scalar(QStringLiteral("select ") + column + QStringLiteral(" from ") + table), QStringLiteral("甲"));
        EXPECT_EQ(listed(w), QStringList{QStringLiteral("甲")});
        add(w, QStringLiteral("甲"));
        expectNotice(spec.duplicateMessage);
        add(w, QStringLiteral("  "));
        expectNotice(spec.emptyMessage);
    }
    EXPECT_EQ(main->child(QStringLiteral("frmstudy"))->windowTitle(), QStringLiteral("學歷資料設置"));
}

TEST_F(CodeTableFormTest, AddRefusesEmptyNamesAndDuplicatesAndStoresTrimmed)
{
    CodeTableForm* w = openGuang();
    add(w, QStringLiteral("   "));
    expectNotice(QStringLiteral("籍貫名稱不能為空"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("   "));
    EXPECT_TRUE(w->Text1->hasFocus());
    EXPECT_EQ(count(QStringLiteral("LYGuang")), 0);

    boxes.answer(MsgAnswer::No);
    add(w, QStringLiteral("  湖南 "));
    expectLast(MsgIcon::Question, QStringLiteral("詢問"), QStringLiteral("資料已成功錄入,是否繼續錄入新資料?"));
    EXPECT_EQ(scalar(QStringLiteral("select YgGuang from LYGuang")), QStringLiteral("湖南"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("  湖南 "));  // No keeps the typed text
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("湖南")});

    const int shown = boxes.boxes.size();
    add(w, QStringLiteral("湖南  "));
    EXPECT_EQ(boxes.boxes.size(), shown + 1);
    expectNotice(QStringLiteral("該籍貫已經存在,請輸入別的籍貫"));
    EXPECT_TRUE(wholeTextSelected(w->Text1));
    EXPECT_EQ(count(QStringLiteral("LYGuang")), 1);

    add(w, QStringLiteral("廣東"));  // Yes empties the box
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("湖南"), QStringLiteral("廣東")}));
}

TEST_F(CodeTableFormTest, NamesWithQuotesAreStoredAndFoundExactly)
{
    CodeTableForm* w = openGuang();
    add(w, QStringLiteral("O'Brien"));
    add(w, QStringLiteral("陳's"));
    EXPECT_EQ(count(QStringLiteral("LYGuang"), QStringLiteral("YgGuang = 'O''Brien'")), 1);
    EXPECT_EQ(count(QStringLiteral("LYGuang"), QStringLiteral("YgGuang = '陳''s'")), 1);
    add(w, QStringLiteral("x' or '1'='1"));  // not a duplicate of everything
    EXPECT_EQ(count(QStringLiteral("LYGuang")), 3);
    add(w, QStringLiteral("O'Brien"));
    expectNotice(QStringLiteral("該籍貫已經存在,請輸入別的籍貫"));

    clickItem(w->DataList1, w->DataList1->modelColumn(), QStringLiteral("陳's"));
    w->Text1->setText(QStringLiteral("D'Arcy"));
    w->cmdedit->click();
    expectNotice(QStringLiteral("記錄已成功修改"));
    w->Text1->setText(QStringLiteral("O'Brien"));
    w->cmddelete->click();
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("D'Arcy"), QStringLiteral("x' or '1'='1")}));
}

TEST_F(CodeTableFormTest, ChangeRenamesTheClickedItemWithoutTests)
{
    exec(QStringLiteral("insert into LYPart(YgPart) values('生產部'), ('財務部'), ('品管部')"));
    auto* w = openAs<CodeTableForm>(QStringLiteral("frmPart"));
    const int col = w->DataList1->modelColumn();
    clickItem(w->DataList1, col, QStringLiteral("財務部"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("財務部"));
    EXPECT_TRUE(w->cmdedit->isEnabled());
    EXPECT_TRUE(w->cmddelete->isEnabled());

    w->Text1->setText(QStringLiteral(" 會計部 "));
    w->cmdedit->click();
    expectNotice(QStringLiteral("記錄已成功修改"));
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("生產部"), QStringLiteral("會計部"), QStringLiteral("品管部")}));
    EXPECT_EQ(w->Text1->text(), QStringLiteral(" 會計部 "));

    // the renamed item stays current, so a second change acts on it again; a name in use is taken
    w->Text1->setText(QStringLiteral("生產部"));
    w->cmdedit->click();
    EXPECT_EQ(count(QStringLiteral("LYPart"), QStringLiteral("YgPart='生產部'")), 2);
    w->Text1->clear();
    w->cmdedit->click();
    EXPECT_EQ(count(QStringLiteral("LYPart"), QStringLiteral("YgPart=''")), 1);
    EXPECT_TRUE(w->cmdedit->isEnabled());
}

TEST_F(CodeTableFormTest, DeleteGoesByTheBoxAfterAQuestionTitledNotice)
{
    exec(QStringLiteral("insert into LYZu(Ygzu) values('組長'), ('主任'), ('經理')"));
    auto* w = openAs<CodeTableForm>(QStringLiteral("frmZu"));
    clickItem(w->DataList1, w->DataList1->modelColumn(), QStringLiteral("組長"));
    w->Text1->setText(QStringLiteral("經理"));
    boxes.answer(MsgAnswer::No);
    w->cmddelete->click();
    expectLast(MsgIcon::Question, QStringLiteral("提示"), QStringLiteral("真的要刪除資料嗎?"));
    EXPECT_EQ(count(QStringLiteral("LYZu")), 3);

    w->cmddelete->click();
    expectNotice(QStringLiteral("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("組長"), QStringLiteral("主任")}));

    const int shown = boxes.boxes.size();
    w->Text1->setText(QStringLiteral("董事"));
    w->cmddelete->click();  // no such row: nothing, not a word
    EXPECT_EQ(boxes.boxes.size(), shown);
    w->cmdp->click();
    EXPECT_TRUE(w->Text1->text().isEmpty());
}

TEST_F(CodeTableFormTest, FailedWritesAreReportedNotPraised)
{
    CodeTableForm* w = openGuang();
    failWrites(QStringLiteral("INSERT INTO \"LYGuang\""));
    add(w, QStringLiteral("湖南"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    expectNotice(QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("湖南"));

    db::setWriteFailureHook(nullptr);
    add(w, QStringLiteral("湖南"));
    clickCell(w->DataList1, 0, w->DataList1->modelColumn());
    failWrites(QStringLiteral("UPDATE \"LYGuang\""));
    w->Text1->setText(QStringLiteral("湖北"));
    w->cmdedit->click();
    expectNotice(QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("湖南")});

    failWrites(QStringLiteral("DELETE FROM \"LYGuang\""));
    w->Text1->setText(QStringLiteral("湖南"));
    w->cmddelete->click();
    expectNotice(QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("湖南"));
    EXPECT_EQ(count(QStringLiteral("LYGuang")), 1);
}
