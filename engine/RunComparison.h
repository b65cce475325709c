#pragma once
// Two runs side by side: a reference program and a candidate run from the same machine, step by
// step, up to the first step after which their records differ. An instructor's program against a
// student's, in the trace runner and beside the bench.
//
// The records are compared by their registers and flags (MachineRegisters.h), each cut to its
// width as the bench shows it (a step reads them so cut, so bits beyond a width never part two
// runs); program memory is left out, since the two programs differ by design and a step never
// writes it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "MachineRegisters.h"
#include "MachineRun.h"
#include "Unit11.h"

// One register or flag that holds different values in the two records.
struct TFieldDifference {
    const TMachineRegister* Register;
    Byte Reference;  // its value, cut to its width, in each record
    Byte Candidate;
};

// Every register and flag that differs, in the order of MachineRegisters.
struct TFieldDifferences {
    std::array<TFieldDifference, RegisterCount> Fields;
    std::size_t Count;
};

TFieldDifferences DifferingFields(const TMachineState& reference, const TMachineState& candidate);

inline std::span<const TFieldDifference> Fields(const TFieldDifferences& differences)
{
    return {differences.Fields.data(), differences.Count};
}

// The first step after which the two runs differ.
struct TRunDifference {
    std::uint64_t Step;             // 1 = the first step of the run
    TMachineState ReferenceBefore;  // the records before that step, alike but for program memory
    TMachineState CandidateBefore;
    TMachineState ReferenceAfter;  // and after it
    TMachineState CandidateAfter;
};

struct TRunComparison {
    std::uint64_t Steps;                       // the steps run, up to and with the differing one
    bool Halted;                               // the last step left both whole records unchanged
    std::optional<TRunDifference> Difference;  // none: the runs stayed alike for every step
};

// Runs both records within the limit, stepping them together, and stops at the first step after
// which they differ. Until halt, runs until both have halted (a halted machine stays as it is) or
// the limit. The records must differ in program memory only.
TRunComparison CompareRuns(const TMachineState& reference, const TMachineState& candidate, TRunLimit limit);

inline std::optional<TRunDifference> FirstDifference(const TMachineState& reference, const TMachineState& candidate,
                                                     TRunLimit limit)
{
    return CompareRuns(reference, candidate, limit).Difference;
}
