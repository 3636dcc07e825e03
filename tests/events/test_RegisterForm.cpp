#include "support/AppFixture.h"

#include "app/FrmMain.h"
#include "data/Database.h"
#include "data/SqlText.h"
#include "events/RegisterForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using events::RegisterForm;
using events::RegisterKind;
using events::RegisterShape;

// One dated registration window at a time, opened from the main window on 2025-10-15, with
// three employees and two reward categories.
class RegisterFormTest : public testing_support::AppFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* e : {"A25100001,王小明,一車間", "A25100002,李四,二車間", "Q'01,O'Neil,三車間"}) {
            const QStringList f = QString::fromUtf8(e).split(',');
            exec(QStringLiteral("insert into LYYgBase (YgId, Ygname, Ygunit, YgYesOrNo) values ('%1','%2','%3','T')")
                     .arg(db::sqlQuote(f[0]), db::sqlQuote(f[1]), f[2]));
        }
        exec(QStringLiteral("insert into LYGandF values ('遲到', -50), ('全勤', 30)"));
        login();
        QApplication::setActiveWindow(app::FrmMain::instance());
    }

    RegisterForm* openWindow()
    {
        w = qobject_cast<RegisterForm*>(open(GetParam()));
        EXPECT_NE(w, nullptr);
        return w;
    }
    const RegisterKind& kind() const { return w->kind(); }
    RegisterShape shape() const { return w->kind().shape; }

    // A stored record as another operator left it: own name and unit, year and month of its date.
    void insertRecord(const QString& id, const QString& date, const QString& amount = QStringLiteral("7"))
    {
        const QDate d = QDate::fromString(date, Qt::ISODate);
        QString cols = QStringLiteral("YgId, Ygname, Ygunit, Yguser, Ygyear, Ygmonth, %1, %2, %3").arg(kind().dateColumn, kind().amountColumn, kind().textColumn);
        QString vals = QStringLiteral("'%1', '舊名', '舊單位', '張三', '%2', '%3', '%4', %5, '舊原因'")
                           .arg(db::sqlQuote(id)).arg(d.year()).arg(d.month()).arg(date, amount);
        if (shape() == RegisterShape::Leave) {
            cols += QStringLiteral(", Ygendday, Ygsatwhat");
            vals += QStringLiteral(", '%1', '病假'").arg(date);
        } else if (shape() == RegisterShape::Reward) {
            cols += QStringLiteral(", Ygaddorouttype");
            vals += QStringLiteral(", '全勤'");
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(kind().table, cols, vals));
    }

    // The boxes an add of this kind needs, for an employee on a date.
    void fillValid(const QString& id, const QString& date)
    {
        w->DataCombo1->setEditText(id);
        w->DTPicker1->setDate(QDate::fromString(date, Qt::ISODate));
        switch (shape()) {
        case RegisterShape::Leave:
            w->DTPicker3->setDate(w->DTPicker1->date());
            w->Combo1->setEditText(QStringLiteral("事假"));
            w->Text3->setText(QStringLiteral(" 1.5 "));
            break;
        case RegisterShape::Reward:
            w->DataCombo4->setEditText(QStringLiteral("遲到"));
            break;
        case RegisterShape::Amount:
            w->Text3->setText(QStringLiteral(" 12.5 "));
            break;
        }
        w->Text4->setPlainText(QStringLiteral("原因"));
    }

    QString stored(const QString& column, const QString& date)
    {
        return scalar(QStringLiteral("select %1 from %2 where %3 = '%4'").arg(column, kind().table, kind().dateColumn, date));
    }
    int records() { return count(kind().table); }

    QStringList gridColumn(const QString& caption)
    {
        QStringList out;
        auto* m = w->DataGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == caption)
                for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }
    QStringList shownCaptions()
    {
        QStringList out;
        for (int c = 0; c < w->DataGrid1->model()->columnCount(); ++c)
            if (!w->DataGrid1->isColumnHidden(c)) out << w->DataGrid1->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    // A click on the number cell of the grid row with this date.
    void pick(const QString& date)
    {
        const int r = gridColumn(kind().dateCaption).indexOf(date);
        ASSERT_GE(r, 0) << date.toStdString();
        w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(r, 0));
        w->DataGrid1_Click();
    }

    RegisterForm* w = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Kinds, RegisterFormTest,
                         ::testing::Values(QStringLiteral("frmxensat"), QStringLiteral("frmYgaddorout"),
                                           QStringLiteral("frmYghospital"), QStringLiteral("frmYgothercost")),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_P(RegisterFormTest, OpensOnTodaysMonthWithItsCaptionsAndFits)
{
    w = qobject_cast<RegisterForm*>(open(GetParam()));
    ASSERT_TRUE(w);
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    insertRecord(QStringLiteral("A25100002"), QStringLiteral("2025-11-03"));
    w->frame()->close();
    QApplication::processEvents();
    openWindow();
    EXPECT_EQ(w->DataCombo2->currentText() + "/" + w->DataCombo3->currentText(), "2025/10");
    EXPECT_EQ(gridColumn("工號"), QStringList{"A25100001"});
    QStringList captions;
    for (const auto& c : kind().captions) captions << c.second;
    QStringList shown = shownCaptions();
    shown.sort();
    captions.sort();
    EXPECT_EQ(shown, captions);
    EXPECT_EQ(w->Text5->text(), "admin");
    EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    EXPECT_EQ(w->Text1->isReadOnly(), kind().employeeLocked);
    EXPECT_EQ(app::FrmMain::instance()->panelText(2), "【" + kind().caption + "】");

    pick(QStringLiteral("2025-10-03"));
    for (QLabel* l : w->findChildren<QLabel*>()) EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    for (QPushButton* b : w->findChildren<QPushButton*>()) EXPECT_GE(b->width(), b->sizeHint().width());
    if (qEnvironmentVariableIsSet("TOLVANE_SCREENSHOTS"))
        w->frame()->grab().save(QDir(qEnvironmentVariable("TOLVANE_SCREENSHOTS")).filePath(GetParam() + ".png"));
}
