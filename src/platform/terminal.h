// Whether relso-scan's standard error is a terminal, for its progress bar.
#pragma once

namespace platform {

bool ErrorIsTerminal();

}  // namespace platform
