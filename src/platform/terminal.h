// Whether the standard error stream is a terminal, for progress shown only to a person.
#pragma once

namespace platform {

bool ErrorIsTerminal();

}  // namespace platform
