#pragma once

struct sqlite3;

namespace db {

// Makes sum() of the connection an exact decimal sum: each value counts by its decimal text (a
// stored double by its 15-digit text, a text by the number it begins with, as Val reads it), so
// amounts that cancel leave no binary remainder. NULL when there is no value to add; otherwise an
// integer or a real number when one keeps the sum exactly, else its plain decimal text.
void registerExactSum(sqlite3* conn);

}  // namespace db
