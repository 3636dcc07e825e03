#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {

// An exact decimal number for amounts and day counts: sums, differences and products carry no
// binary rounding error, and rounding happens only where it is asked for.
class Money {
public:
    Money() = default;
    explicit Money(long long whole);

    // The whole text, blanks around it aside, as one number kept exactly: at most 15 significant
    // digits and less than 1e15 in size; nullopt otherwise. IsNumeric is this test.
    static std::optional<Money> parse(const QString& text);
    // The number the text begins with, after any blanks, as Val reads it: "12abc" is 12, "" and
    // "abc" are 0. Of a text that parse accepts it reads the same number.
    static Money leading(const QString& text);
    // The characters before the point of the number the whole text is (blanks around it aside), its
    // sign included, however many digits it has; nullopt when the text is no number.
    static std::optional<qint64> wholeWidth(const QString& text);
    // A stored amount, taken by its 15-digit text (0.1 stays 0.1).
    static Money fromDouble(double value);

    // Plain decimal text with at most 15 significant digits (as db::numberText writes numbers).
    QString text() const;
    // Every digit, plain decimal, never an exponent nor rounded: "-576802.57", "1099999999999989".
    QString decimalText() const;
    double toDouble() const;

    // To a whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    Money rounded() const;
    // a / b to a whole number, halves to the even neighbour; b must not be 0.
    static Money quotientRounded(const Money& a, const Money& b);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }

    Money operator-() const;
    friend Money operator+(const Money& a, const Money& b);
    friend Money operator-(const Money& a, const Money& b) { return a + -b; }
    friend Money operator*(const Money& a, const Money& b);
    Money& operator+=(const Money& b) { return *this = *this + b; }

    friend bool operator==(const Money& a, const Money& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Money& a, const Money& b) { return compare(a, b) <=> 0; }

private:
    using Digits = std::vector<std::uint32_t>;  // base 10^9, least significant limb first

    static int compare(const Money& a, const Money& b);
    static Money fromParts(bool negative, const QString& mantissa, int exponent);
    void normalize();

    bool m_negative = false;
    Digits m_digits;     // magnitude; empty for 0
    int m_exponent = 0;  // value = (-1)^negative * magnitude * 10^exponent
};

}  // namespace db
