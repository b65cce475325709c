#pragma once
// The comparison of a run with a reference program's, as text. File names are written as
// PrintableText gives them, values as the trace writes them (binary field texts, flags single
// digits), the steps in words in UTF-8.
//
// Alike:  "FILE: same as REF  11 steps  halted" (or "not halted": whether the last step left
//         both machines as they were).
// Parted: "FILE: parts from REF at step 7", a table of every register and flag that differs
//         after that step with its value in each run, then the step of each run told in words:
//           field   REF   FILE
//           RON3    0110  1000
//           REF   Word 5: ...
//           FILE  Word 5: ...

#include <ostream>
#include <string_view>

#include "Catalogue.h"
#include "RunComparison.h"

void WriteComparison(std::ostream& out, std::string_view referenceName, std::string_view candidateName,
                     const TRunComparison& comparison, TLanguage language);
