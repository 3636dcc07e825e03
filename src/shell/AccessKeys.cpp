#include "AccessKeys.h"

#include "app/ChildWindow.h"
#include "app/DateBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

using namespace app;
namespace {

class AccessKeys : public QObject {
public:
    AccessKeys(QMainWindow* main, QMdiArea* area) : QObject(main), m_main(main), m_area(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_main) return false;
        bool owned = false;
        QAbstractButton* button = ownButton(key->key(), &owned);
        if (!owned) return false;
        if (type == QEvent::ShortcutOverride) key->accept();  // the key comes back as a key press
        else if (button && finishTyping()) button->click();  // not while a date typed is told
        return true;
    }

private:
    // The active working window's enabled button of that access key; owned tells whether the
    // window shows a button of it at all.
    QAbstractButton* ownButton(int key, bool* owned) const
    {
        const QMdiSubWindow* sub = m_area->activeSubWindow();
        auto* child = sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
        if (!child || !child->isVisible()) return nullptr;
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
        for (QAbstractButton* b : child->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(child) || QKeySequence::mnemonic(b->text()) != pressed) continue;
            *owned = true;
            if (b->isEnabled()) return b;
        }
        return nullptr;
    }

    QMainWindow* m_main;
    QMdiArea* m_area;
};

}  // namespace

void installAccessKeys(QMainWindow* main, QMdiArea* area)
{
    qApp->installEventFilter(new AccessKeys(main, area));
}

}  // namespace shell
