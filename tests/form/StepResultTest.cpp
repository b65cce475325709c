// What a step shows beyond the trainer's bench, and what every command says in the status line:
// the fields the step changed, marked and described as changed; the step in words; the last
// step kept until the machine is replaced; a step shown again; a field that failed to convert
// given the focus after its error box.

#include <filesystem>
#include <functional>
#include <set>

#include "BenchLanguage.h"
#include "FormFixture.h"
#include "HostText.h"
#include "ProgramLink.h"
#include "StepSentence.h"
#include "TestBytes.h"
#include "TestFolder.h"

namespace {

using TFields = std::set<std::string>;

class StepResult : public FormFixture {
protected:
    TFields ChangedFields() const
    {
        TFields fields;
        for (const auto& [field, description] : View.Changed)
            fields.insert(field);
        return fields;
    }
};

class EnglishStepResult : private TBenchIn<TLanguage::English>, public StepResult {};

}  // namespace

// The fields whose text the step changed, and no other; a field the next step leaves alone is
// unmarked, one it changes again stays marked.
TEST_F(StepResult, MarksTheFieldsWhoseTextTheStepChanged)
{
    const struct {
        const char* Name;
        std::function<void()> Act;
        TFields Fields;
    } cases[] = {
        {"start", [] {}, {}},
        // The default word: PC and VU1Out 0 to 1; Flags 0x00 to 0x21 (Z and G), StReg 0 to 1.
        {"first step",
         [this] { Step(); },
         {"PCEdit", "VU1OutEdit", "FlagsEdit", "ZFlagEdit", "GFlagEdit", "ZStRegEdit", "StRegEdit"}},
        {"second step", [this] { Step(); }, {"PCEdit", "VU1OutEdit"}},
        {"a push into RON(B) and the stack",
         [this] {
             Type(Cell(2, 0), u"0011");  // D 3
             Type(Cell(2, 1), u"0101");  // B 5
             Type(Cell(2, 5), u"0011");  // M1: RON(B) := F
             Type(Cell(2, 3), u"0011");  // CO: R OR S
             Type(Cell(2, 6), u"1001");  // CA: Push
             Load();                     // Flags from its field: P and G 0
             Step();
         },
         {"Edit138", "Edit129", "SPEdit", "PCEdit", "VU1OutEdit", "FlagsEdit", "C4FlagEdit", "OVRFlagEdit", "ZFlagEdit",
          "C4StRegEdit", "OVRStRegEdit", "ZStRegEdit", "VS1OutEdit", "StRegEdit"}},
        {"reset", [this] { Reset(); }, {}},
        // RON 5 holds 16, shown as 0000; the step writes 0 into it, which shows the same.
        {"a byte whose shown bits stay",
         [this] {
             Type(Edit(FirstRONEdit + 5), u"2000");
             Type(Cell(0, 1), u"0101");  // B 5
             Type(Cell(0, 5), u"0011");  // M1: RON(B) := F
             Step();
         },
         {"PCEdit", "VU1OutEdit", "FlagsEdit", "ZFlagEdit", "GFlagEdit", "ZStRegEdit", "StRegEdit"}},
        {"load", [this] { Load(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Act();
        EXPECT_EQ(ChangedFields(), c.Fields);
        for (const auto& [field, description] : View.Changed)
            EXPECT_EQ(EncodeCp1251(description), HexBytes("E8 E7 EC E5 ED E5 ED EE")) << field;  // "изменено"
    }
}

// The cue beside a row is the marker's, row for row.
TEST_F(StepResult, RowCuesFollowTheMarker)
{
    Step();
    EXPECT_EQ(Cued(), "gy..............");
    Step();
    EXPECT_EQ(Cued(), Marked());
    Type("PCEdit", u"2000");  // 16: no row for the next word
    Load();
    Step();
    EXPECT_EQ(Cued(), ".y..............");
    Reset();
    EXPECT_EQ(Cued(), "................");
}

TEST_F(EnglishStepResult, StatusLineTellsWhatEachCommandDid)
{
    TTestFolder folder;
    const std::string rom = folder.MakeFile("p.rom", TBytes(128, 0));
    const std::string labText = "title T\ncase c\n    expect RON9=0000\n";
    const std::string lab = folder.MakeFile("t.lab", TBytes(labText.begin(), labText.end()));
    TMachineState linked;
    InitMachine(linked);
    const struct {
        const char* Name;
        std::function<void()> Act;
        std::u16string Status;
    } cases[] = {
        {"step", [this] { Step(); },
         u"Word 0: VS1Out = D AND 0 = 0000; C4=0 OVR=0 F3=0 Z=1, loaded into StReg; Jnxt: next word 1"},
        {"reset", [this] { Reset(); }, u"Registers and flags reset, word 0 executes next"},
        {"load",
         [this] {
             Type("PCEdit", u"0011");
             Load();
         },
         u"Commands loaded, word 3 executes next"},
        {"save as",
         [this, &folder] {
             Script.ChosenNames.push_back(Utf16(folder.Path("q")));
             Click("mnuSaveAs");
         },
         u"Program saved to q.rom"},
        {"save", [this] { Click("mnuSave"); }, u"Program saved to q.rom"},
        {"report",
         [this, &folder] {
             Script.ChosenNames.push_back(Utf16(folder.Path("r.txt")));
             Click("mnuReport");
         },
         u"Report written to r.txt"},
        {"new",
         [this] {
             Script.Answers.push_back(TAnswer::No);
             Click("mnuNew");
         },
         u"New program: every word the default one, registers reset"},
        {"open",
         [this, &rom] {
             Script.ChosenNames.push_back(Utf16(rom));
             Click("mnuOpen");
         },
         u"Opened p.rom"},
        {"an example",
         [this] {
             Script.Answers.push_back(TAnswer::No);
             Click("mnuExampleFirst");
         },
         u"Opened the example first.rom"},
        {"a link",
         [this, &linked] {
             Script.Answers.push_back(TAnswer::No);
             Form.OpenGivenLink(ProgramLink(linked));
         },
         u"Opened the program of the link"},
        {"check against a lab",
         [this, &lab] {
             Script.ChosenNames.push_back(Utf16(lab));
             Click("mnuCheckLab");
         },
         u"Checked against t.lab: 1 of 1 points"},
        {"copy the link", [this] { Click("mnuCopyLink"); }, u"Link to the program copied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::size_t before = View.Statuses.size();
        c.Act();
        EXPECT_EQ(View.Statuses.size(), before + 1);
        EXPECT_EQ(EncodeCp1251(View.Status()), EncodeCp1251(c.Status));
    }
    EXPECT_TRUE(Script.Errors.empty());
}

// A word that jumps to itself says the same at every step: the line is given it every time.
TEST_F(StepResult, SameSentenceIsToldAgain)
{
    Type(Cell(0, 6), u"0001");  // CA: Jmp to word 0
    Step();
    Step();
    ASSERT_EQ(View.Statuses.size(), 2u);
    EXPECT_EQ(View.Statuses[0], View.Statuses[1]);
}

TEST_F(StepResult, LastStepIsKeptUntilTheMachineIsReplaced)
{
    EXPECT_FALSE(Form.LastStep);
    Step();
    ASSERT_TRUE(Form.LastStep);
    EXPECT_EQ(Form.LastStep->Word, 0);
    EXPECT_EQ(Form.LastStep->Sequencer.Next, 1);
    const std::pair<const char*, std::function<void()>> forgetting[] = {
        {"reset", [this] { Reset(); }},
        {"load", [this] { Load(); }},
        {"new",
         [this] {
             Script.Answers.push_back(TAnswer::No);
             Click("mnuNew");
         }},
        {"an example",
         [this] {
             Script.Answers.push_back(TAnswer::No);
             Click("mnuExampleFirst");
         }},
        {"a link",
         [this] {
             Script.Answers.push_back(TAnswer::No);
             Form.OpenGivenLink(ProgramLink(Form.Machine));
         }},
    };
    for (const auto& [name, act] : forgetting) {
        SCOPED_TRACE(name);
        Step();
        ASSERT_TRUE(Form.LastStep);
        act();
        EXPECT_FALSE(Form.LastStep);
        EXPECT_TRUE(View.Changed.empty());
    }
}

// What a step back will do: the machine as an earlier step left it, then that step shown again
// brings back its marker, its changed fields and its sentence.
TEST_F(StepResult, AStepShownAgainLooksAsItDidAfterTheStep)
{
    Step();
    const TMachineState afterFirst = Form.Machine;
    const TStepDescription first = *Form.LastStep;
    const std::u16string firstSentence = View.Status();
    const auto firstChanged = View.Changed;
    Step();
    Step();

    Form.Machine = afterFirst;
    Form.PrevPC = first.Word;
    Form.ShowStep(first);
    EXPECT_EQ(Marked(), "gy..............");
    EXPECT_EQ(Told(), "gy..............");
    EXPECT_EQ(Text("PCEdit"), u"0001");
    EXPECT_EQ(View.Changed, firstChanged);
    EXPECT_EQ(View.Status(), firstSentence);
    EXPECT_EQ(View.Status(), StepSentence(first, TLanguage::Russian));
}

// After the error box, the field that failed has the focus with its text selected, and the
// status line names it; the box's message is the trainer's. An error that is no field's leaves
// the focus alone.
TEST_F(StepResult, ErrorPointsAtTheFieldThatFailed)
{
    const struct {
        const char* Name;
        const char* Field;
        std::u16string Text;
        const char* Command;
        std::string Status;  // Windows-1251
    } cases[] = {
        // "Слово 5, B: 'x' is not a valid integer value."
        {"word 5 field B, a step", "Edit42", u"1x01", "Button5",
         HexBytes("D1 EB EE E2 EE 20 35 2C 20 42 3A 20") + "'x' is not a valid integer value."},
        {"StReg, a load", "StRegEdit", u"01", "Button2", "StReg: '' is not a valid integer value."},
        // "Стек 2: ' ' is not a valid integer value."
        {"a stack slot, a report", "Edit131", u" 101", "mnuReport",
         HexBytes("D1 F2 E5 EA 20 32 3A 20") + "' ' is not a valid integer value."},
        // "Слово 0, D: '-' is not a valid integer value."
        {"word 0 field D, the lab check", "Edit1", u"0-00", "mnuCheckLab",
         HexBytes("D1 EB EE E2 EE 20 30 2C 20 44 3A 20") + "'-' is not a valid integer value."},
    };
    TTestFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Script.Errors.clear();
        View.Focus = "Button5";
        View.Selected = false;
        Type(c.Field, c.Text);
        Script.ChosenNames.push_back(Utf16(folder.Path("report.txt")));
        Click(c.Command);
        ASSERT_EQ(Script.Errors.size(), 1u);
        EXPECT_TRUE(Script.Errors[0].ends_with(u" is not a valid integer value."));
        EXPECT_EQ(View.Focus, c.Field);
        EXPECT_TRUE(View.Selected);
        EXPECT_EQ(EncodeCp1251(View.Status()), c.Status);
        Type(c.Field, u"0000");
        Script.ChosenNames.clear();
    }

    View.Focus = "Button5";
    View.Selected = false;
    Script.Errors.clear();
    Script.ChosenNames.push_back(Utf16(folder.Path("missing.rom")));
    Click("mnuOpen");
    ASSERT_EQ(Script.Errors.size(), 1u);
    EXPECT_EQ(View.Focus, "Button5");
    EXPECT_FALSE(View.Selected);
    EXPECT_EQ(View.Status(), Script.Errors[0]);
}
