#pragma once

#include "Paginate.h"

#include <QFont>
#include <QHash>

class QPainter;
class QPagedPaintDevice;

namespace reports {

// The faces the report font tries, in order, of those installed: 新細明體 itself, then the Ming
// face AR PL UMing TW (its radicals have glyphs of their own, so PDF text reads back as typed),
// then Noto CJK. Only 新細明體 when none of them is installed.
QStringList reportFamilies(const QStringList& installed);

// The report font: the faces above at `pt` points, in twips (pixel size pt * 20), with Latin
// text kept extractable from PDF files.
QFont reportFont(double pt, bool bold);

// How a text fits its box: the font size used, the distance from line to line (twips) and the
// lines drawn.
struct TextFit {
    double pt = 9;
    double pitch = 0;
    QStringList lines;
};

// Draws laid-out pages; the painter's units are twips from the paper's top left corner.
class ReportPainter {
public:
    void paint(QPainter& painter, const Page& page);

    // Labels wrap at characters and shrink until they fit their box. Numbers (amounts, sums, page
    // numbers) stay on one line and shrink until they fit. Other texts, titles among them, are never
    // cut short: they shrink on one line to 6 pt, then break evenly onto lines at the largest size
    // that fits the box.
    TextFit fit(const Placed& item);

    struct FitKey {
        QString text;
        int width, height, quarterPt;
        bool bold, label, number;
        bool operator==(const FitKey&) const = default;
    };

private:
    const QFont& font(double pt, bool bold);
    QHash<FitKey, TextFit> m_fits;
    QHash<int, QFont> m_fonts;
};

size_t qHash(const ReportPainter::FitKey& key, size_t seed = 0);

// Draws every page onto a printer or a PDF writer set up for the layout's paper; pages are
// scaled down uniformly where the device's paper is smaller. False when painting cannot start.
bool renderPages(QPagedPaintDevice& device, const QVector<Page>& pages, const PageGeometry& geometry);

}  // namespace reports
