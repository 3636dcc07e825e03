#include "Money.h"

#include "SqlText.h"

#include <algorithm>
#include <string>

namespace db {
namespace {

using Digits = std::vector<std::uint32_t>;
// Nine decimal digits per limb keep a limb product plus an accumulated limb and a carry below
// 2^64, so mul and divmod can work in 64-bit integers.
constexpr std::uint32_t kBase = 1000000000;
constexpr int kLimbDigits = 9;
constexpr int kSignificant = 15;

// Removing high zero limbs makes an empty vector mean zero and lets cmp order two values by their
// sizes first.
void trim(Digits& v)
{
    while (!v.empty() && v.back() == 0) v.pop_back();
}

// Both sides must be trimmed: the one with more limbs is larger, otherwise limbs are compared from
// the most significant down. Returns -1, 0 or 1.
int cmp(const Digits& a, const Digits& b)
{
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

Digits add(const Digits& a, const Digits& b)
{
    // One extra limb catches the final carry, and the loop runs over it so the carry is stored
    // there. For example {999999999} + {1} gives {0, 1}, and trim drops the top limb when it stays
    // 0.
    Digits r(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const std::uint64_t s = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        r[i] = static_cast<std::uint32_t>(s % kBase);
        carry = s / kBase;
    }
    trim(r);
    return r;
}

// a - b with a >= b
Digits sub(const Digits& a, const Digits& b)
{
    // Because a >= b, the last borrow is 0 and the result never needs more limbs than a; the
    // signed type allows d to go below zero before kBase is added back.
    Digits r(a.size(), 0);
    std::int64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        std::int64_t d = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? b[i] : 0);
        borrow = d < 0 ? 1 : 0;
        if (d < 0) d += kBase;
        r[i] = static_cast<std::uint32_t>(d);
    }
    trim(r);
    return r;
}

Digits mul(const Digits& a, const Digits& b)
{
    if (a.empty() || b.empty()) return {};
    // Each entry is reduced below kBase after every step, so acc + a[i]*b[j] + carry stays within
    // 64 bits; the extra entry leaves room for the carry of the top row.
    std::vector<std::uint64_t> acc(a.size() + b.size() + 1, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t cur = acc[i + j] + static_cast<std::uint64_t>(a[i]) * b[j] + carry;
            acc[i + j] = cur % kBase;
            carry = cur / kBase;
        }
        // The carry left at the end of a row runs on into the higher entries until it is used up.
        for (size_t k = i + b.size(); carry; ++k) {
            const std::uint64_t cur = acc[k] + carry;
            acc[k] = cur % kBase;
            carry = cur / kBase;
        }
    }
    Digits r(acc.begin(), acc.end());
    trim(r);
    return r;
}

Digits mulSmall(const Digits& a, std::uint32_t m)
{
    // One extra limb takes the carry of the top limb; for a zero multiplier trim empties the
    // result.
    Digits r(a.size() + 1, 0);
    std::uint64_t carry = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t cur = static_cast<std::uint64_t>(a[i]) * m + carry;
        r[i] = static_cast<std::uint32_t>(cur % kBase);
        carry = cur / kBase;
    }
    r[a.size()] = static_cast<std::uint32_t>(carry);
    trim(r);
    return r;
}

// a * 10^k, k >= 0
Digits shifted(const Digits& a, int k)
{
    if (a.empty()) return {};
    // Whole groups of nine zero digits become zero limbs below the value, and the remaining k % 9
    // digits are applied as a multiplier below 10^9. For k = 11: one zero limb is inserted, then
    // the value is multiplied by 100.
    Digits r(static_cast<size_t>(k / kLimbDigits), 0);
    r.insert(r.end(), a.begin(), a.end());
    std::uint32_t p = 1;
    for (int i = 0; i < k % kLimbDigits; ++i) p *= 10;
    return p == 1 ? r : mulSmall(r, p);
}

// Quotient and remainder; each limb of the quotient found by bisection (the numbers are short).
Digits divmod(const Digits& a, const Digits& b, Digits& remainder)
{
    // Long division from the top limb down: each step moves the remainder up one limb and brings
    // in the next limb of a. The remainder stays below b, so each quotient limb is below kBase,
    // and bisection finds the largest limb whose multiple of b still fits in about 30 comparisons.
    // b must not be zero; the callers pass a power of ten or a checked divisor.
    Digits q(a.size(), 0);
    Digits rem;
    for (size_t i = a.size(); i-- > 0;) {
        rem.insert(rem.begin(), a[i]);
        trim(rem);
        std::uint32_t lo = 0, hi = kBase - 1;
        while (lo < hi) {
            // mid rounds upward so that setting lo = mid always moves forward, and b*lo <= rem
            // holds at each step.
            const std::uint32_t mid = lo + (hi - lo + 1) / 2;
            if (cmp(mulSmall(b, mid), rem) <= 0) lo = mid;
            else hi = mid - 1;
        }
        q[i] = lo;
        if (lo) rem = sub(rem, mulSmall(b, lo));
    }
    trim(q);
    remainder = rem;
    return q;
}

// Cuts the digit string from the right into nine-digit chunks, so "1234567890" becomes {234567890,
// 1}. An empty string gives zero.
Digits fromDecimal(const std::string& digits)
{
    Digits r;
    for (size_t end = digits.size(); end > 0;) {
        const size_t begin = end >= kLimbDigits ? end - kLimbDigits : 0;
        r.push_back(static_cast<std::uint32_t>(std::stoul(digits.substr(begin, end - begin))));
        end = begin;
    }
    trim(r);
    return r;
}

std::string toDecimal(const Digits& v)
{
    // The top limb is written without padding and each lower limb is padded to nine digits, so {5,
    // 1} becomes "1000000005".
    if (v.empty()) return "0";
    std::string s = std::to_string(v.back());
    for (size_t i = v.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(v[i]);
        s += std::string(kLimbDigits - limb.size(), '0') + limb;
    }
    return s;
}

// Rounds q (with remainder r of division by d) to the nearest whole, halves to even.
Digits roundHalfEven(Digits q, const Digits& r, const Digits& d)
{
    // If 2r > d the discarded part is above one half and q goes up by one. If 2r == d it is
    // exactly a half, and q goes up only when it is odd. Because the base is even, the lowest limb
    // decides this. Example q=2, r=5, d=10: c=0 and q is even, so 2.5 stays 2. An empty q is 0 and
    // counts as even.
    const int c = cmp(mulSmall(r, 2), d);
    if (c > 0 || (c == 0 && !q.empty() && q.front() % 2 == 1)) q = add(q, Digits{1});
    return q;
}

// The number at the start of a text, after any blanks (full-width and no-break spaces too):
// a sign, ASCII digits with a point, an exponent. Full-width digits are no number.
struct Scanned {
    bool found = false;  // digits were read
    bool negative = false;
    QString digits;      // the whole and the fraction digits
    qint64 scale = 0;    // value = digits x 10^scale
    qsizetype begin = 0, end = 0;
};

Scanned scan(QStringView t)
{
    Scanned s;
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace()) ++i;
    s.begin = i;
    const auto digitAt = [&t](qsizetype k) { return k < t.size() && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    // A sign is taken even when no digit follows it; the empty-digits check below then rejects "-"
    // or "+" standing alone.
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) s.negative = t[i++] == QLatin1Char('-');
    while (digitAt(i)) s.digits += t[i++];
    qint64 fraction = 0;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        // Fraction digits go into the same digit string and each one lowers the scale by one:
        // "12.50" gives digits "1250" and fraction 2.
        for (; digitAt(j); ++j, ++fraction) s.digits += t[j];
        if (!s.digits.isEmpty()) i = j;  // a point alone is no number
    }
    if (s.digits.isEmpty()) return {};
    qint64 exponent = 0;
    // An exponent is taken only when a digit follows the e and its optional sign. In "5e" or "5e+"
    // the number ends at the 5.
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        const bool negative = j < t.size() && t[j] == QLatin1Char('-');
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) ++j;
        if (digitAt(j)) {
            // The exponent is capped at 100000, so a long run of exponent digits cannot overflow.
            for (; digitAt(j); ++j) exponent = std::min<qint64>(exponent * 10 + (t[j].unicode() - '0'), 100000);
            if (negative) exponent = -exponent;
            i = j;
        }
    }
    s.found = true;
    // Example "1.5e3": digits "15", fraction 1 and exponent 3 give scale 2, and 15 x 10^2 = 1500.
    s.scale = exponent - fraction;
    s.end = i;
    return s;
}

}  // namespace

Money::Money(long long whole)
{
    m_negative = whole < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the most negative long long,
    // which cannot be negated as a signed value. Zero leaves the limbs empty and the sign false.
    unsigned long long m = m_negative ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
    while (m) {
        m_digits.push_back(static_cast<std::uint32_t>(m % kBase));
        m /= kBase;
    }
}

void Money::normalize()
{
    // An all-zero magnitude becomes canonical zero, so compare never meets a negative zero.
    trim(m_digits);
    if (m_digits.empty()) {
        m_negative = false;
        m_exponent = 0;
    }
}

Money Money::fromParts(bool negative, const QString& mantissa, int exponent)
{
    Money m;
    m.m_negative = negative;
    // The mantissa has only ASCII digits, which scan guarantees, so stoul in fromDecimal accepts
    // every chunk.
    m.m_digits = fromDecimal(mantissa.toStdString());
    m.m_exponent = exponent;
    m.normalize();
    return m;
}

Money Money::leading(const QString& text)
{
    // scan stops at the first character that cannot continue the number, so "12abc" reads as 12.
    const Scanned s = scan(text);
    if (!s.found) return Money();
    // Read as Val reads it: a number beyond the range of a double, or one that vanishes, is 0.
    bool ok = false;
    const double d = QStringView(text).sliced(s.begin, s.end - s.begin).toDouble(&ok);
    // If the double conversion overflows, or the number is zero or underflows to zero, the result
    // is 0. Otherwise the value is built from the scanned digits, not from the double, so no
    // binary rounding enters it.
    if (!ok || d == 0) return Money();
    return fromParts(s.negative, s.digits, static_cast<int>(s.scale));
}

std::optional<Money> Money::parse(const QString& text)
{
    const QString t = text.trimmed();
    const Scanned s = scan(t);
    // Unlike leading, every character of the trimmed text must belong to the number.
    if (!s.found || s.end != t.size()) return std::nullopt;
    // Only a number kept exactly: at most 15 significant digits (what a stored double holds and
    // what numbers are written back with), below 1e15 (from there on 15 digits no longer reach
    // the units), and not so small that a double keeps it with fewer digits.
    qsizetype first = 0, last = s.digits.size();
    while (first < last && s.digits[first] == QLatin1Char('0')) ++first;
    while (last > first && s.digits[last - 1] == QLatin1Char('0')) --last;
    // A number made only of zeros, such as "0.000", is zero whatever its scale.
    if (first == last) return Money();
    const qint64 significant = last - first;
    // Trailing zeros are dropped and added to the scale. "1500" gives significant "15", scale 2
    // and top 4.
    const qint64 scale = s.scale + (s.digits.size() - last);
    const qint64 top = significant + scale;  // digits before the point
    // "1234567890123456" has 16 significant digits and is rejected. "1e15" has top 16 and is
    // rejected. "999999999999999" has top 15 and is accepted. Anything whose leading digit lies at
    // 10^-307 or below is rejected as well.
    if (significant > kSignificant || top > kSignificant || top <= -307) return std::nullopt;
    return fromParts(s.negative, s.digits.sliced(first, significant), static_cast<int>(scale));
}

std::optional<qint64> Money::wholeWidth(const QString& text)
{
    const QString t = text.trimmed();
    const Scanned s = scan(t);
    if (!s.found || s.end != t.size()) return std::nullopt;
    qsizetype first = 0;
    while (first < s.digits.size() && s.digits[first] == QLatin1Char('0')) ++first;
    // Whole digits are the digits left after leading zeros, plus the scale. "-0012.5" gives digits
    // "00125", first 2 and scale -1, so 5 - 2 - 1 = 2, and the sign makes the width 3. The width
    // is at least 1, so "0.5" gives 1.
    const qint64 whole = s.digits.size() - first + s.scale;
    return std::max<qint64>(whole, 1) + (s.negative ? 1 : 0);
}

Money Money::fromDouble(double value)
{
    // numberText gives at most 15 significant digits, and leading keeps those digits exactly, so a
    // stored 0.1 comes back as exactly 0.1.
    return leading(numberText(value));
}

QString Money::text() const
{
    if (isZero()) return QStringLiteral("0");
    std::string digits = toDecimal(m_digits);
    int exponent = m_exponent;
    // Excess low digits are divided off with halves-to-even rounding, and the exponent goes up by
    // the number dropped. For 1099999999999989 one digit is dropped: q=109999999999998, r=9, and
    // 18 > 10 rounds q up to 109999999999999.
    if (digits.size() > static_cast<size_t>(kSignificant)) {
        const int drop = static_cast<int>(digits.size()) - kSignificant;
        Digits rem;
        const Digits divisor = shifted(Digits{1}, drop);
        const Digits q = roundHalfEven(divmod(m_digits, divisor, rem), rem, divisor);
        digits = toDecimal(q);
        exponent += drop;
    }
    // At most 15 significant digits survive the trip through a double unchanged.
    const QString exact = QString::fromStdString((m_negative ? "-" : "") + digits) + QStringLiteral("e") + QString::number(exponent);
    return numberText(exact.toDouble());
}

QString Money::decimalText() const
{
    if (isZero()) return QStringLiteral("0");
    std::string digits = toDecimal(m_digits);
    // Trailing zeros in the magnitude are not removed by normalize, so they are trimmed here once
    // a point is written.
    if (m_exponent > 0) {
        digits.append(static_cast<size_t>(m_exponent), '0');
    } else if (m_exponent < 0) {
        const size_t fraction = static_cast<size_t>(-m_exponent);
        // The magnitude is padded so at least one digit stands before the point: digits "5" with
        // exponent -3 become "0005", then "0.005".
        if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
        digits.insert(digits.size() - fraction, 1, '.');
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return QString::fromStdString((m_negative ? "-" : "") + digits);
}

double Money::toDouble() const
{
    // The exact decimal is handed to Qt's parser as "digits e exponent", so the conversion to
    // double rounds only once.
    const QString exact = QString::fromStdString((m_negative ? "-" : "") + toDecimal(m_digits)) + QStringLiteral("e")
                          + QString::number(m_exponent);
    return exact.toDouble();
}

Money Money::rounded() const
{
    // A value with a non-negative exponent is already whole.
    if (m_exponent >= 0) return *this;
    Money r;
    r.m_negative = m_negative;
    Digits rem;
    // Dividing the magnitude by 10^-exponent leaves the whole part. For 25e-1: q=2 and r=5, which
    // is an exact half with even q, so 2. The sign is kept apart, so -2.5 gives -2.
    const Digits divisor = shifted(Digits{1}, -m_exponent);
    r.m_digits = roundHalfEven(divmod(m_digits, divisor, rem), rem, divisor);
    r.normalize();
    return r;
}

Money Money::quotientRounded(const Money& a, const Money& b)
{
    // A zero divisor gives 0 rather than reaching divmod.
    if (b.isZero()) return Money();
    // With both values scaled to the smaller exponent, the ratio of the integer magnitudes equals
    // a/b. For 7.5 / 2: 75 / 20 = 3 remainder 15, and 30 > 20 rounds up to 4.
    const int e = std::min(a.m_exponent, b.m_exponent);
    const Digits num = shifted(a.m_digits, a.m_exponent - e);
    const Digits den = shifted(b.m_digits, b.m_exponent - e);
    Money r;
    Digits rem;
    r.m_digits = roundHalfEven(divmod(num, den, rem), rem, den);
    r.m_negative = a.m_negative != b.m_negative;
    r.normalize();
    return r;
}

Money Money::operator-() const
{
    Money r = *this;
    // Zero stays unsigned, in line with normalize.
    if (!r.isZero()) r.m_negative = !r.m_negative;
    return r;
}

Money operator+(const Money& a, const Money& b)
{
    if (a.isZero()) return b;
    if (b.isZero()) return a;
    // Both values are brought to the smaller exponent. 1.5 + 2 becomes 15e-1 + 20e-1.
    const int e = std::min(a.m_exponent, b.m_exponent);
    const Digits x = shifted(a.m_digits, a.m_exponent - e);
    const Digits y = shifted(b.m_digits, b.m_exponent - e);
    Money r;
    r.m_exponent = e;
    if (a.m_negative == b.m_negative) {
        r.m_digits = add(x, y);
        r.m_negative = a.m_negative;
    } else if (cmp(x, y) >= 0) {
        r.m_digits = sub(x, y);
        r.m_negative = a.m_negative;
    } else {
        r.m_digits = sub(y, x);
        r.m_negative = b.m_negative;
    }
    r.normalize();
    return r;
}

Money operator*(const Money& a, const Money& b)
{
    Money r;
    r.m_digits = mul(a.m_digits, b.m_digits);
    // Magnitudes multiply and exponents add: 1.5 x 0.2 = 15e-1 x 2e-1 = 30e-2.
    r.m_exponent = a.m_exponent + b.m_exponent;
    r.m_negative = a.m_negative != b.m_negative;
    r.normalize();
    return r;
}

int Money::compare(const Money& a, const Money& b)
{
    // This works because zero is never negative: 0 compared with a positive value goes on to the
    // magnitude comparison.
    if (a.m_negative != b.m_negative) return a.m_negative ? -1 : 1;
    const int e = std::min(a.m_exponent, b.m_exponent);
    const int c = cmp(shifted(a.m_digits, a.m_exponent - e), shifted(b.m_digits, b.m_exponent - e));
    // For two negatives the larger magnitude is the smaller value, so the result is reversed.
    return a.m_negative ? -c : c;
}

}  // namespace db
