#include "support/AppFixture.h"

#include "app/OnDemandCombo.h"
#include "app/YearMonthPickers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <memory>

using app::OnDemandCombo;

// An employee-number combo as the working windows have it, over three employees.
class OnDemandComboTest : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        exec("insert into LYYgBase (YgId, Ygname) values ('A25100001','甲'), ('A25100002','乙'), ('A25100003','丙')");
        fresh();
    }
    void TearDown() override
    {
        combo.reset();
        AppFixture::TearDown();
    }
    void fresh()
    {
        combo = std::make_unique<OnDemandCombo>();
        app::setupPicker(combo.get());
        combo->resize(200, 26);
        combo->show();
        combo->bindOnDemand("select * from LYYgBase order by YgId", "YgId");
        QObject::connect(combo.get(), &QComboBox::editTextChanged, [this](const QString& t) { changes << t; });
    }

    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(combo.get(), &e);
    }
    void pressArrow()
    {
        QStyleOptionComboBox opt;
        opt.initFrom(combo.get());
        opt.editable = true;
        const QPoint at = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo.get()).center();
        QMouseEvent e(QEvent::MouseButtonPress, at, combo->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(combo.get(), &e);
    }
    void wheel()
    {
        const QPointF at(10, 10);
        QWheelEvent e(at, combo->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo.get(), &e);
    }

    std::unique_ptr<OnDemandCombo> combo;
    QStringList changes;
};

// Whatever needs the list fetches it first; the text stays as typed unless the step itself
// picks an item. Typing and setting the text fetch nothing.
TEST_F(OnDemandComboTest, TheListIsFetchedOnlyWhenSomethingNeedsIt)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        bool fetches;
        QString textAfter;
    };
    const QList<Case> cases = {
        {"typing", [&] { key(Qt::Key_A, Qt::NoModifier, "A"); }, false, "A2510A"},
        {"setting the text", [&] { combo->setEditText("A2510"); }, false, "A2510"},
        {"Home", [&] { key(Qt::Key_Home); }, false, "A2510"},
        {"showPopup", [&] { combo->showPopup(); }, true, "A2510"},
        {"mouse on the arrow", [&] { pressArrow(); }, true, "A2510"},
        {"F4", [&] { key(Qt::Key_F4); }, true, "A2510"},
        {"Alt+Down", [&] { key(Qt::Key_Down, Qt::AltModifier); }, true, "A2510"},
        {"Down", [&] { key(Qt::Key_Down); }, true, "A25100001"},
        {"PageDown", [&] { key(Qt::Key_PageDown); }, true, "A25100001"},
        {"wheel", [&] { wheel(); }, true, "A25100001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        combo->setEditText("A2510");
        changes.clear();
        c.act();
        combo->hidePopup();
        EXPECT_EQ(combo->listPending(), !c.fetches);
        EXPECT_EQ(combo->count(), c.fetches ? 3 : 0);
        EXPECT_EQ(combo->currentText(), c.textAfter);
        // binding itself fires no change; only a step that picks an item does
        EXPECT_EQ(changes.isEmpty(), c.textAfter == "A2510");
    }
}

TEST_F(OnDemandComboTest, AFailedFetchIsTriedAgainAndABindAgainFetchesAfresh)
{
    combo->bindOnDemand("select * from NoSuchTable", "YgId");
    combo->showPopup();
    EXPECT_TRUE(combo->listPending());
    EXPECT_EQ(combo->count(), 0);

    combo->bindOnDemand("select * from LYYgBase order by YgId", "YgId");
    EXPECT_TRUE(combo->fetchList());
    EXPECT_EQ(combo->count(), 3);
    exec("insert into LYYgBase (YgId) values ('A25100004')");
    EXPECT_TRUE(combo->fetchList());
    EXPECT_EQ(combo->count(), 3);  // fetched once until bound again

    combo->bindOnDemand("select * from LYYgBase order by YgId", "YgId");
    EXPECT_EQ(combo->count(), 3);
    combo->showPopup();
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(3), "A25100004");
}
