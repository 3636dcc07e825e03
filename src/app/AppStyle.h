#pragma once

#include <QProxyStyle>

namespace app {

// The program's look over the platform's style: a read-only box (a line edit, or the edit field
// of a combo) is drawn on the window's colour, as a disabled one is, so that it reads as locked;
// a maximised working window keeps its own title bar inside the work area.
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Gives the application the program's look (once; the application owns the style).
void installAppStyle();

}  // namespace app
