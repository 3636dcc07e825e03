#include "support/AppFixture.h"

#include "app/YearMonthPickers.h"

using namespace app;

class YearMonthPickersTest : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        setupPicker(&year);
        setupPicker(&month);
        // the month's handler sees the year already in place
        QObject::connect(&year, &QComboBox::editTextChanged, [this](const QString& t) { changes << "y:" + t; });
        QObject::connect(&month, &QComboBox::editTextChanged, [this](const QString& t) { changes << year.currentText() + "/" + t; });
    }
    db::RecordsetPtr load(PickerOrder order, QDate today)
    {
        return loadYearMonthPickers(&year, &month, "select * from LYyearmonth", order, today);
    }
    QComboBox year, month;
    QStringList changes;  // in the order the change handlers ran
};

TEST_F(YearMonthPickersTest, OpensOnTodayInTheStoredFormsInEitherOrder)
{
    for (PickerOrder order : {PickerOrder::TextsFirst, PickerOrder::BindFirst}) {
        year.setEditText({});
        month.setEditText({});
        changes.clear();
        const db::RecordsetPtr rs = load(order, QDate(2026, 1, 31));
        ASSERT_NE(rs, nullptr);
        EXPECT_EQ(year.currentText(), "2026");
        EXPECT_EQ(month.currentText(), "1");  // never "01"
        EXPECT_EQ(changes.filter("/"), QStringList{"2026/1"});  // the month's handler ran once
        EXPECT_EQ(year.count(), rs->recordCount());
    }
}

TEST_F(YearMonthPickersTest, ListsEveryRowInQueryOrderAndTheTextsAreFree)
{
    exec("delete from LYYearmonth");
    exec("insert into LYYearmonth values('2024','3'),('2024','1'),('2024','3')");
    load(PickerOrder::BindFirst, QDate(2030, 7, 4));
    EXPECT_EQ(listed(&year), (QStringList{"2024", "2024", "2024"}));
    EXPECT_EQ(listed(&month), (QStringList{"3", "1", "3"}));
    // a month the table lacks is still shown
    EXPECT_EQ(changes, (QStringList{"y:2030", "2030/7"}));
    EXPECT_EQ(month.currentText(), "7");

    // choosing in one list leaves the other alone
    month.setCurrentIndex(1);
    EXPECT_EQ(month.currentText(), "1");
    EXPECT_EQ(year.currentText(), "2030");
}

TEST_F(YearMonthPickersTest, AMissingTableLeavesEmptyListsAndToday)
{
    exec("drop table LYYearmonth");
    EXPECT_EQ(load(PickerOrder::BindFirst, QDate(2025, 10, 15)), nullptr);
    EXPECT_EQ(year.count() + month.count(), 0);
    EXPECT_EQ(year.currentText(), "2025");
    EXPECT_EQ(month.currentText(), "10");
}
