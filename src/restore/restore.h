// Re-convert back: puts the backup in place of a converted file.
#pragma once

// Restores the backup of the source and ends the program; refuses with an error when it cannot.
[[noreturn]] void ReConvertBack();
