/*
 * Turns a ReportRequest into pages and sends them to a print preview, a PDF file or a test sink.
 * prepare copies the named layout and applies the request's label captions to that copy. layOut,
 * writePdf and the preview each paginate the copy over the request's rows and hand the pages to
 * renderPages with A4 geometry. Preview windows are cached by lower-cased layout name and kept for
 * the run, so a second request for the same layout refreshes the open window instead of opening
 * another. While a sink is set, showReport only hands the request to it.
 */
#include "ReportView.h"

#include "Paginate.h"
#include "ReportPainter.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace reports {
namespace {

// Function-local static, so the sink exists on first use from any caller; an empty std::function
// means no sink is set and showReport opens a preview.
ReportSink& sink()
{
    static ReportSink s;
    return s;
}

// The layout of a request with its captions set.
bool prepare(const ReportRequest& request, Layout* out)
{
    // findLayout gives a pointer to a shared layout; it is copied into *out so that setting
    // captions never changes the layout other requests see.
    const Layout* layout = findLayout(request.layout);
    if (!layout) {
        qWarning("report layout %s does not exist", qPrintable(request.layout));
        return false;
    }
    *out = *layout;
    // A caption whose section or key matches no label only logs a warning; the report still goes
    // out with that label's own text.
    for (const LabelCaption& c : request.labels)
        if (!setLabelCaption(*out, c.section, c.key, c.caption))
            qWarning("report %s has no label %s in section %d", qPrintable(request.layout), qPrintable(c.key), c.section);
    return true;
}

QPageLayout paperOf(const Layout& layout)
{
    // Every output is A4 with zero margins; only the orientation comes from the layout.
    return QPageLayout(QPageSize(QPageSize::A4), layout.orientation, QMarginsF(0, 0, 0, 0));
}

// One preview window per layout, reused by the next request for the same layout.
class Preview : public QObject {
public:
    void show(const ReportRequest& request, const Layout& layout)
    {
        m_request = request;
        m_layout = layout;
        // The pages are stored before the dialog is touched, because the paintRequested handler
        // set up in create renders m_pages as they are at paint time.
        m_pages = paginate(layout, Rows::from(request.data.get()));
        // m_dialog is a QPointer, so a dialog that has been destroyed reads as null and a new one
        // is built.
        if (!m_dialog) create();
        m_dialog->printer()->setPageLayout(paperOf(layout));
        m_dialog->setWindowTitle(layout.caption);
        // updatePreview makes an already open dialog emit paintRequested again, so it redraws with
        // the new m_pages.
        if (auto* w = m_dialog->findChild<QPrintPreviewWidget*>()) w->updatePreview();
        // Opened (not raised again): maximised and fitted to the page width, by the preview's own
        // zoom action so its buttons show the mode.
        if (!m_dialog->isVisible()) {
            // The action is found by its object name inside the Qt dialog; when it is not found
            // the dialog just opens at its default zoom.
            if (auto* fitWidth = m_dialog->findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
            m_dialog->showMaximized();
        }
        m_dialog->raise();
        m_dialog->activateWindow();
    }

private:
    void create()
    {
        QWidget* owner = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmmain")) owner = w;
        m_dialog = new QPrintPreviewDialog(owner, Qt::Window);
        m_dialog->setModal(false);
        m_dialog->printer()->setFullPage(true);
        QObject::connect(m_dialog, &QPrintPreviewDialog::paintRequested, this,
                         [this](QPrinter* printer) { renderPages(*printer, m_pages, PageGeometry::a4(m_layout)); });
        if (auto* bar = m_dialog->findChild<QToolBar*>()) {
            QAction* pdf = bar->addAction(QStringLiteral("匯出PDF"));
            QObject::connect(pdf, &QAction::triggered, this, [this] {
                const QString path = QFileDialog::getSaveFileName(m_dialog, QStringLiteral("匯出PDF"),
                                                                  m_layout.caption + QStringLiteral(".pdf"),
                                                                  QStringLiteral("PDF (*.pdf)"));
                // The PDF is built from the stored request through writePdf, which prepares and
                // paginates it again rather than reusing m_pages.
                if (!path.isEmpty()) writePdf(m_request, path);
            });
        }
    }

    ReportRequest m_request;  // keeps the data source alive while the preview is open
    Layout m_layout;
    QVector<Page> m_pages;
    QPointer<QPrintPreviewDialog> m_dialog;
};

Preview& previewOf(const QString& layout)
{
    static QHash<QString, Preview*> previews;
    // Lower-casing the key makes names that differ only in case share one window. Preview objects
    // have no parent and are never deleted.
    Preview*& p = previews[layout.toLower()];
    if (!p) p = new Preview;
    return *p;
}

}  // namespace

bool hasLayout(const QString& layout)
{
    return findLayout(layout) != nullptr;
}

QString layoutCaption(const QString& layout)
{
    const Layout* l = findLayout(layout);
    return l ? l->caption : QString();
}

QVector<Page> layOut(const ReportRequest& request)
{
    Layout layout;
    if (!prepare(request, &layout)) return {};
    return paginate(layout, Rows::from(request.data.get()));
}

bool writePdf(const ReportRequest& request, const QString& path)
{
    Layout layout;
    if (!prepare(request, &layout)) return false;
    const QVector<Page> pages = paginate(layout, Rows::from(request.data.get()));
    QPdfWriter writer(path);
    writer.setResolution(1440);
    writer.setPageLayout(paperOf(layout));
    writer.setTitle(layout.caption);
    writer.setCreator(QStringLiteral("TolvaneSystem"));
    return renderPages(writer, pages, PageGeometry::a4(layout));
}

void showReport(const ReportRequest& request)
{
    if (sink()) {
        sink()(request);
        return;
    }
    Layout layout;
    // The window is looked up by the found layout's name, not by request.layout as the caller
    // typed it.
    if (prepare(request, &layout)) previewOf(layout.name).show(request, layout);
}

void setReportSink(ReportSink s)
{
    sink() = std::move(s);
}

}  // namespace reports
