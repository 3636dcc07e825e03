#include "support/AppFixture.h"

#include "app/OnDemandCombo.h"
#include "app/YearMonthPickers.h"

#include <QWheelEvent>

class OnDemandComboTest : public testing_support::AppFixture {};

// Whatever needs the list fetches it first, typing does not; the text stays unless the step picks an item.
TEST_F(OnDemandComboTest, FetchesItsListOnlyWhenNeeded)
{
    exec("insert into LYYgBase (YgId) values ('A25100001'), ('A25100002'), ('A25100003')");
    app::OnDemandCombo* c = nullptr;
    const auto send = [&c](QEvent&& e) { QApplication::sendEvent(c, &e); };
    const auto key = [&](int k, const QString& t = {}) { send(QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier, t)); };
    const auto wheel = [&] { send(QWheelEvent({9, 9}, c->mapToGlobal(QPoint(9, 9)), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false)); };
    const QList<std::tuple<const char*, std::function<void()>, bool, QString>> cases = {
        {"typing", [&] { key(Qt::Key_A, "A"); }, false, "A2510A"},
        {"F4", [&] { key(Qt::Key_F4); }, true, "A2510"},
        {"Down", [&] { key(Qt::Key_Down); }, true, "A25100001"},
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
        act();
        c->hidePopup();
        EXPECT_EQ(c->count(), fetches ? 3 : 0);
        EXPECT_EQ(c->currentText(), textAfter);
    }

    // under another program's lock, steps through the list wait once and tell once; the popup, a command, tells again
    app::OnDemandCombo combo;
    c = &combo;
    c->bindOnDemand("select * from LYYgBase order by YgId", "YgId");
    EXPECT_EQ(toldWhileLocked([&] { key(Qt::Key_Down), key(Qt::Key_Down), wheel(), c->showPopup(), c->hidePopup(); }, 300, 3),
              QStringList(2, kLocked));
    key(Qt::Key_Down);
    EXPECT_EQ(c->count(), 3);
}
