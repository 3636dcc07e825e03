#pragma once

#include "support/AppFixture.h"

#include "data/SqlText.h"

#include <QDateEdit>
#include <QPlainTextEdit>

using app::MsgAnswer;

// Units A, B and one without a letter, code lists, and three employees with wage rows and events; logged in.
class MovesFixture : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* rows : {"LYUnit values ('一廠', 'A'), ('二廠', 'B'), ('無字廠', '')", "LYPart values ('生產部'), ('管理部')",
                                 "LYZu values ('作業員'), ('組長')", "LYLeave values ('辭職'), ('辭退')"})
            exec(QStringLiteral("insert into ") + rows);
        exec("insert into LYYgBase (YgId, Ygname, YgPart, Ygunit, Ygzu, YgYesOrNo, Ygdaypay) values ('A25100001', '王小明', "
             "'生產部', '一廠', '作業員', 'T', 45), ('A25100002', 'O''Neil', '生產部', '一廠', '作業員', 'T', 45), "
             "('B25090001', '李美華', '管理部', '二廠', '作業員', 'T', 45)");
        exec("insert into LYYgPay (YgId, Ygmonth, YgYesOrNo) select YgId, m, 'T' from LYYgBase, "
             "(select '8' m union all select '9' union all select '10') order by YgId, cast(m as integer)");
        for (const char* table : {"LYXensat", "LYYgAddOrOut", "LYYghospital", "LYYgotherCost"})
            exec(QStringLiteral("insert into %1 (YgId, Ygmonth) select YgId, '9' from LYYgBase").arg(table));
        loginActive();
    }

    // act()'s boxes (Yes, then No) while another clerk runs `other` as asked, or before act() when beforehand
    // ("": nothing; null: locked before).
    QStringList toldWhile(const char* other, const std::function<void()>& act, bool beforehand = false)
    {
        return toldWhileOther(other ? other : "BEGIN EXCLUSIVE", beforehand || !other, act, {MsgAnswer::Yes, MsgAnswer::No});
    }

    // The table's row of the number: the columns (comma separated) joined by '/'.
    QString rowOf(const QString& table, const QString& columns, const QString& id)
    {
        return scalar("select " + columns.split(',').join("||'/'||") + " from " + table + " where YgId = '" + id + "'");
    }
};
