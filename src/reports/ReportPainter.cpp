#include "ReportPainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace reports {
namespace {

constexpr double kMinPt = 6;     // the smallest legible size
constexpr double kFloorPt = 3;   // a text goes below kMinPt only when broken lines still do not fit
constexpr double kLeastPt = 1;   // an amount shrinks this far rather than break
constexpr double kLineAdvance = 1.15;  // line spacing of wrapped labels, times the font size
constexpr double kTightAdvance = 1.1;  // the least line spacing of a text box broken onto lines
constexpr int kRuleWidth = 15;         // one screen pixel

const QStringList& families()
{
    static const QStringList installed = reportFamilies(QFontDatabase::families());
    return installed;
}

double twips(double pt) { return pt * 20; }

// Breaks a text into lines no wider than `width`, at any character.
QStringList wrap(const QString& text, const QFontMetricsF& fm, double width)
{
    QStringList lines;
    QString line;
    double w = 0;
    for (QChar ch : text) {
        const double cw = fm.horizontalAdvance(ch);
        if (!line.isEmpty() && w + cw > width) {
            lines << line;
            line.clear();
            w = 0;
        }
        line += ch;
        w += cw;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

// As wrap(), with the characters spread evenly over the same number of lines.
QStringList wrapEvenly(const QString& text, const QFontMetricsF& fm, double width)
{
    const QStringList greedy = wrap(text, fm, width);
    if (greedy.size() < 2) return greedy;
    const double step = fm.height() / 8;
    for (double limit = fm.horizontalAdvance(text) / greedy.size(); limit < width; limit += step) {
        const QStringList even = wrap(text, fm, limit);
        if (even.size() <= greedy.size()) return even;
    }
    return greedy;
}

}  // namespace

size_t qHash(const ReportPainter::FitKey& k, size_t seed)
{
    return qHashMulti(seed, k.text, k.width, k.height, k.quarterPt, k.bold, k.label, k.number);
}

QStringList reportFamilies(const QStringList& installed)
{
    static const QStringList faces = {QStringLiteral("新細明體"), QStringLiteral("PMingLiU"), QStringLiteral("AR PL UMing TW"),
                                      QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC")};
    QStringList found;
    for (const QString& face : faces)
        if (installed.contains(face, Qt::CaseInsensitive)) found << face;
    if (found.isEmpty()) found << faces.first();
    return found;
}

QFont reportFont(double pt, bool bold)
{
    QFont f;
    f.setFamilies(families());
    f.setPixelSize(qRound(twips(pt)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const QFont& ReportPainter::font(double pt, bool bold)
{
    const int key = qRound(pt * 4) * 2 + (bold ? 1 : 0);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) it = m_fonts.insert(key, reportFont(pt, bold));
    return *it;
}

TextFit ReportPainter::fit(const Placed& item)
{
    const bool label = item.kind == Kind::Label && !item.number && !item.title;
    const FitKey cacheKey{item.text, item.box.width(), item.box.height(), qRound(item.pt * 4), item.bold, label, item.number};
    const auto cached = m_fits.constFind(cacheKey);
    if (cached != m_fits.constEnd()) return *cached;

    TextFit result;
    const double width = item.box.width(), height = item.box.height();
    const auto fitsOneLine = [&](double pt) {
        const QFontMetricsF fm(font(pt, item.bold));
        result = TextFit{pt, std::min(twips(pt) * kLineAdvance, height), QStringList{item.text}};
        return fm.horizontalAdvance(item.text) <= width;
    };
    if (item.number) {
        // One line, as small as it takes: a number broken over lines reads as two.
        for (double pt = item.pt; !fitsOneLine(pt) && pt - 0.5 >= kLeastPt; pt -= 0.5) {}
    } else if (!label) {
        // One line down to the smallest legible size; then broken evenly at characters into lines
        // at the largest size they fit. Never cut short.
        const auto fitsLines = [&](double pt) {
            const QFontMetricsF fm(font(pt, item.bold));
            const QStringList lines = wrapEvenly(item.text, fm, width);
            const auto n = lines.size();
            result = TextFit{pt, std::min(twips(pt) * kLineAdvance, height / n), lines};
            return n * twips(pt) * kTightAdvance <= height
                   && std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return fm.horizontalAdvance(l) <= width; });
        };
        bool done = false;
        for (double pt = item.pt; !done; pt -= 0.5) {
            done = fitsOneLine(std::max(pt, kMinPt));  // 6 pt itself tried from any size
            if (pt <= kMinPt) break;
        }
        for (double pt = item.pt; !done; pt -= 0.5) done = fitsLines(pt) || pt - 0.5 < kFloorPt;
    } else {
        for (double pt = item.pt;; pt -= 0.5) {
            const QFontMetricsF fm(font(pt, item.bold));
            result = TextFit{pt, twips(pt) * kLineAdvance, wrapEvenly(item.text, fm, width)};
            const double block = twips(pt) * (1 + kLineAdvance * (result.lines.size() - 1));
            if (block <= height || pt - 0.5 < kMinPt) break;
        }
    }
    m_fits.insert(cacheKey, result);
    return result;
}

void ReportPainter::paint(QPainter& painter, const Page& page)
{
    painter.setPen(QPen(Qt::black, kRuleWidth));
    for (const Placed& p : page.items) {
        if (p.kind == Kind::Line) {
            painter.drawLine(p.line);
            continue;
        }
        if (p.text.isEmpty()) continue;
        const TextFit f = fit(p);
        painter.setFont(font(f.pt, p.bold));
        double top = p.box.y() + (p.box.height() - f.pitch * f.lines.size()) / 2;
        const int flags = Qt::AlignVCenter | Qt::TextDontClip | (p.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft);
        for (const QString& line : f.lines) {
            painter.drawText(QRectF(p.box.x(), top, p.box.width(), f.pitch), flags, line);
            top += f.pitch;
        }
    }
}

bool renderPages(QPagedPaintDevice& device, const QVector<Page>& pages, const PageGeometry& geometry)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Device pixels per twip, and a uniform reduction where the paper is smaller than laid out.
    const double perTwip = device.logicalDpiX() / 1440.0;
    double fitScale = std::min({1.0, device.width() / (geometry.paperWidth * perTwip),
                                device.height() / (geometry.paperHeight * perTwip)});
    if (fitScale > 0.98) fitScale = 1;  // rounding of the paper size
    ReportPainter rp;
    bool first = true;
    for (const Page& page : pages) {
        if (!first) device.newPage();
        first = false;
        painter.resetTransform();
        painter.scale(perTwip * fitScale, perTwip * fitScale);
        rp.paint(painter, page);
    }
    return painter.end();
}

}  // namespace reports
