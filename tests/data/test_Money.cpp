#include "data/Money.h"
#include "data/SqlText.h"

#include <gtest/gtest.h>

using db::Money;

namespace {

Money m(const char* text) { return Money::leading(QString::fromUtf8(text)); }

void expectTexts(std::initializer_list<std::pair<Money, const char*>> cases)
{
    for (const auto& [value, text] : cases) EXPECT_EQ(value.text(), QString::fromLatin1(text)) << text;
}

}  // namespace

TEST(MoneyTest, ArithmeticIsExact)
{
    expectTexts({{m("0.1") + m("0.2"), "0.3"}, {m("1.5") * m("10.5"), "15.75"}, {m("100") - m("30.25"), "69.75"},
                 {m("-2") * m("-2.5"), "5"}, {m("1e20") + m("1") - m("1e20"), "1"}, {Money(-7), "-7"}});
    EXPECT_EQ(Money::fromDouble(0.1), m("0.1"));
    EXPECT_LT(m("-0.5"), m("0"));
    EXPECT_GT(m("30"), m("29.99999999999999999"));
    EXPECT_EQ(m("2.50"), m("2.5"));
}

TEST(MoneyTest, RoundsHalvesToEvenAndWritesFifteenDigits)
{
    const char* halves[][2] = {{"2.5", "2"},       {"3.5", "4"},         {"-2.5", "-2"}, {"-3.5", "-4"}, {"1234.5", "1234"},
                               {"1235.5", "1236"}, {"2.5000001", "3"},   {"0.49", "0"},  {"7", "7"},     {"-0.4", "0"}};
    for (const auto& h : halves) EXPECT_EQ(m(h[0]).rounded().text(), QString::fromLatin1(h[1])) << h[0];
    // a / b rounded as a whole, halves to even
    expectTexts({{Money::quotientRounded(m("-7"), m("2")), "-4"},
                 {Money::quotientRounded(m("1e30"), m("3")), "3.33333333333333e+29"},
                 {m("123456789012345678"), "1.23456789012346e+17"}, {m("999999999999999.5"), "1e+15"}, {m("0.000001"), "1e-06"}});
}
