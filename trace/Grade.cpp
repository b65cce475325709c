#include "Grade.h"

#include "Errors.h"

TGrade GradeFile(const TTraceOptions& options, const std::string& romName)
{
    TGrade grade;
    grade.RomName = romName;
    TMachineState state;
    try {
        state = StartState(options, romName);
    } catch (const EInOutError& error) {
        grade.Result = TGradeResult::Error;
        grade.Error = error.what();
        return grade;
    }
    grade.Run = RunSteps(state, options.RunLimit());
    for (const auto& expect : options.Expects) {
        grade.Values.push_back(RegisterValue(state, *expect.Register));
        if (grade.Values.back() != expect.Value)
            grade.Result = TGradeResult::Fail;
    }
    return grade;
}
