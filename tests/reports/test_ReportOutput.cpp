// Reports drawn: PDF files read back with pdftotext, the preview window and the report font.
#include "data/ExecuteSQL.h"
#include "reports/ReportPainter.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace reports;

namespace {

class ReportOutput : public testing_support::AppFixture {
protected:
    // A program's output, exactly as it prints it.
    static QString run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static db::RecordsetPtr query(const QString& sql, QString status = {}) { return db::ExecuteSQL(sql, status); }
    static QPrintPreviewDialog* openPreview()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
};

}  // namespace

// One PDF per orientation: page count, paper, and the texts (Latin and digits included) read back
// exactly as typed, CJK ideographs not turned into look-alike radicals. Amounts too wide for their
// narrow column print whole on one line and never run into the next one; a name or unit broken
// onto two lines in its cell reads whole in reading order. Sums and amounts are exact and never in
// exponent form; a date stored with a time of day or in full-width digits prints as the day.
TEST_F(ReportOutput, PdfPerOrientation)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    for (int i = 1; i <= 12; ++i)
        exec(QString("insert into LYYgPay (YgId,Ygname,Ygunit,Ygzu,Ygclass,Ygworkday,Ygyearmonth,Ygjobpay,Ygmustpay,"
                     "YgaddworkpayMust,Ygyear,Ygmonth,YgYesOrNo,YgNumId) values ('A%1','員工%1','一廠','組長','早班',26,"
                     "'2003/12',28500.5,30886.45,3456.75,'2003','12','T','%2')").arg(i, 4, 10, QLatin1Char('0')).arg(i));
    exec("insert into LYYgPay (YgId,Ygclass,Ygaddpay,Ygzupay,Ygallworkpay,Ygjobpay,Ygmustpay,Ygmonth) "
         "values ('Z1','夜班第二小組',123456.78,12345.67,10000,0.000001,1e15,'11')");
    exec("insert into LYXensat (YgId,Ygname,Ygunit,Ygstartday,Ygendday,Ygnumday,Ygsatwhat,Ygsatwhy,Ygyear,Ygmonth) "
         "values ('B0007','王小明','二廠','2003-12-01','2003-12-03',2.5,'事假','ABC123 家中有事',2003,12), "
         "('B0008','歐陽司馬上官長青','倉儲物流管理處',null,null,null,null,null,2003,12), "
         "('B0009','李四','二廠','2003-01-05 00:00:00','２００３-１２-１０',1,null,null,2003,12)");
    // amounts that cancel, and the widest amount accepted eleven times
    exec("insert into LYYgPay (YgId,Ygunit,Ygjobpay,Ygmonth) values ('D1','甲廠',-5047845.26,'10'), ('D2','甲廠',4471042.69,'10'), "
         "('E1','乙廠',578302.83,'10')");
    for (int i = 0; i < 11; ++i) exec("insert into LYYgPay (YgId,Ygunit,Ygmustpay,Ygmonth) values ('F1','丙廠',99999999999999,'10')");
    // texts: each found on a line of its own; twoLines: found with line breaks dropped
    const struct { ReportRequest request; const char* paper; int pages; QStringList texts, twoLines; } cases[] = {
        {{"rspYgPayPrintAllNew", query("select * from LYYgPay where Ygmonth='12' order by YgId"), {{PageHeader, "label24", "ABC2003年12月份在職員工薪資條"}}},
         "842 x 595 pts (A4)", 2,
         {"ABC2003年12月份在職員工薪資條", "工號", "組長", "實發工資", "社保費", "A0001", "A0012", "28500.5", "30886.45", "3456.75", "2003/12", "員工0012"},
         {}},
        {{"rptQinsat", query("select * from LYXensat order by YgId"), {{PageHeader, "label1", "2003年12月份請假明細表"}}},
         "595 x 842 pts (A4)", 1,
         {"2003年12月份請假明細表", "請假原因", "B0007", "王小明", "2003-12-01", "2.5", "ABC123 家中有事", "倉儲物流管理處", "2003-01-05", "2003-12-10"},
         {"歐陽司馬上官長青"}},
        {{"rspAllPayPrintAll", query("select Ygunit,sum(Ygjobpay) as Ygjobpay,sum(Ygmustpay) as Ygmustpay,count(YgId) as PeoPleTotal "
                                     "from LYYgPay where Ygmonth='10' group by Ygunit"), {}},
         "842 x 595 pts (A4)", 1, {"-576802.57", "578302.83", "1500.26", "1099999999999989"}, {}},
        {{"rspAllPayPrint", query("select * from LYYgPay where Ygmonth='11'"), {}}, "842 x 595 pts (A4)", 1,
         {"123456.78", "12345.67", "10000", "0.000001", "1000000000000000", "Z1"}, {"夜班第二小組"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.layout.toStdString());
        const QString path = tmp.filePath(c.request.layout + ".pdf");
        ASSERT_TRUE(writePdf(c.request, path));
        const QString info = run("pdfinfo", {path});
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\n").arg(c.pages)))) << info.toStdString();
        EXPECT_TRUE(info.contains(c.paper)) << info.toStdString();
        const QString text = run("pdftotext", {"-raw", path, "-"});
        for (const QString& t : c.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
        for (const QString& t : c.twoLines) EXPECT_TRUE(QString(text).remove('\n').contains(t)) << t.toStdString();
        for (const char* absent : {"e+", "e-", "00:00", "２"}) EXPECT_FALSE(text.contains(absent)) << absent;
        for (const QString& word : text.split(QRegularExpression("\\s+")))
            EXPECT_LE(word.count('.'), 1) << word.toStdString();  // no two amounts run together
    }
    EXPECT_FALSE(writePdf({"rptNone", nullptr, {}}, tmp.filePath("none.pdf")));
}

// One preview per layout: a request while it is open shows the new rows in it. Opened again after
// closing (zoomed in before), it is maximised and fitted to the page width, as when first opened.
TEST_F(ReportOutput, OnePreviewPerLayout)
{
    exec("insert into LYXensat (YgId,Ygname) values ('A1','甲')");
    showReport({"rptQinsat", query("select * from LYXensat"), {}});
    QPrintPreviewDialog* dialog = openPreview();
    ASSERT_NE(dialog, nullptr);
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    QApplication::processEvents();
    EXPECT_EQ(preview->pageCount(), 1);
    for (int i = 0; i < 60; ++i) exec(QString("insert into LYXensat (YgId,Ygname) values ('B%1','乙')").arg(i));
    showReport({"rptQinsat", query("select * from LYXensat"), {}});
    QApplication::processEvents();
    EXPECT_EQ(openPreview(), dialog);
    EXPECT_EQ(preview->pageCount(), 2);
    preview->zoomIn();
    dialog->close();
    showReport({"rptQinsat", query("select * from LYXensat"), {}});
    EXPECT_EQ(openPreview(), dialog);
    EXPECT_TRUE(dialog->isMaximized());
    EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_TRUE(dialog->findChild<QAction*>("fitWidthAction")->isChecked());
    delete dialog;
}

// 新細明體 resolves to the installed faces in the order of preference, not of installation.
TEST_F(ReportOutput, ReportFaceFallsBackInOrder)
{
    const struct { QStringList installed, faces; } cases[] = {
        {{"DejaVu Sans", "noto serif cjk tc", "AR PL UMing TW", "Noto Sans CJK TC"},
         {"AR PL UMing TW", "Noto Serif CJK TC", "Noto Sans CJK TC"}},
        {{"DejaVu Sans"}, {"新細明體"}},
    };
    for (const auto& c : cases) EXPECT_EQ(reportFamilies(c.installed), c.faces) << c.installed.join(",").toStdString();
}
