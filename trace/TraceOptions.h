#pragma once
// The command line of the trace runner:
//   ventrik-trace [FILE.rom ...] [--state HEX] [--set NAME=BITS ...] [--steps N] [--until-halt]
//                 [--expect NAME=BITS ...] [--csv | --dump] [--explain [--lang ru|en]]
//   ventrik-trace --compare REF.rom FILE.rom [--state HEX] [--set NAME=BITS ...] [--steps N]
//                 [--until-halt] [--lang ru|en]
//   ventrik-trace --lab LAB FILE.rom ... [--case NAME ...] [--format FORMAT]
//   ventrik-trace --help | --version
// A file, a state record or both must be given. With --expect, or with more than one file,
// the runner grades the files instead of tracing one; with --lab it grades each file against
// the lab's cases; with --compare it runs FILE beside the reference program REF from the same
// start and finds the first step after which they differ. --explain tells each traced step in
// words, in the --lang language, as --compare tells the step that parts them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "MachineRegisters.h"
#include "MachineRun.h"
#include "TraceArgument.h"
#include "Unit11.h"

enum class TTraceAction { Run, Help, Version };
// Text, Csv and Dump are the runner's own; the others are what a course platform reads.
enum class TTraceOutput { Text, Csv, Dump, Gradescope, Vpl, CodeRunner };

struct TTraceOptions {
    TTraceAction Action = TTraceAction::Run;
    std::vector<std::string> RomNames;    // in the order given
    std::optional<TMachineState> State;   // the --state record
    std::vector<TRegisterValue> Sets;     // applied in the order given
    std::vector<TRegisterValue> Expects;  // checked and reported in the order given
    std::optional<std::uint64_t> Steps;   // the --steps value
    bool UntilHalt = false;
    TTraceOutput Output = TTraceOutput::Text;
    std::string LabName;                 // the --lab file; empty without it
    std::vector<std::string> CaseNames;  // the --case names, in the order given; empty: every case
    std::string CompareName;             // the --compare reference program; empty without it
    bool Explain = false;                // each step of a trace told in words
    std::optional<TLanguage> Language;   // the --lang language of the words; Russian without it

    TLanguage ExplainLanguage() const { return Language.value_or(TLanguage::Russian); }

    bool Compares() const { return !CompareName.empty(); }
    bool Grades() const { return !Expects.empty() || RomNames.size() > 1 || !LabName.empty(); }
    std::uint64_t StepLimit() const { return Steps.value_or(UntilHalt ? DefaultHaltLimit : DefaultSteps); }
    TRunLimit RunLimit() const { return {StepLimit(), UntilHalt}; }
};

// The options of the arguments after the program name; raises ETraceArgument.
TTraceOptions ParseTraceOptions(std::span<const char* const> args);
