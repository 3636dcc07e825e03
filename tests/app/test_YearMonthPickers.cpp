#include "support/AppFixture.h"

#include "app/YearMonthPickers.h"

#include <QComboBox>

using namespace app;
using testing_support::AppFixture;

class YearMonthPickersTest : public AppFixture {
protected:
    QComboBox year, month;
    QStringList changes;  // "y:2025", "m:1" in the order the change handlers ran

    void SetUp() override
    {
        AppFixture::SetUp();
        setupPicker(&year);
        setupPicker(&month);
        QObject::connect(&year, &QComboBox::editTextChanged, [this](const QString& t) { changes << "y:" + t; });
        QObject::connect(&month, &QComboBox::editTextChanged, [this](const QString& t) { changes << "m:" + t; });
    }
};

TEST_F(YearMonthPickersTest, OpensOnTodayInTheStoredFormsInEitherOrder)
{
    for (PickerOrder order : {PickerOrder::TextsFirst, PickerOrder::BindFirst}) {
        QComboBox y, m;
        setupPicker(&y);
        setupPicker(&m);
        QStringList seen;
        QObject::connect(&m, &QComboBox::editTextChanged, [&](const QString& t) { seen << y.currentText() + "/" + t; });
        const db::RecordsetPtr rs =
            loadYearMonthPickers(&y, &m, QStringLiteral("select * from LYyearmonth"), order, QDate(2026, 1, 31));
        ASSERT_NE(rs, nullptr);
        EXPECT_EQ(y.currentText(), QStringLiteral("2026"));
        EXPECT_EQ(m.currentText(), QStringLiteral("1"));  // never "01"
        // the month's change handler ran once, with the year already in place
        EXPECT_EQ(seen, QStringList{QStringLiteral("2026/1")});
        EXPECT_EQ(y.count(), rs->recordCount());
    }
}

TEST_F(YearMonthPickersTest, ListsEveryRowInQueryOrderAndTheTextsAreFree)
{
    exec(QStringLiteral("delete from LYYearmonth"));
    exec(QStringLiteral("insert into LYYearmonth values('2024','3'),('2024','1'),('2024','3')"));
    loadYearMonthPickers(&year, &month, QStringLiteral("select * from LYYearmonth"), PickerOrder::BindFirst,
                         QDate(2030, 7, 4));
    EXPECT_EQ(listed(&year), (QStringList{"2024", "2024", "2024"}));
    EXPECT_EQ(listed(&month), (QStringList{"3", "1", "3"}));
    // a month the table lacks is still shown
    EXPECT_EQ(year.currentText(), QStringLiteral("2030"));
    EXPECT_EQ(month.currentText(), QStringLiteral("7"));
    EXPECT_EQ(changes, (QStringList{"y:2030", "m:7"}));

    // choosing in one list leaves the other alone; typed text is kept and not added to the list
    month.setCurrentIndex(1);
    EXPECT_EQ(month.currentText(), QStringLiteral("1"));
    EXPECT_EQ(year.currentText(), QStringLiteral("2030"));
    month.setEditText(QStringLiteral("13"));
    EXPECT_EQ(month.count(), 3);
}

TEST_F(YearMonthPickersTest, AMissingTableLeavesEmptyListsAndToday)
{
    exec(QStringLiteral("drop table LYYearmonth"));
    EXPECT_EQ(loadYearMonthPickers(&year, &month, QStringLiteral("select * from LYYearmonth"), PickerOrder::BindFirst,
                                   QDate(2025, 10, 15)),
              nullptr);
    EXPECT_EQ(year.count(), 0);
    EXPECT_EQ(month.count(), 0);
    EXPECT_EQ(year.currentText(), QStringLiteral("2025"));
    EXPECT_EQ(month.currentText(), QStringLiteral("10"));
}
