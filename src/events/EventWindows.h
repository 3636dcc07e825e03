#pragma once

namespace events {

void registerEventWindows();

}  // namespace events
