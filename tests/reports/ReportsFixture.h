#pragma once

#include "support/AppFixture.h"

#include "reports/ReportView.h"


// Wage rows of October 2025 (one of September, two of March stored as '3' and '03'), employees,
// a company row, and every report request captured instead of a preview.
class ReportsFixture : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        exec("insert into FactoryName (Factoryname, facatorynames) values ('ABC Ltd', ' ABC ')");
        exec("insert into LYYgPay (YgId, Ygunit, Ygclass, YgYesOrNo, Ygjobpay, Ygyear, Ygmonth) values "
             "('A001', '一廠', '甲', 'T', 100, '2025', '10'), ('A002', '一廠', '乙', 'T', 200, '2025', '10'), "
             "('B001', '二廠', '甲', 'T', 300, '2025', '10'), ('B002', '二廠', '甲', 'F', 400, '2025', '10'), "
             "('C001', 'O''K廠', '乙', 'T', 500, '2025', '10'), ('A001', '一廠', '甲', 'T', 900, '2025', '9'), "
             "('A001', '一廠', '甲', 'T', 10, '2025', '3'), ('A002', '一廠', '乙', 'T', 20, '2025', '03')");
        exec("insert into LYYgBase (YgId, YgPart, Ygunit, Ygbirth, YgInFactory, YgYesOrNo) values "
             "('A001', '生產部', '一廠', '1990-10-03', '2020-01-05', 'T'), ('A002', '生產部', '一廠', '１９８５-１０-２０', '2021-06-01', 'T'), "
             "('B001', '品管部', '二廠', '1992-03-07', '2022-03-01', 'T'), ('B002', 'O''Neil部', '二廠', '1988-10-01', '2019-09-09', 'F')");
        reports::setReportSink([this](const reports::ReportRequest& r) { shown << r; });
        ASSERT_TRUE(loginActive());
    }
    void TearDown() override { reports::setReportSink(nullptr); AppFixture::TearDown(); }

    // One column of every row a report was given.
    static QStringList column(const reports::ReportRequest& r, const QString& name = "YgId")
    {
        QStringList out;
        for (int i = 0; r.data && i < r.data->recordCount(); ++i) out << r.data->text(i, r.data->columnIndex(name));
        return out;
    }
    // "section:key=caption" of every label set before showing.
    static QStringList labels(const reports::ReportRequest& r)
    {
        QStringList out;
        for (const auto& l : r.labels) out << QString("%1:%2=%3").arg(l.section).arg(l.key.toLower(), l.caption);
        return out;
    }
    // "YgId:YgNumId" of October's rows of a flag.
    QString numbers(const QString& flag)
    {
        return scalar("select group_concat(YgId || ':' || ifnull(YgNumId, '-'), ' ') from (select * from LYYgPay where "
                      "Ygmonth='10' and YgYesOrNo='" + flag + "' order by YgId)");
    }

    void press(const char* name) { child<QAbstractButton>(w, name)->click(); }
    // Forgets the boxes and reports seen so far, types each text into its box (a combo's edit
    // text or a line edit) and presses `button`.
    using Texts = std::initializer_list<std::pair<const char*, QString>>;
    void run(const char* button, Texts texts = {})
    {
        boxes.boxes.clear();
        shown.clear();
        for (const auto& [name, text] : texts) putText(child<QWidget>(w, name), text);
        press(button);
    }
    void print(const char* option, Texts texts = {})
    {
        press(option);
        run("cmdPrint", texts);
    }
    // A print of October 2025 whose read of the company's name fails is told once and shows nothing:
    // under another program's lock (after one wait, not one per read) and without the table.
    void expectNoPrintWithoutTheCompany(const char* option)
    {
        press(option);
        EXPECT_EQ(toldWhileLocked([this] { run("cmdPrint", {{"DataCombo1", "2025"}, {"DataCombo2", "10"}}); }, 300, 2),
                  QStringList{kLocked});
        EXPECT_TRUE(shown.isEmpty());
        exec("alter table FactoryName rename to FactoryOld");
        run("cmdPrint");
        EXPECT_EQ(boxes.texts(), QStringList{"查詢錯誤資料表FactoryName不存在"});
        EXPECT_TRUE(shown.isEmpty());
        exec("alter table FactoryOld rename to FactoryName");
    }
    QString textOf(const char* name) { return AppFixture::shown({child<QWidget>(w, name)}); }

    app::ChildWindow* w = nullptr;
    QList<reports::ReportRequest> shown;
};
