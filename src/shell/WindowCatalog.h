#pragma once

namespace shell {

// Registers every window of the program (called once at start-up and by tests).
void registerAllWindows();

}  // namespace shell
