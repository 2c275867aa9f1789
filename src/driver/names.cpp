// The name functions: extension and base name, looking only at the last path component.
#include <cstddef>

#include "driver/names.h"

namespace {

// Position of the dot that starts the extension, or npos.
std::size_t ExtensionDot(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string_view::npos;
  return dot;
}

// A byte that continues a UTF-8 character.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// Names are UTF-8 inside the program, so a character is a byte with up to three
// continuation bytes after it: the extension never ends inside a character.
std::string ExtensionOf(std::string_view name) {
  const std::size_t dot = ExtensionDot(name);
  if (dot == std::string_view::npos) return {};
  std::size_t end = dot + 1;
  for (int characters = 0; characters < 3 && end < name.size(); ++characters) {
    const std::size_t start = end++;
    while (end < name.size() && end - start < 4 && Continues(name[end])) ++end;
  }
  std::string extension(name.substr(dot, end - dot));
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension;
}

std::string BaseNameOf(std::string_view name) { return std::string(name.substr(0, ExtensionDot(name))); }
