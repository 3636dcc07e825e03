/*
 * Holds a password question that opens the wage-delete window, and that window, which removes
 * every wage row of a chosen year and month. load fills the two pickers. cmdYes_Click reads the
 * month's rows, asks with their count, and then hands writeChecked a check that counts again plus
 * a write that deletes the rows read. If the write fails, the month is read again.
 */
#include "FrmPayDel.h"

#include "WageRecord.h"
#include "app/Controls.h"
#include "app/PasswordQuestion.h"
#include "app/Platform.h"
#include "app/Shell.h"
#include "app/YearMonthPickers.h"
#include "data/Database.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace payroll {

app::ChildWindow* newFrmDelAsk()
{
    // When answered, the question opens frmPayDel and then closes itself.
    return new app::PasswordQuestion({QStringLiteral("frmDelAsk"), QStringLiteral("cmdCancle"), true, [](app::PasswordQuestion* w) {
                                          app::showChild(QStringLiteral("frmPayDel"));
                                          w->closeWindow();
                                      }});
}

FrmPayDel::FrmPayDel() : ChildWindow(QStringLiteral("frmPayDel"), QStringLiteral("工資刪除"), QStringLiteral("frmPayDel"))
{
    Label3 = app::makeHeading(this, QStringLiteral("Label3"), QStringLiteral("工資刪除"), 16, app::kHeadingBlue);
    place(Label3, 120, 120, 4560, 480);

    // Each picker is a label set 60 units below its combo's top, with the combo as its buddy; the
    // lambda returns the combo.
    const auto picker = [this](const char* name, const char* caption, int top) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        place(label, 600, top + 60, 1400, 300);
        QComboBox* combo = app::makeCombo(this, QString::fromLatin1(name));
        label->setBuddy(combo);
        place(combo, 2040, top, 1920, 360);
        return combo;
    };
    DataCombo1 = picker("DataCombo1", "請選擇年份", 840);
    DataCombo2 = picker("DataCombo2", "請選擇月份", 1380);

    cmdYes = app::pictureButton(QStringLiteral("cmdYes"), QStringLiteral("確定(&O)"), QStyle::SP_DialogOkButton, this);
    place(cmdYes, 840, 2100, 1320, 495);
    cmdCancle = app::pictureButton(QStringLiteral("cmdCancle"), QStringLiteral("取消(&C)"), QStyle::SP_DialogCancelButton, this);
    place(cmdCancle, 2640, 2100, 1320, 495);
    setClientSize(4800, 2880);
    app::setTabChain({DataCombo1, DataCombo2, cmdYes, cmdCancle});

    connect(cmdYes, &QPushButton::clicked, this, &FrmPayDel::cmdYes_Click);
    connect(cmdCancle, &QPushButton::clicked, this, &FrmPayDel::cmdCancle_Click);
}

void FrmPayDel::load()
{
    rs = app::loadYearMonthPickers(DataCombo1, DataCombo2, QStringLiteral("select * from LYYearmonth"), app::PickerOrder::TextsFirst,
                                   db::today());
}

void FrmPayDel::cmdYes_Click()
{
    // The trimmed texts feed both the quoted query and the question text.
    const QString year = DataCombo1->currentText().trimmed();
    const QString month = DataCombo2->currentText().trimmed();
    runSql(wageRowsQuery(QStringLiteral("Ygyear='") + db::sqlQuote(year) + QStringLiteral("' and Ygmonth='") + db::sqlQuote(month)
                         + QStringLiteral("'")));
    // An empty rs means the read failed, and it is reported through msg; nothing is asked or
    // deleted.
    if (!rs) {
        reportWrite(false, msg);
        return;
    }
    const int rows = rs->recordCount();
    if (rows == 0) {
        app::notice(QStringLiteral("沒有與之相關的記錄!"));
        return;
    }
    // The question names the year, month and row count; declining leaves everything as it is.
    if (!app::ask(QStringLiteral("真的要刪除") + year + QStringLiteral("年") + month + QStringLiteral("月所有員工的資料嗎?一共有")
                  + QString::number(rows) + QStringLiteral("條記錄")))
        return;
    // All of the month's rows go, or none, and only the rows the question counted and read: another
    // clerk's row added since (the count) or a row changed or removed (each row goes only while it
    // holds, in every column read, what was read: a print's sequence numbers aside) stops it. From
    // the last row back, so no row moves up in between.
    const db::RecordsetPtr monthRows = rs;
    // Local copies hold the recordset and query text of this read for both lambdas, which capture
    // by reference.
    const QString query = sql;
    const bool ok = writeChecked(
        [&] {
            QString status;
            // A negative count means the count query itself failed, and status carries why.
            const int now = db::CountSQL(query, status);
            if (now < 0) return app::queryFailed(status);
            // For example, 12 rows asked about but 13 stored now refuses the delete as stale.
            return now == rows ? app::Refusal() : app::refuse(db::staleRecordText());
        },
        [&] {
            for (int r = rows - 1; r >= 0; --r) {
                monthRows->move(r);
                // The first row that fails to delete ends the write with false.
                if (!monthRows->deleteCurrent()) return false;
            }
            return true;
        });
    if (!ok) {
        // After a refused or failed write the month is read again, so what rs holds matches what
        // is stored.
        runSql(query);
        return;
    }
    app::notice(QStringLiteral("資料已成功刪除!"));
}

}  // namespace payroll
