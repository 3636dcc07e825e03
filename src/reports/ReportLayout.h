#pragma once

#include "ReportView.h"

#include <QLine>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// Report layouts as data: sections of controls placed in twips (1440 to the inch).
namespace reports {

enum class Kind { Label, Field, Sum, Line };
enum class Align { Left, Center };

struct Item {
    Kind kind = Kind::Label;
    QString key;    // "Label24", "Text1", "Function1"; found without regard to case
    QRect box;      // label, field or sum: within its section
    QLine line;     // rule: horizontal or vertical, within its section
    QString text;   // label caption; "%p" and "%P" print the page number and the page count
    QString field;  // column shown or summed, matched without regard to case
    double pt = 9;
    bool bold = false;
    Align align = Align::Left;
    bool title = false;  // the report's title, set by the caller: kept whole, clear of other texts
};

struct Band {
    int height = 0;
    QVector<Item> items;
};

struct Layout {
    QString name;
    QString caption;
    int width = 0;  // content width
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::array<Band, 5> bands;  // report header, page header, detail, page footer, report footer

    Band& band(int section) { return bands[static_cast<size_t>(section - 1)]; }
    const Band& band(int section) const { return bands[static_cast<size_t>(section - 1)]; }
    Item* find(int section, const QString& key);
    const Item* find(int section, const QString& key) const;
};

// A label's caption set before the report is laid out; false when the section has no such label.
bool setLabelCaption(Layout& layout, int section, const QString& key, const QString& caption);

// Every layout of the program, by name ("rspAllPayPrint", ...); nullptr for an unknown name.
const Layout* findLayout(const QString& name);
QStringList layoutNames();

// ---- building blocks for the layout tables ----

enum class HeadAlign { Default, Left, Center };

// One column of a ruled table: its borders, its heading label and its text box (or sum field).
struct Cell {
    int from = 0, to = 0;
    const char* headKey = nullptr;
    const char* heading = nullptr;
    const char* textKey = nullptr;  // nullptr: an empty cell
    const char* field = nullptr;
    HeadAlign headAlign = HeadAlign::Default;
    const char* sumKey = nullptr;  // sum field in the report footer
};

// Fonts and alignment of one table's headings, text boxes and sums.
struct CellStyle {
    double headPt = 9;
    bool headBold = false;
    Align headAlign = Align::Left;
    double textPt = 9;
    bool textBold = false;
    Align textAlign = Align::Left;
};

// An empty layout with its section heights (report header, page header, detail, page footer, report footer).
Layout makeLayout(const char* name, const char* caption, int width, QPageLayout::Orientation orientation,
                  std::array<int, 5> heights);

// Space left between a cell's rules and the text inside it: left and right, above and below.
constexpr int kCellPad = 30;
constexpr int kRowPad = 15;

Item label(const QString& key, const QString& text, int x, int y, int w, int h, double pt = 9, bool bold = false,
           Align align = Align::Left);
Item field(const QString& key, const QString& column, int x, int y, int w, int h, double pt = 9, bool bold = false,
           Align align = Align::Left);
Item sum(const QString& key, const QString& column, int x, int y, int w, int h, double pt = 9, bool bold = false,
         Align align = Align::Left);

void hRule(Band& band, int y, int x1, int x2);
// Vertical rules from yTop to yBottom at each border.
void vRules(Band& band, const QVector<int>& borders, int yTop, int yBottom);
// The borders of a table's cells (each cell's left edge and the last cell's right edge).
QVector<int> bordersOf(const QVector<Cell>& cells);

// Headings into `head` at headY (height headH), text boxes into `body` at textY (height textH).
void addCells(Band& head, int headY, int headH, Band& body, int textY, int textH, const QVector<Cell>& cells,
              const CellStyle& style);
// Sum fields of the cells that have one, into `footer` at y (height h).
void addSums(Band& footer, int y, int h, const QVector<Cell>& cells, double pt, bool bold, Align align);
// Page number as three labels "%p", "/", "%P" at y; the widths are the gaps between them.
void addPageNumber(Band& band, int y, const char* keyP, int xP, const char* keySlash, int xSlash, const char* keyN, int xN,
                   Align align);

// The layouts of each family.
QVector<Layout> wageLayouts();
QVector<Layout> detailLayouts();

}  // namespace reports
