// Windows names: UTF-8 inside the program, UTF-16 in every Windows call.
#pragma once

#include <string>

namespace platform {

std::wstring Wide(const std::string& text);
std::string Utf8(const wchar_t* wide);

}  // namespace platform
