#pragma once

namespace codetables {

// Makes the company-name and code-table windows known by their names.
void registerCodeTableWindows();

}  // namespace codetables
