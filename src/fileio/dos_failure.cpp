// The one-line messages of the DOS error codes.
#include "fileio/fileio.h"
#include "program.h"

void DosFailure(int code) {
  switch (code) {
    case 1: PrintLine("Invalid PC DOS function number."); break;
    case 2: PrintLine("File not found."); break;
    case 3: PrintLine("Path not found."); break;
    case 4: PrintLine("Too many open files."); break;
    case 5: PrintLine("Access denied."); break;
    case 6: PrintLine("Incorect nid"); break;
    case 12: PrintLine("Bad access code."); break;
    default: PrintLine("Error No: " + Padded(code, 3)); break;
  }
  EndProgram(ExitFailure);
}
