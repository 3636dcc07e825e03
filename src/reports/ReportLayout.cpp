/*
 * Builds and holds the program's report layouts as data. Helper functions turn table cell
 * descriptions into heading labels, text boxes, sum fields and rules in the right bands. Both
 * layout families are built once, on the first lookup, and their titles are then narrowed so they
 * stay clear of other texts. Lookups of layouts by name and of controls by key ignore case, and
 * the first match wins.
 */
#include "ReportLayout.h"

#include <QHash>
#include <algorithm>

namespace reports {

Item* Layout::find(int section, const QString& key)
{
    // Sections 1 to 5 map to bands[0] to bands[4]; any other number gives nullptr instead of
    // indexing past the array.
    if (section < 1 || section > 5) return nullptr;
    for (Item& it : band(section).items)
        if (it.kind != Kind::Line && it.key.compare(key, Qt::CaseInsensitive) == 0) return &it;
    return nullptr;
}

const Item* Layout::find(int section, const QString& key) const
{
    // The const overload reuses the non-const search and hands the result back only as const.
    return const_cast<Layout*>(this)->find(section, key);
}

bool setLabelCaption(Layout& layout, int section, const QString& key, const QString& caption)
{
    Item* it = layout.find(section, key);
    // A text box or sum with this key gives false, because a caption lives in text only for
    // labels.
    if (!it || it->kind != Kind::Label) return false;
    it->text = caption;
    return true;
}

namespace {

constexpr int kTitleGap = 90;  // between a title and the text beside it: a 9 pt digit

// Narrows each title about its centre until it is clear of every other text of its band (the
// page number beside it): a long title then shrinks in the room left rather than run over them.
void clearTitles(Layout& layout)
{
    for (Band& band : layout.bands)
        for (Item& title : band.items) {
            if (!title.title) continue;
            const int centre = title.box.left() + title.box.width() / 2;
            int half = title.box.width() / 2;
            for (const Item& other : std::as_const(band.items)) {
                if (&other == &title || other.kind == Kind::Line) continue;
                const QRect o = other.box;
                // Only texts that overlap the title vertically limit it; texts straddling the
                // centre hit neither branch.
                if (o.top() >= title.box.top() + title.box.height() || o.top() + o.height() <= title.box.top()) continue;
                // Example: a title at 1000..5000 has centre 3000 and half 2000; a page number at
                // left 4500 gives half = min(2000, 4500 - 90 - 3000) = 1410, so the box becomes
                // 1590..4410.
                if (o.left() >= centre) half = std::min(half, o.left() - kTitleGap - centre);
                else if (o.left() + o.width() <= centre) half = std::min(half, centre - (o.left() + o.width()) - kTitleGap);
            }
            title.box = QRect(centre - half, title.box.top(), 2 * half, title.box.height());
        }
}

const QVector<Layout>& allLayouts()
{
    // The static is initialised once, so the pointers findLayout returns stay valid for the rest
    // of the program.
    static const QVector<Layout> all = [] {
        QVector<Layout> layouts = wageLayouts() + detailLayouts();
        for (Layout& l : layouts) clearTitles(l);
        return layouts;
    }();
    return all;
}

}  // namespace

const Layout* findLayout(const QString& name)
{
    for (const Layout& l : allLayouts())
        if (l.name.compare(name, Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

QStringList layoutNames()
{
    QStringList names;
    for (const Layout& l : allLayouts()) names << l.name;
    return names;
}

Layout makeLayout(const char* name, const char* caption, int width, QPageLayout::Orientation orientation,
                  std::array<int, 5> heights)
{
    Layout l;
    l.name = QString::fromUtf8(name);
    l.caption = QString::fromUtf8(caption);
    l.width = width;
    l.orientation = orientation;
    // heights[i] goes to band i, in the order report header, page header, detail, page footer,
    // report footer.
    for (size_t i = 0; i < heights.size(); ++i) l.bands[i].height = heights[i];
    return l;
}

// A label (text is its caption), text box or sum field (text is its column).
static Item boxItem(Kind kind, const QString& key, const QString& text, int x, int y, int w, int h, double pt, bool bold,
                    Align align)
{
    Item it;
    it.kind = kind;
    it.key = key;
    (kind == Kind::Label ? it.text : it.field) = text;
    it.box = QRect(x, y, w, h);
    it.pt = pt;
    it.bold = bold;
    it.align = align;
    return it;
}

Item label(const QString& key, const QString& text, int x, int y, int w, int h, double pt, bool bold, Align align)
{
    return boxItem(Kind::Label, key, text, x, y, w, h, pt, bold, align);
}

Item field(const QString& key, const QString& column, int x, int y, int w, int h, double pt, bool bold, Align align)
{
    return boxItem(Kind::Field, key, column, x, y, w, h, pt, bold, align);
}

Item sum(const QString& key, const QString& column, int x, int y, int w, int h, double pt, bool bold, Align align)
{
    return boxItem(Kind::Sum, key, column, x, y, w, h, pt, bold, align);
}

void hRule(Band& band, int y, int x1, int x2)
{
    Item it;
    it.kind = Kind::Line;
    it.line = QLine(x1, y, x2, y);
    band.items << it;
}

void vRules(Band& band, const QVector<int>& borders, int yTop, int yBottom)
{
    for (int x : borders) {
        Item it;
        it.kind = Kind::Line;
        it.line = QLine(x, yTop, x, yBottom);
        band.items << it;
    }
}

QVector<int> bordersOf(const QVector<Cell>& cells)
{
    QVector<int> b;
    for (const Cell& c : cells) b << c.from;
    // n cells give n + 1 borders, and an empty list gives none. Example: cells 0..1000 and
    // 1000..2500 give 0, 1000, 2500.
    if (!cells.isEmpty()) b << cells.last().to;
    return b;
}

static int innerX(const Cell& c) { return c.from + kCellPad; }
// Example: a cell 1000..2500 gives x 1030 and width 1440; a cell narrower than 60 gets width 0.
static int innerW(const Cell& c) { return std::max(0, c.to - c.from - 2 * kCellPad); }

void addCells(Band& head, int headY, int headH, Band& body, int textY, int textH, const QVector<Cell>& cells,
              const CellStyle& style)
{
    for (const Cell& c : cells) {
        if (c.headKey) {
            // Default takes the table's style; otherwise the cell's own choice wins.
            const Align a = c.headAlign == HeadAlign::Default ? style.headAlign
                            : c.headAlign == HeadAlign::Left  ? Align::Left
                                                              : Align::Center;
            head.items << label(QString::fromUtf8(c.headKey), QString::fromUtf8(c.heading), innerX(c), headY, innerW(c), headH,
                                style.headPt, style.headBold, a);
        }
        // A cell without textKey still gets its heading, but no text box.
        if (c.textKey)
            body.items << field(QString::fromUtf8(c.textKey), QString::fromUtf8(c.field), innerX(c), textY, innerW(c), textH,
                                style.textPt, style.textBold, style.textAlign);
    }
}

void addSums(Band& footer, int y, int h, const QVector<Cell>& cells, double pt, bool bold, Align align)
{
    // The sum adds the cell's own field column, placed within the cell's padding like its text
    // box.
    for (const Cell& c : cells)
        if (c.sumKey)
            footer.items << sum(QString::fromUtf8(c.sumKey), QString::fromUtf8(c.field), innerX(c), y, innerW(c), h, pt, bold,
                                align);
}

void addPageNumber(Band& band, int y, const char* keyP, int xP, const char* keySlash, int xSlash, const char* keyN, int xN,
                   Align align)
{
    const int h = 250;
    // The "%P" label reuses the first gap as its width. Example: xP 9000, xSlash 9300, xN 9400
    // give widths 300, 100 and 300.
    band.items << label(QString::fromUtf8(keyP), QStringLiteral("%p"), xP, y, xSlash - xP, h, 9, false, align)
               << label(QString::fromUtf8(keySlash), QStringLiteral("/"), xSlash, y, xN - xSlash, h, 9, false, align)
               << label(QString::fromUtf8(keyN), QStringLiteral("%P"), xN, y, xSlash - xP, h, 9, false, align);
}

}  // namespace reports
