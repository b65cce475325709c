/*
 * Runs a lab's cases on a program and scores them. RunLab calls RunLabCase once per case, in
 * order. Each case gets a freshly cleared machine holding only the program's memory, its registers
 * set, and a run. CheckRegisters then pairs each expected value with the value the run left, and
 * LabScore adds up the points of the passed cases.
 */
#include "LabRun.h"

#include <algorithm>
#include <cstring>

std::vector<TRegisterCheck> CheckRegisters(const TMachineState& state, std::span<const TRegisterValue> expects)
{
    std::vector<TRegisterCheck> checks;
    for (const TRegisterValue& expect : expects)
        checks.push_back({expect.Register, expect.Value, RegisterValue(state, *expect.Register)});
    return checks;
}

bool TCaseResult::Passed() const
{
    // With no checks, all_of yields true, so a case without expectations counts as passed.
    return std::all_of(Checks.begin(), Checks.end(), [](const TRegisterCheck& check) { return check.Passed(); });
}

TCaseResult RunLabCase(const TLabCase& labCase, const TMachineState& program)
{
    TMachineState state;
    InitMachine(state);
    // The copy comes after InitMachine so that clearing does not wipe the program. The sets come
    // after the copy so they give the starting registers.
    std::memcpy(state.ProgMem, program.ProgMem, sizeof state.ProgMem);
    for (const TRegisterValue& set : labCase.Sets)
        SetRegister(state, *set.Register, set.Value);
    TCaseResult result;
    result.Name = labCase.Name;
    result.Hidden = labCase.Hidden;
    result.Points = labCase.Points;
    result.Run = RunSteps(state, labCase.Run);
    result.Checks = CheckRegisters(state, labCase.Expects);
    return result;
}

std::vector<TCaseResult> RunLab(const TLab& lab, const TMachineState& program)
{
    std::vector<TCaseResult> results;
    for (const TLabCase& labCase : lab.Cases)
        results.push_back(RunLabCase(labCase, program));
    return results;
}

unsigned LabScore(std::span<const TCaseResult> results)
{
    unsigned score = 0;
    for (const TCaseResult& result : results)
        score += result.Score();
    return score;
}
