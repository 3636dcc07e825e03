#pragma once

// What the benchmarks fill their databases with.
#include "data/Database.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace bench {

// Employee i: number prefix + i in `digits` digits ("A2510", 42: "A25100042"), name "員工" + i,
// and one of four units in turn.
inline QString employeeId(const char* prefix, int i, int digits = 4)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0'));
}
inline QString employeeName(int i) { return QStringLiteral("員工%1").arg(i); }
inline QString unitOf(int i)
{
    static const char* const units[] = {"一廠", "二廠", "三廠", "四廠"};
    return QString::fromUtf8(units[i % 4]);
}

// Month m of the 60 of the wage and event histories, January 2021 first.
constexpr int kHistoryMonths = 60;
inline QDate historyMonth(int m) { return QDate(2021 + m / 12, m % 12 + 1, 1); }

// A writable copy of the shipped database in dir; its path.
inline QString copyShippedDatabase(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("TolvaneDB.mdb"));
    QFile::copy(QStringLiteral(TOLVANE_FRESH_DB), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// The company row and the four units, with the unit codes "A" to "D" when asked for.
inline void insertCompanyAndUnits(bool withCodes)
{
    db::execBound(QStringLiteral("insert into FactoryName values ('雲杉科技', '雲杉')"), {}, nullptr);
    for (int i = 0; i < 4; ++i)
        db::execBound(QStringLiteral("insert into LYUnit (Ygunit, YgunitE) values (?, ?)"),
                      {unitOf(i), withCodes ? QVariant(QString(QChar('A' + i))) : QVariant()}, nullptr);
}

}  // namespace bench
