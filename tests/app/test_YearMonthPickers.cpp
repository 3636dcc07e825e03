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

// Either order lists every row in query order and shows today's year and month (one the table
// lacks too) in the stored forms, each change handler running once.
TEST_F(YearMonthPickersTest, OpensOnTodayInTheStoredFormsInEitherOrder)
{
    exec("delete from LYYearmonth");
    exec("insert into LYYearmonth values('2024','3'),('2024','1'),('2024','3')");
    for (PickerOrder order : {PickerOrder::TextsFirst, PickerOrder::BindFirst}) {
        year.setEditText({});
        month.setEditText({});
        changes.clear();
        ASSERT_NE(load(order, QDate(2030, 7, 4)), nullptr);
        EXPECT_EQ(changes, (QStringList{"y:2030", "2030/7"}));  // never "07"
        EXPECT_EQ(year.currentText() + "/" + month.currentText(), "2030/7");
        EXPECT_EQ(listed(&year), (QStringList{"2024", "2024", "2024"}));
        EXPECT_EQ(listed(&month), (QStringList{"3", "1", "3"}));
    }
}

TEST_F(YearMonthPickersTest, AMissingTableLeavesEmptyListsAndToday)
{
    exec("drop table LYYearmonth");
    EXPECT_EQ(load(PickerOrder::BindFirst, QDate(2025, 10, 15)), nullptr);
    EXPECT_EQ(year.count() + month.count(), 0);
    EXPECT_EQ(year.currentText() + "/" + month.currentText(), "2025/10");
}
