#include "support/AppFixture.h"

#include "app/OnDemandCombo.h"
#include "app/YearMonthPickers.h"

#include <QStyleOptionComboBox>
#include <QWheelEvent>

class OnDemandComboTest : public testing_support::AppFixture {};

// Whatever needs the list fetches it first; typing and setting the text do not. The
// text stays as it was unless the step itself picks an item.
TEST_F(OnDemandComboTest, FetchesItsListOnlyWhenNeeded)
{
    exec("insert into LYYgBase (YgId) values ('A25100001'), ('A25100002'), ('A25100003')");
    app::OnDemandCombo* c = nullptr;
    const auto send = [&c](QEvent&& e) { QApplication::sendEvent(c, &e); };
    const auto key = [&](int k, Qt::KeyboardModifiers m = {}, const QString& t = {}) { send(QKeyEvent(QEvent::KeyPress, k, m, t)); };
    const auto arrow = [&] {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = true;
        const QPoint at = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c).center();
        send(QMouseEvent(QEvent::MouseButtonPress, at, c->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {}));
    };
    const auto wheel = [&] { send(QWheelEvent({9, 9}, c->mapToGlobal(QPoint(9, 9)), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false)); };
    const QList<std::tuple<const char*, std::function<void()>, bool, QString>> cases = {
        {"typing", [&] { key(Qt::Key_A, {}, "A"); }, false, "A2510A"},
        {"setting the text", [&] { c->setEditText("A2510"); }, false, "A2510"},
        {"Home", [&] { key(Qt::Key_Home); }, false, "A2510"},
        {"showPopup", [&] { c->showPopup(); }, true, "A2510"},
        {"mouse on the arrow", arrow, true, "A2510"},
        {"F4", [&] { key(Qt::Key_F4); }, true, "A2510"},
        {"Alt+Down", [&] { key(Qt::Key_Down, Qt::AltModifier); }, true, "A2510"},
        {"Down", [&] { key(Qt::Key_Down); }, true, "A25100001"},
        {"PageDown", [&] { key(Qt::Key_PageDown); }, true, "A25100001"},
        {"wheel", wheel, true, "A25100001"},
    };
    for (const auto& [what, act, fetches, textAfter] : cases) {
        SCOPED_TRACE(what);
        app::OnDemandCombo combo;
        c = &combo;
        app::setupPicker(c);
        c->resize(200, 26);
        c->show();
        c->bindOnDemand("select * from LYYgBase order by YgId", "YgId");
        c->setEditText("A2510");
        QStringList changes;
        QObject::connect(c, &QComboBox::editTextChanged, [&changes](const QString& t) { changes << t; });
        act();
        c->hidePopup();
        EXPECT_EQ(c->count(), fetches ? 3 : 0);
        EXPECT_EQ(c->currentText(), textAfter);
        EXPECT_EQ(changes.isEmpty(), textAfter == "A2510");  // binding itself fires no change
    }
}
