#pragma once

#include "support/AppFixture.h"

#include "data/Database.h"
#include "data/ExecuteSQL.h"

// A copy of the database; SQL texts run as the windows run them, the last status kept.
class DataFixture : public testing_support::AppFixture {
protected:
    db::RecordsetPtr run(const QString& sql) { return db::ExecuteSQL(sql, status); }
    QString statusOf(const QString& sql) { run(sql); return status; }

    QString status;
};
