// The name functions: extension and base name, looking only at the last path component.
#include <cstddef>

#include "driver/names.h"
#include "program.h"

namespace {

// Position of the dot that starts the extension, or npos.
std::size_t ExtensionDot(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string_view::npos;
  return dot;
}

}  // namespace

std::string ExtensionOf(std::string_view name) {
  const std::size_t dot = ExtensionDot(name);
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot, ExtMax));
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension;
}

std::string BaseNameOf(std::string_view name) { return Cut(name.substr(0, ExtensionDot(name)), BackupNameMax); }
