#include "data/EncodePassword.h"
#include "data/SqlText.h"

#include <gtest/gtest.h>

using namespace db;

// Each character as hex of its bytes in the double-byte code page (or of its code point when it has
// none) and "y", then "G".
TEST(EncodePasswordTest, GroupsAndPadding)
{
    const char* cases[][2] = {{"", "G"},           {"a", "061yG"},       {"J", "4AyG"},     {"Z", "5AyG"},
                              {" ", "020yG"},      {"a b", "061y020y062yG"}, {"1234", "031y032y033y034yG"},
                              {"admin", "061y064y6Dy069y6EyG"}, {"雲", "B6B3yG"}, {"杉", "A7FCyG"}, {"€", "A3E1yG"},
                              {"\U0001F600", "01F600yG"}};
    for (const auto& c : cases) EXPECT_EQ(EncodePassword(QString::fromUtf8(c[0])), QString::fromLatin1(c[1])) << c[0];
}

TEST(SqlTextTest, QuotesAreDoubled)
{
    EXPECT_EQ(sqlQuote("O'Brien"), "O''Brien");
    EXPECT_EQ(sqlQuote("陳大文"), "陳大文");
    EXPECT_EQ(sqlText("x' or 'a'='a"), "'x'' or ''a''=''a'");
}

