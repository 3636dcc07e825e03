#include "data/EncodePassword.h"
#include "data/SqlText.h"

#include <gtest/gtest.h>

using namespace db;

// Each character as hex of its bytes in the double-byte code page (or of its code point when it has
// none) and "y", then "G".
TEST(EncodePasswordTest, GroupsAndPadding)
{
    const char* cases[][2] = {{"", "G"}, {"a", "061yG"}, {"J", "4AyG"}, {" ", "020yG"}, {"admin", "061y064y6Dy069y6EyG"},
                              {"雲", "B6B3yG"}, {"€", "A3E1yG"}, {"\U0001F600", "01F600yG"}};
    for (const auto& c : cases) EXPECT_EQ(EncodePassword(QString::fromUtf8(c[0])), QString::fromLatin1(c[1])) << c[0];
}

// A code (an 18-character ID card number) is digits as typed; the last character may be X. An amount is a
// number that prints in at most 14 characters, plain decimal (0.000001 prints 1e-06).
TEST(SqlTextTest, DigitCodesAreDigitsAsTypedAmountsPrintWithinFourteenCharacters)
{
    const std::pair<const char*, bool> cases[] = {
        {"110101199003071234", true}, {" 11010119900307123X ", true}, {"11010119900307123x", true}, {"110101900307123", true},
        {"1101011990030712345", false}, {"12345X", false}, {"X10101199003071234", false}, {"1e3", false}, {"+5", false},
        {"5.", false}, {"12 34", false}, {"１２３", false}, {"  ", false},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(IsDigitCode(QString::fromUtf8(text), 18), code) << text;
    for (const char* text : {"99999999999999", "-9999999999999", " -9999999999.99 ", "1e13", "0.00001"}) EXPECT_TRUE(IsAmount(text)) << text;
    // refused with what is wrong with them, and the bound ("no": no number)
    const QString large = "數字太大,最多只能輸入14個字元!", decimals = "小數位數太多,最多只能輸入14個字元!";
    const std::pair<const char*, QString> refused[] = {
        {"999999999999999", large}, {"-99999999999999", large}, {" 1e400 ", large}, {"-9999999999.999", decimals},
        {"0.000001", decimals}, {"1.00000000000000001", decimals}, {"12abc", "no"}, {"１５", "no"}, {"-9999999999.99", ""}};
    for (const auto& [text, notice] : refused) EXPECT_EQ(amountNotice(text, "no"), notice) << text;
}
