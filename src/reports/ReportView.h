#pragma once

#include "data/Recordset.h"

#include <QList>
#include <QVector>
#include <QString>
#include <functional>

namespace reports {

// Sections of a layout, numbered as the windows address them.
enum Section { ReportHeader = 1, PageHeader = 2, Detail = 3, PageFooter = 4, ReportFooter = 5 };

// A label caption set before the report is shown: the label `key` of section `section`.
struct LabelCaption {
    int section = PageHeader;
    QString key;
    QString caption;
};

// What a window hands to a report: the layout by name ("rspAllPayPrint", "rptQinsat", ...),
// its rows and the label captions to set first.
struct ReportRequest {
    QString layout;
    db::RecordsetPtr data;
    QList<LabelCaption> labels;
};

bool hasLayout(const QString& layout);
// The layout's own caption, which titles its preview window ("" for an unknown layout).
QString layoutCaption(const QString& layout);

// Shows the report in a non-modal print preview from which the operator prints.
void showReport(const ReportRequest& request);

// The request laid out into pages: its layout with the label captions set, over its rows.
// Empty for an unknown layout.
struct Page;
QVector<Page> layOut(const ReportRequest& request);

// Writes the report to a PDF file (A4 in the layout's orientation); false when it cannot be written.
bool writePdf(const ReportRequest& request, const QString& path);

// Tests: every request goes to the sink instead of a preview window (nullptr restores the preview).
using ReportSink = std::function<void(const ReportRequest&)>;
void setReportSink(ReportSink sink);

}  // namespace reports
