// Creates a new keyed database file from a schema file and the program's look-up indexes:
// makedb <schema.sql> <out.mdb>
#include "data/Schema.h"

#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

// Exits with 2 for a wrong argument count and with 1 for any other failure, removing a partly made
// output file.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makedb <schema.sql> <out.mdb>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "makedb: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream schema;
    schema << in.rdbuf();
    // Any existing file is removed first, so the schema goes into a new empty file.
    std::remove(argv[2]);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: cannot create %s\n", argv[2]);
        return 1;
    }
    static const char key[] = "KARVMolt@3158";
    // The key is set before the first statement, so the file is encrypted from its first page.
    sqlite3_key(db, key, static_cast<int>(std::strlen(key)));
    char* error = nullptr;
    // The schema runs in one transaction: if any statement fails, nothing is kept and the file is
    // deleted.
    const std::string sql = "BEGIN;\n" + schema.str() + "\nCOMMIT;";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: %s\n", error ? error : "error");
        sqlite3_free(error);
        sqlite3_close(db);
        std::remove(argv[2]);
        return 1;
    }
    db::createLookupIndexes(db);
    // Anything indexChanges still reports after the indexes were created counts as failure.
    if (!db::indexChanges(db).isEmpty()) {
        std::fprintf(stderr, "makedb: the look-up indexes could not be created\n");
        sqlite3_close(db);
        std::remove(argv[2]);
        return 1;
    }
    sqlite3_close(db);
    return 0;
}
