/*
 * Keeps window factories in one hash keyed by name; registering a name again replaces its factory,
 * and createWindow calls the factory anew on each call.
 */
#include "WindowRegistry.h"

#include "ChildWindow.h"

#include <QHash>

namespace app {
namespace {

QHash<QString, WindowFactory>& factories()
{
    static QHash<QString, WindowFactory> f;
    return f;
}

}  // namespace

void registerWindow(const QString& name, WindowFactory factory)
{
    factories().insert(name, std::move(factory));
}

ChildWindow* createWindow(const QString& name)
{
    const auto it = factories().constFind(name);
    return it == factories().constEnd() ? nullptr : (*it)();
}

bool isWindowRegistered(const QString& name)
{
    return factories().contains(name);
}

}  // namespace app
