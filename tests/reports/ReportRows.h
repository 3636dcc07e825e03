#pragma once

#include "reports/Paginate.h"

#include <functional>

// Rows for layout tests, without a database.
namespace report_tests {

// n rows over `columns`; value(row, column) fills each cell.
inline reports::Rows makeRows(const QStringList& columns, int n,
                              const std::function<QVariant(int, const QString&)>& value = nullptr)
{
    reports::Rows rows;
    rows.columns = columns;
    for (int r = 0; r < n; ++r) {
        QVector<QVariant> v;
        for (const QString& c : columns) v << (value ? value(r, c) : QVariant(QStringLiteral("%1-%2").arg(c).arg(r)));
        rows.values << v;
    }
    return rows;
}

// Lays a named layout out with captions set first.
inline QVector<reports::Page> layOutRows(const QString& name, const reports::Rows& rows,
                                         const QList<reports::LabelCaption>& labels = {})
{
    reports::Layout layout = *reports::findLayout(name);
    for (const auto& l : labels) reports::setLabelCaption(layout, l.section, l.key, l.caption);
    return reports::paginate(layout, rows);
}

}  // namespace report_tests
