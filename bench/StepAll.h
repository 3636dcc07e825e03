#pragma once

#include <sqlcipher/sqlite3.h>

// Steps through every row of a query reading each value in its own type: the least any
// reader of the rows has to do. Returns a checksum so that nothing is optimised away.
inline long stepAll(sqlite3* conn, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(conn, sql, -1, &st, nullptr);
    long cells = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: cells += sqlite3_column_int64(st, i); break;
            case SQLITE_FLOAT: cells += static_cast<long>(sqlite3_column_double(st, i)); break;
            case SQLITE_NULL: break;
            default: cells += sqlite3_column_bytes(st, i); break;
            }
        }
    }
    sqlite3_finalize(st);
    return cells;
}

// Steps through every row of a query touching each value's bytes: the bare fetch a window's
// query of a month is measured against. Returns a checksum.
inline long fetchBytes(sqlite3* conn, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(conn, sql, -1, &st, nullptr);
    long cells = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) cells += sqlite3_column_bytes(st, i);
    sqlite3_finalize(st);
    return cells;
}
