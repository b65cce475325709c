#pragma once
// The lab file: a lab's title and its cases, each a run of the student's program with registers
// set before it and registers and flags expected after it, its points and whether students see
// its expected values. UTF-8 text, one statement a line, a keyword first:
//
//   # a comment runs from "#" to the end of the line
//   title Multiplication by shift and add      once, before the first case
//   case 3 x 5                                 starts a case; the name is the rest of the line
//     set RON1=0011 RON2=0101                  registers set after the program is loaded
//     steps 40                                 steps to run (16 when not given)
//     until-halt                               run until halt; steps is then the limit (10000)
//     expect RON3=1111 Z=1                     registers and flags the run must leave
//     points 2                                 what the case is worth (1 when not given)
//     hidden                                   students see no expected value of the case
//
// Register names and values are those of the trace runner's --set and --expect: the names of
// MachineRegisters.h, one to four binary digits that fit the register. Each register at most
// once in a case's sets and once in its expectations; each case needs an expectation, a name
// no other case has, and each of steps, until-halt, points and hidden at most once.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "MachineRegisters.h"
#include "MachineRun.h"

inline constexpr std::uint64_t MaxLabSteps = 1000000;  // a case ends within a second, also in a page
inline constexpr unsigned MaxLabPoints = 1000;

struct TLabCase {
    std::string Name;
    std::vector<TRegisterValue> Sets;     // in the order given
    std::vector<TRegisterValue> Expects;  // checked and reported in the order given
    TRunLimit Run;
    unsigned Points = 1;
    bool Hidden = false;
};

struct TLab {
    std::string Title;
    std::vector<TLabCase> Cases;  // in the order given, at least one

    unsigned MaxScore() const;
};

// A lab text that cannot be read: where, and why. what() is "LINE:COLUMN: message", so that a
// file's name and a colon before it give the usual "FILE:LINE:COLUMN: message". Lines and
// columns count from 1; a column counts characters.
class ELabError : public std::runtime_error {
public:
    ELabError(int line, int column, const std::string& message);
    int Line;
    int Column;
    std::string Message;
};

// The lab of a lab file's text; raises ELabError.
TLab ParseLab(std::string_view text);

// The lab of the file `name`; raises EInOutError when the file cannot be read, ELabError when
// its text is not a lab.
TLab ReadLabFile(const std::string& name);
