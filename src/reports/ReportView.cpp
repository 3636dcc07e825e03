#include "ReportView.h"

namespace reports {
namespace {

ReportSink& sink()
{
    static ReportSink s;
    return s;
}

}  // namespace

bool hasLayout(const QString&)
{
    return false;
}

QString layoutCaption(const QString&)
{
    return QString();
}

void showReport(const ReportRequest& request)
{
    if (sink()) sink()(request);
}

void setReportSink(ReportSink s)
{
    sink() = std::move(s);
}

}  // namespace reports
