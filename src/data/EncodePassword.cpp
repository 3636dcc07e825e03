/*
 * Turns a password into its stored text. Each code point is converted through iconv to code page
 * 950 bytes, which group() writes as uppercase hex followed by "y", and the whole text ends in
 * "G". A character the code page lacks, or one that gives more than two bytes, is written as its
 * code point in six hex digits instead.
 */
#include "EncodePassword.h"

#include <QList>

#include <iconv.h>

namespace db {
namespace {

// Code page 950 bytes of one code point; empty when the code page has no such character.
QByteArray toCp950(char32_t codePoint)
{
    // One converter serves the process; if iconv_open fails, every character takes the six-digit
    // form.
    static iconv_t cd = iconv_open("CP950", "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) return QByteArray();
    // Little-endian byte order, as UTF-32LE requires.
    char in[4] = {char(codePoint & 0xFF), char((codePoint >> 8) & 0xFF), char((codePoint >> 16) & 0xFF),
                  char((codePoint >> 24) & 0xFF)};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    // Resets the converter's shift state so that one call's leftovers never affect the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return QByteArray();
    return QByteArray(out, static_cast<int>(outPtr - out));
}

QString group(char32_t codePoint)
{
    const QByteArray bytes = toCp950(codePoint);
    if (bytes.isEmpty() || bytes.size() > 2)
        return QStringLiteral("%1").arg(static_cast<uint>(codePoint), 6, 16, QLatin1Char('0')).toUpper();
    uint value = static_cast<uchar>(bytes.at(0));
    if (bytes.size() == 2) value = value * 256 + static_cast<uchar>(bytes.at(1));
    QString hex = QString::number(value, 16).toUpper();
    bool digitsOnly = true;
    for (QChar c : hex)
        if (!c.isDigit()) digitsOnly = false;
    // Only an all-digit group is padded, and by a single zero. Example: byte 0x41 gives "41",
    // which becomes "041"; byte 0x4A gives "4A", which is left as is.
    if (digitsOnly && hex.size() < 4) hex.prepend(QLatin1Char('0'));
    return hex;
}

}  // namespace

QString EncodePassword(const QString& password)
{
    QString out;
    const QList<uint> codePoints = password.toUcs4();
    for (uint cp : codePoints) out += group(cp) + QLatin1Char('y');
    return out + QLatin1Char('G');
}

}  // namespace db
