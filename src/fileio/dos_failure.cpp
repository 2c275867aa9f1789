// The one-line messages of the DOS error codes.
#include "fileio/fileio.h"
#include "program.h"

// Prints a one-line message for a DOS error code and ends the program with ExitFailure. Codes 1 to
// 6 and 12 have their own text; any other code prints "Error No: " followed by Padded(code, 3).
void DosFailure(int code) {
  switch (code) {
    case 1: EndWithLine("Invalid PC DOS function number.", ExitFailure);
    case 2: EndWithLine("File not found.", ExitFailure);
    case 3: EndWithLine("Path not found.", ExitFailure);
    case 4: EndWithLine("Too many open files.", ExitFailure);
    case 5: EndWithLine("Access denied.", ExitFailure);
    case 6: EndWithLine("Incorect nid", ExitFailure);
    case 12: EndWithLine("Bad access code.", ExitFailure);
    default: EndWithLine("Error No: " + Padded(code, 3), ExitFailure);
  }
}
