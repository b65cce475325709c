#include "RunComparison.h"

#include <cstring>

TFieldDifferences DifferingFields(const TMachineState& reference, const TMachineState& candidate)
{
    TFieldDifferences differences{};
    for (const TMachineRegister& reg : MachineRegisters) {
        const Byte ours = RegisterValue(reference, reg);
        const Byte theirs = RegisterValue(candidate, reg);
        if (ours != theirs)
            differences.Fields[differences.Count++] = {&reg, ours, theirs};
    }
    return differences;
}

TRunComparison CompareRuns(const TMachineState& reference, const TMachineState& candidate, TRunLimit limit)
{
    TRunComparison comparison{};
    TMachineState ours = reference;
    TMachineState theirs = candidate;
    while (comparison.Steps < limit.Steps && !(limit.UntilHalt && comparison.Halted)) {
        const TMachineState oursBefore = ours;
        const TMachineState theirsBefore = theirs;
        StepMachine(ours);
        StepMachine(theirs);
        ++comparison.Steps;
        if (DifferingFields(ours, theirs).Count != 0) {
            comparison.Difference = TRunDifference{comparison.Steps, oursBefore, theirsBefore, ours, theirs};
            break;
        }
        // Halted as RunSteps has it: the step left the whole record unchanged.
        comparison.Halted = std::memcmp(&oursBefore, &ours, sizeof ours) == 0
                            && std::memcmp(&theirsBefore, &theirs, sizeof theirs) == 0;
    }
    return comparison;
}
