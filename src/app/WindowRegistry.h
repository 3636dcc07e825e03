#pragma once

#include <QString>
#include <functional>

namespace app {

class ChildWindow;

// Child windows by name; each subsystem registers the windows it provides.
using WindowFactory = std::function<ChildWindow*()>;
void registerWindow(const QString& name, WindowFactory factory);
ChildWindow* createWindow(const QString& name);  // nullptr when no such window is registered
bool isWindowRegistered(const QString& name);

}  // namespace app
