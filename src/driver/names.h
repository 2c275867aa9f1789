// The name functions of the command line, shared with the restore.
#pragma once

#include <string>
#include <string_view>

// The last dot of the name's last component and up to three characters after
// it, upper-cased; empty when that component has no dot.
std::string ExtensionOf(std::string_view name);
// The name up to the last dot of its last component; the whole name without one.
std::string BaseNameOf(std::string_view name);
