#include "DataFixture.h"

#include "data/Money.h"
#include "data/SqlText.h"

using namespace db;
using testing_support::takeRowid;
using RecordsetTest = DataFixture;

// Each stored kind reads back as before after a row in the middle is rewritten with a longer text
// and the first row is deleted; a row added then is counted and stored. Fields are named in any
// letter case, and named as declared; an aggregate is read-only.
TEST_F(RecordsetTest, CellsKeepTheirKindsThroughEditsDeletesAndAddsAggregatesAreReadOnly)
{
    QList<std::tuple<const char*, QMetaType::Type, QString>> cases = {
        {"7", QMetaType::LongLong, "7"}, {"42", QMetaType::LongLong, "42"}, {"2.0", QMetaType::Double, "2"},
        {"'員工甲'", QMetaType::QString, "員工甲"}, {"''", QMetaType::QString, ""}, {"NULL", QMetaType::UnknownType, ""},
        {"x'414243'", QMetaType::QByteArray, "ABC"}, {"-50.5", QMetaType::Double, "-50.5"},
        {"'14 bytes here.'", QMetaType::QString, "14 bytes here."},  // the longest text kept in the cell itself
        {"'and 15 bytes ok'", QMetaType::QString, "and 15 bytes ok"},
    };
    exec("create table Kinds (k integer, v)");
    for (int i = 0; i < cases.size(); ++i) exec(QString("insert into Kinds values (%1, %2)").arg(i).arg(std::get<0>(cases[i])));
    RecordsetPtr rs = run("select v, k from Kinds order by k");
    ASSERT_TRUE(rs && rs->isUpdatable());
    rs->move(3);
    ASSERT_TRUE(rs->setField("V", "改過的一段較長文字") && rs->update());
    cases[3] = {"edited", QMetaType::QString, "改過的一段較長文字"};
    rs->moveFirst();
    ASSERT_TRUE(rs->deleteCurrent());
    rs->moveNext();
    EXPECT_EQ(rs->field("K"), "1");
    for (int i = 1; i < cases.size(); ++i) {
        const auto& [stored, type, text] = cases[i];
        EXPECT_EQ(rs->rawValue(i - 1, 0).typeId(), type) << stored;
        EXPECT_EQ(rs->text(i - 1, 0), text) << stored;
        EXPECT_EQ(rs->text(i - 1, 1), QString::number(i)) << stored;
    }
    EXPECT_EQ(rs->text(-1, 0), QString());
    EXPECT_FALSE(rs->rawValue(rs->recordCount(), 0).isValid());
    rs->move(rs->recordCount() - 1);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->field("v"), QString());
    rs->addNew();
    ASSERT_TRUE(rs->setField("k", "99") && rs->setField("v", "O'Brien") && rs->update());
    EXPECT_EQ(rs->recordCount(), cases.size());
    EXPECT_EQ(scalar("select v from Kinds where k = 99"), "O'Brien");

    // an aggregate is read-only; fields are named as declared
    rs = run("select Ygyear, count(*) as n from LYYearmonth group by Ygyear");
    ASSERT_TRUE(rs && !rs->isUpdatable());
    rs->setField("Ygyear", "1999");
    EXPECT_FALSE(rs->update());
    EXPECT_EQ(count("LYYearmonth", "Ygyear='1999'"), 0);
    EXPECT_EQ(run("select YGPART, ygunit from LYYgRenTotal")->columnNames(), (QStringList{"YgPart", "Ygunit"}));
}

// The numeric test takes the whole text as one number or refuses it; the reader of the calculation
// takes the number a text begins with, the same one where the test takes it. A number column takes
// what the numeric test accepts, as that number, and refuses the rest.
TEST_F(RecordsetTest, NumberTextsReadAsTheNumericTestValAndANumberColumnDo)
{
    // whether the numeric test accepts the text, and the number the reader takes (its 15-digit text)
    const struct { const char* text; bool numeric; const char* value; } cases[] = {
        {"28", true, "28"}, {" 28.50 ", true, "28.5"}, {"-3", true, "-3"}, {"+.5", true, "0.5"}, {"1e3", true, "1000"},
        {"2.5E-1", true, "0.25"}, {"12abc", false, "12"}, {"abc", false, "0"}, {"", false, "0"}, {"1,500", false, "1"},
        {"1500元", false, "1500"}, {"１２", false, "0"}, {".", false, "0"}, {"-0", true, "0"}, {"5.", true, "5"},
        // full-width and no-break spaces are blanks like any other; full-width digits are no number
        {"50\u3000", true, "50"}, {"\u00A015", true, "15"}, {"\u3000-2.5\u00A0 ", true, "-2.5"}, {"\u3000１５", false, "0"},
        {"1\u30005", false, "1"},
        // kept exactly: 15 significant digits and below 1e15
        {"999999999999999", true, "999999999999999"}, {"-999999999999999", true, "-999999999999999"},
        {"12345678901234.5", true, "12345678901234.5"}, {"1.50000000000000000000", true, "1.5"}, {"1e14", true, "100000000000000"},
        {"1e-300", true, "1e-300"}, {"9999999999999999", false, "1e+16"}, {"123456789012345.6", false, "123456789012346"},
        {"0.1234567890123456", false, "0.123456789012346"}, {"1e15", false, "1e+15"}, {"1e308", false, "1e+308"},
        {"-1e400", false, "0"}, {"1e400", false, "0"}, {"1e-400", false, "0"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsNumeric(text), c.numeric) << c.text;
        EXPECT_EQ(Money::leading(text).text(), QString::fromUtf8(c.value)) << c.text;
        if (c.numeric) { EXPECT_EQ(Money::parse(text), Money::leading(text)) << c.text; }
        RecordsetPtr rs = run("select * from LYGandF");
        rs->addNew();
        rs->setField("YgG", "曠工");
        EXPECT_EQ(rs->setField("YgF", text), c.numeric || text.isEmpty()) << c.text;
        EXPECT_EQ(rs->update(), c.numeric || text.isEmpty()) << c.text;
        EXPECT_EQ(rs->lastError().startsWith("查詢錯誤"), !c.numeric && !text.isEmpty()) << c.text;
        EXPECT_EQ(scalar("select typeof(YgF) from LYGandF"), c.numeric ? "real" : text.isEmpty() ? "null" : "") << c.text;
        EXPECT_EQ(scalar("select YgF from LYGandF"), c.numeric ? c.value : "") << c.text;
        exec("delete from LYGandF");
    }
}

using TransactionTest = DataFixture;

// A write failing through a recordset or through ExecuteSQL dooms the unit, even if the body goes on:
// every write is rolled back and the status names a query error (the cause, when it failed last).
// Units nest and commit together; a unit given up says so, as a query error.
TEST_F(TransactionTest, AFailedWriteRollsBackEveryWriteUnitsNestAndAUnitGivenUpSaysSo)
{
    const QString before = snapshot();
    for (const char* failing : {"DELETE FROM", "insert into"}) {
        setWriteFailureHook([failing](const QString& sql) { return sql.startsWith(failing); });
        EXPECT_FALSE(runInTransaction([this] {
            run("update LYYearmonth set Ygyear='1999' where Ygyear='2020'");
            RecordsetPtr users = run("select * from users");
            users->setField("password", "G");
            users->update();
            run("select * from LYYearmonth")->deleteCurrent();
            run("insert into LYYgRenTotal(YgPart) values('X')");
            return true;  // a careless body
        }, &status)) << failing;
        EXPECT_TRUE(status.startsWith("查詢錯誤")) << failing;
        EXPECT_EQ(snapshot(), before) << failing;
    }
    EXPECT_EQ(status, "查詢錯誤forced failure");
    setWriteFailureHook(nullptr);

    EXPECT_TRUE(runInTransaction([this] {
        exec("delete from LYYearmonth where Ygyear='2020'");
        return runInTransaction([this] { exec("delete from LYYearmonth where Ygyear='2021'"); return true; });
    }));
    EXPECT_EQ(count("LYYearmonth"), 10);
    EXPECT_FALSE(runInTransaction([] { return false; }, &status));
    EXPECT_EQ(status, "查詢錯誤寫入未完成,所有變更已還原");
}

// A row read before another clerk changed it: an edit reaches it only while it still holds the
// keys read and, in each column written, the value read (by the recordset, or as loaded into a
// window's boxes before the row was read again); a delete only while it holds every value read.
// Otherwise nothing is written and the stale-record text is given.
TEST_F(RecordsetTest, WritesByRowReachOnlyTheRowStillHoldingWhatWasRead)
{
    // other: the second clerk's write after the read; the edit writes Ygname '丙' and Ygmustpay 55
    const struct { const char* what; QString other; bool edits; } cases[] = {
        {"untouched", "", true},
        {"a column not written changed", "update LYYgPay set Ygunit = '二廠' where YgId = 'A1'", true},
        {"a written column changed", "update LYYgPay set Ygmustpay = 90 where YgId = 'A1'", false},
        {"a written text changed in letter case only", "update LYYgPay set Ygname = 'AB' where YgId = 'A1'", false},
        {"key changed", "update LYYgPay set Ygmonth = '11' where YgId = 'A1'", false},
        {"deleted", "delete from LYYgPay where YgId = 'A1'", false},
        {"deleted, its rowid reused by another employee with the values read",
         takeRowid("LYYgPay", "YgId = 'A1'", "YgId, Ygname, Ygunit, Ygyear, Ygmonth, Ygmustpay", "'B2', 'ab', '一廠', '2025', '12', 100"),
         false},
    };
    const QString query = "select * from LYYgPay where Ygyear = '2025' and Ygmonth = '12'";
    testing_support::OtherClerk other(dbPath);
    for (const std::string mode : {"edit", "edit as loaded", "delete", "delete as loaded"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " / " + mode);
            exec("delete from LYYgPay");
            exec("insert into LYYgPay (YgId, Ygname, Ygunit, Ygyear, Ygmonth, Ygmustpay) "
                 "values ('A1', 'ab', '一廠', '2025', '12', 100)");
            RecordsetPtr rs = run(query);
            const LoadedRow loaded = rs->loadedRow();
            if (!c.other.isEmpty()) { ASSERT_TRUE(other.exec(c.other)) << other.error.toStdString(); }
            // read again by key, as a window does before it writes (one no longer found is not written)
            if (mode.ends_with("as loaded")) rs = run(query + " and YgId = 'A1'");
            if (!hasRows(rs)) continue;
            const QString before = testing_support::tablesSnapshot({"LYYgPay"});
            const bool deleting = mode.starts_with("delete");
            const bool ok = deleting ? rs->deleteCurrent(loaded)
                                     : rs->setField("Ygname", "丙") && rs->setField("Ygmustpay", "55") && rs->update(loaded);
            // a delete takes the row only as it was read, in every column
            EXPECT_EQ(ok, deleting ? c.other.isEmpty() : c.edits);
            if (ok) {
                EXPECT_EQ(scalar("select Ygname || Ygmustpay from LYYgPay where YgId = 'A1'"), deleting ? "" : "丙55.0");
                continue;
            }
            EXPECT_EQ(rs->lastError(), staleRecordText());
            EXPECT_EQ(lastFailureStatus(), staleRecordText());
            EXPECT_EQ(testing_support::tablesSnapshot({"LYYgPay"}), before);
        }
}
