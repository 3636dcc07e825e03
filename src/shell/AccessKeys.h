#pragma once

class QMainWindow;
class QMdiArea;

namespace shell {

// While a working window is active in the main window, Alt with a letter of one of its shown
// buttons' access keys presses that button, ahead of the menu bar's titles; the letter of a
// disabled button does nothing. Every other letter, and every letter while no working window is
// active, stays the menu bar's. Installed once, for the life of the main window.
void installAccessKeys(QMainWindow* main, QMdiArea* area);

}  // namespace shell
