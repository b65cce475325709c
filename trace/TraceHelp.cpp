#include "TraceHelp.h"

#include <string>

#include "MachineRegisters.h"
#include "TraceOptions.h"

namespace {

constexpr const char* HelpOptions = R"(       ventrik-trace --compare REF.rom FILE.rom [--state HEX] [--set NAME=BITS ...] [--steps N]
                     [--until-halt] [--lang ru|en]
       ventrik-trace --lab LAB FILE.rom ... [--case NAME ...] [--format FORMAT]
       ventrik-trace --help | --version

Runs microprograms on the machine engine without the window.

Each FILE.rom is loaded as the window's Open loads it: the machine is cleared, then the file's
first 128 bytes become program memory (it is opened for reading alone).

  --state HEX        start from a whole 155-byte machine record, 310 hex digits, instead of a
                     cleared machine; a file given as well supplies its program memory
  --set NAME=BITS    then set one register (repeatable)
  --steps N          run N steps (default 16); with --until-halt the step limit (default 10000)
  --until-halt       stop after the first step that leaves the whole machine record unchanged
  --expect NAME=BITS after the run the register must hold that value (repeatable)
  --csv              CSV with a header row instead of text
  --dump             only the final record, as 310 hex digits
  --explain          tell each step in words, as the bench's status line does: at the end of
                     its line, or in the CSV column "explanation"
  --lang LANG        the language of --explain and --compare: ru (the default) or en
  --compare REF      run FILE beside the reference program REF from the same start and print
                     the first step after which they differ
  --lab LAB          grade each file against the cases of the lab file LAB
  --case NAME        grade only the lab's case NAME (repeatable)
  --format FORMAT    text (the default), csv (as --csv); with --lab and one file also
                     gradescope (results.json), vpl (Moodle VPL's comment and grade lines)
                     or coderunner (CodeRunner's template grader JSON)
  --help, --version  this text; the version

NAME is )";

constexpr const char* HelpBits = R"(.
BITS are one to four binary digits, most significant first, as the window shows them; the
value must fit: SP 0..3, a flag 0 or 1.

With one file and no --expect, each step prints its number, the address of the executed word,
its decode line, then the registers, flags and stack, and the registers RON the step changed;
with --explain also what the step did: the result and where it went, the flags and whether
they reached StReg, the condition tested, the stack and the next word.

With --expect, or with more than one file, each file runs on its own from the same start and
is graded: one line per file with pass, or FAIL and each failed expectation as
NAME=got (expected want), then the steps run and whether the machine halted; an unreadable
file gets its I/O message instead. With --csv: file, result (pass, fail, error), steps,
halted, error, and one column per expected register with the value it held. Each line is
written as soon as its file is graded, so a run that is stopped keeps the lines it finished.

File names are written as valid UTF-8; any other byte, a control character below 0x20, 0x7F
and the backslash as \xNN; a C1 control, a line or paragraph separator and a format character
(a bidirectional override or isolate, a zero-width character) as \u{N}, N its hex code. A CSV
cell that would start with =, +, - or @ starts with an apostrophe, so that a spreadsheet does
not read it as a formula.

With --compare, both programs start from the same machine (cleared, or the --state record,
then the --set values), each with its own program memory, and run step by step together;
until halt, until both have halted. Where they part it prints the step, each register and
flag that then differs with its value in each run, and that step of each run in words:

  $ ventrik-trace --compare ref.rom lab/boris.rom --set RON1=0011 --set RON2=0010 \
      --until-halt --lang en
  lab/boris.rom: parts from ref.rom at step 4
    field   ref.rom  lab/boris.rom
    RON3    0011     0100
    VS1Out  0011     0100
    ref.rom        Word 3: RON(3) = RON(1) + RON(3) + 0 = 0011; ...
    lab/boris.rom  Word 3: RON(3) = RON(1) + RON(3) + 1 = 0100; ...

or, when they never part, "FILE: same as REF  N steps  halted" (or "not halted").
Program memory is not compared: the programs differ by design and a step never writes it.

A lab file (UTF-8 text; "#" starts a comment) holds a title line, then its cases:

  title Multiplication
  case 3 x 2
    set RON1=0011 RON2=0010     # registers set before the run
    until-halt                  # or steps N (16 when not given; with until-halt the limit)
    expect RON3=0110            # registers and flags the run must leave
    points 2                    # what the case is worth (1 when not given)
    hidden                      # students see no expected value of the case

With --lab each file gets one line per case, pass or FAIL with each failed expectation, the
points, the steps and whether the machine halted, then its score; a hidden case shows no
expected value. A lab file that is no lab is reported as LAB:LINE:COLUMN: why.

Exit status: 0 every file passed (--compare: the runs stayed alike), 1 a file failed an
expectation (--compare: the runs parted), 2 a file could not be read, the output could not be
written (also when its reader closed the pipe), or the arguments are wrong (one line on stderr).

Grading a folder of programs that multiply RON1 by RON2 into RON3 and halt:

  $ ventrik-trace lab/*.rom --set RON1=0011 --set RON2=0010 --until-halt --expect RON3=0110
  lab/anna.rom: pass  11 steps  halted
  lab/boris.rom: FAIL  RON3=1000 (expected 0110)  11 steps  halted
  lab/vera.rom: FAIL  RON3=0000 (expected 0110)  10000 steps  not halted
  lab/gleb.rom: Read beyond end of file
)";

// The names --set and --expect take, from the engine's table: RON and the stack by their first
// and last names, then the one-byte registers, then the flags.
std::string RegisterNames()
{
    const auto name = [](TRegisterId id) { return std::string(MachineRegister(id).Name); };
    std::string names = name(RONRegister(0)) + ".." + name(RONRegister(RONCount - 1)) + ", " + name(StackRegister(0))
                        + ".." + name(StackRegister(StackSlots - 1));
    for (std::size_t id = static_cast<std::size_t>(TRegisterId::RQ); id < RegisterCount; ++id)
        names += (id == static_cast<std::size_t>(TRegisterId::Z) ? ",\nor a flag " : ", ")
                 + std::string(MachineRegisters[id].Name);
    return names;
}

}  // namespace

void WriteHelp(std::ostream& out) { out << TraceUsage << '\n' << HelpOptions << RegisterNames() << HelpBits; }

void WriteVersion(std::ostream& out) { out << "ventrik-trace " << VENTRIK_VERSION << '\n'; }
