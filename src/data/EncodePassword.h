#pragma once

#include <QString>

namespace db {

// The stored form of a password: per character its code page 950 value in hex and "y",
// then "G". A digits-only group shorter than four gets one leading "0"; a character
// outside code page 950 gives its code point as six hex digits.
QString EncodePassword(const QString& password);

}  // namespace db
