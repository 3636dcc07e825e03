/*
 * Checks the exact decimal Money type: arithmetic on parsed texts, rounding of quotients and
 * halves, its fifteen-digit text, conversion from double and ordering.
 */
#include "data/Money.h"

#include <gtest/gtest.h>

using db::Money;

namespace {

Money m(const char* text) { return Money::leading(QString::fromUtf8(text)); }

}  // namespace

// Arithmetic is exact; a / b is rounded as a whole and halves round to even; texts keep fifteen digits.
TEST(MoneyTest, ArithmeticIsExactHalvesRoundToEvenTextsKeepFifteenDigits)
{
    // 1e20 + 1 - 1e20 yields 1, which binary doubles would lose; 999999999999999.5 has sixteen
    // digits, so its text rounds to 1e+15.
    const std::pair<Money, const char*> texts[] = {
        {m("0.1") + m("0.2"), "0.3"}, {m("1.5") * m("10.5"), "15.75"}, {m("100") - m("30.25"), "69.75"},
        {m("-2") * m("-2.5"), "5"}, {m("1e20") + m("1") - m("1e20"), "1"}, {Money(-7), "-7"},
        {Money::quotientRounded(m("-7"), m("2")), "-4"}, {m("999999999999999.5"), "1e+15"}, {m("0.000001"), "1e-06"},
        {Money::quotientRounded(m("1e30"), m("3")), "3.33333333333333e+29"}};
    for (const auto& [value, text] : texts) EXPECT_EQ(value.text(), QString::fromLatin1(text)) << text;
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4; 2.5000001 lies past the half and
    // goes to 3.
    const char* halves[][2] = {{"2.5", "2"}, {"3.5", "4"}, {"-2.5", "-2"}, {"-3.5", "-4"},
                               {"2.5000001", "3"}, {"0.49", "0"}, {"-0.4", "0"}};
    for (const auto& h : halves) EXPECT_EQ(m(h[0]).rounded().text(), QString::fromLatin1(h[1])) << h[0];
    EXPECT_EQ(Money::fromDouble(0.1), m("0.1"));
    EXPECT_LT(m("-0.5"), m("0"));
    // Ordering uses the exact value, though at fifteen digits both would print as 30.
    EXPECT_GT(m("30"), m("29.99999999999999999"));
    EXPECT_EQ(m("2.50"), m("2.5"));
}
