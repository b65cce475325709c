#include "Grade.h"

#include "InOutError.h"

TGrade GradeFile(const TTraceOptions& options, const std::string& romName)
{
    TGrade grade;
    grade.RomName = romName;
    TMachineState state;
    try {
        state = StartState(options, romName);
    } catch (const EInOutError& error) {
        grade.Result = TGradeResult::Error;
        grade.Error = ToolMessage(error);
        return grade;
    }
    grade.Run = RunSteps(state, options, [](std::uint64_t, const TMachineState&, const TMachineState&) {});
    for (const auto& expect : options.Expects) {
        grade.Values.push_back(RegisterValue(state, *expect.Register));
        if (grade.Values.back() != expect.Value)
            grade.Result = TGradeResult::Fail;
    }
    return grade;
}
