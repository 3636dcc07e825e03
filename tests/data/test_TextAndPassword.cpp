#include "data/EncodePassword.h"
#include "data/SqlText.h"

#include <gtest/gtest.h>

using namespace db;

TEST(EncodePasswordTest, GroupsAndPadding)
{
    EXPECT_EQ(EncodePassword(QString()), QStringLiteral("G"));
    EXPECT_EQ(EncodePassword(QStringLiteral("a")), QStringLiteral("061yG"));
    EXPECT_EQ(EncodePassword(QStringLiteral("J")), QStringLiteral("4AyG"));
    EXPECT_EQ(EncodePassword(QStringLiteral("Z")), QStringLiteral("5AyG"));
    EXPECT_EQ(EncodePassword(QStringLiteral("admin")), QStringLiteral("061y064y6Dy069y6EyG"));
    EXPECT_EQ(EncodePassword(QStringLiteral("1234")), QStringLiteral("031y032y033y034yG"));
    EXPECT_EQ(EncodePassword(QStringLiteral(" ")), QStringLiteral("020yG"));
    EXPECT_EQ(EncodePassword(QStringLiteral("a b")), QStringLiteral("061y020y062yG"));
}

TEST(EncodePasswordTest, DoubleByteCharactersGiveTheirTwoBytes)
{
    EXPECT_EQ(EncodePassword(QStringLiteral("雲")), QStringLiteral("B6B3yG"));
    EXPECT_EQ(EncodePassword(QStringLiteral("杉")), QStringLiteral("A7FCyG"));
    EXPECT_EQ(EncodePassword(QStringLiteral("€")), QStringLiteral("A3E1yG"));
}

TEST(EncodePasswordTest, CharactersOutsideTheCodePageStayDistinct)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(EncodePassword(emoji), QStringLiteral("01F600yG"));
    EXPECT_NE(EncodePassword(emoji), EncodePassword(QStringLiteral("?")));
}

TEST(SqlTextTest, QuotesAreDoubled)
{
    EXPECT_EQ(sqlQuote(QStringLiteral("O'Brien")), QStringLiteral("O''Brien"));
    EXPECT_EQ(sqlQuote(QStringLiteral("x' or 'a'='a")), QStringLiteral("x'' or ''a''=''a"));
    EXPECT_EQ(sqlText(QStringLiteral("x' or 'a'='a")), QStringLiteral("'x'' or ''a''=''a'"));
    EXPECT_EQ(sqlQuote(QStringLiteral("陳大文")), QStringLiteral("陳大文"));
}

TEST(SqlTextTest, ValReadsTheLeadingNumber)
{
    EXPECT_EQ(Val(QStringLiteral("12abc")), 12.0);
    EXPECT_EQ(Val(QStringLiteral("  -3.5")), -3.5);
    EXPECT_EQ(Val(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(Val(QString()), 0.0);
    EXPECT_TRUE(IsNumeric(QStringLiteral(" -50 ")));
    EXPECT_FALSE(IsNumeric(QStringLiteral("5a")));
    EXPECT_FALSE(IsNumeric(QString()));
    EXPECT_FALSE(IsNumeric(QStringLiteral("1e400")));  // beyond any amount
    bool ok = true;
    EXPECT_FALSE(toNumberValue(QStringLiteral("-1e400"), &ok).isValid());
    EXPECT_FALSE(ok);
}

TEST(SqlTextTest, NumbersPrintPlain)
{
    EXPECT_EQ(numberText(5.0), QStringLiteral("5"));
    EXPECT_EQ(numberText(-50.0), QStringLiteral("-50"));
    EXPECT_EQ(numberText(112.5), QStringLiteral("112.5"));
    EXPECT_EQ(numberText(0.1 + 0.2), QStringLiteral("0.3"));
}
