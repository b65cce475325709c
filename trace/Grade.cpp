#include "Grade.h"

#include "InOutError.h"
#include "LabRun.h"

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
    grade.Run = RunSteps(state, options.RunLimit());
    for (const TRegisterCheck& check : CheckRegisters(state, options.Expects)) {
        grade.Values.push_back(check.Held);
        if (!check.Passed())
            grade.Result = TGradeResult::Fail;
    }
    return grade;
}
