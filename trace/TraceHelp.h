#pragma once
// The texts of --help and --version.

#include <ostream>

// The usage line, the options and an example of grading a folder.
void WriteHelp(std::ostream& out);

// "ventrik-trace" and the project's version.
void WriteVersion(std::ostream& out);
