// The step back and the history on the bench: steps walked back show the bench exactly as it
// was after each earlier step, back to the bench of the load; a step after steps back drops the
// steps undone; every command that replaces the machine starts the history afresh; the history
// view's rows are the steps as the status line told them.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Catalogue.h"
#include "Examples.h"
#include "FormFixture.h"
#include "ProgramLink.h"
#include "RandomRecords.h"
#include "RomFile.h"
#include "StepSentence.h"
#include "HostText.h"
#include "TestBytes.h"
#include "TestFolder.h"

namespace {

std::u16string Digits(int value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// What the bench shows: every field's text, the rows' colours, words and cues, the fields marked
// as changed with their words, and the status line.
struct TBench {
    std::map<std::string, std::u16string, std::less<>> Fields;
    std::array<std::optional<TColour>, 16> Rows;
    std::array<std::u16string, 16> RowDescriptions;
    std::array<TRowCue, 16> RowCues;
    std::map<std::string, std::u16string, std::less<>> Changed;
    std::u16string Status;
    bool operator==(const TBench&) const = default;
};

// The first field or row that differs, for a failure's message.
std::string Difference(const TBench& x, const TBench& y)
{
    for (const auto& [field, text] : x.Fields)
        if (y.Fields.at(field) != text)
            return field + ": " + EncodeCp1251(text) + " against " + EncodeCp1251(y.Fields.at(field));
    if (x.Rows != y.Rows || x.RowDescriptions != y.RowDescriptions || x.RowCues != y.RowCues)
        return "the marked rows";
    if (x.Changed != y.Changed)
        return "the fields marked as changed";
    if (x.Status != y.Status)
        return "status: " + EncodeCp1251(x.Status) + " against " + EncodeCp1251(y.Status);
    return "nothing";
}

class HistoryCommands : public FormFixture {
protected:
    TBench Bench() const
    {
        return {View.Fields, View.Rows, View.RowDescriptions, View.RowCues, View.Changed, View.Status()};
    }

    // Types a record into the panels as a user would: every field its four digits.
    void TypeRecord(const TMachineState& record)
    {
        for (int word = 0; word < 16; ++word)
            for (int byte = 0; byte < 8; ++byte)
                Type(Cell(word, byte), TForm1::ByToStr(reinterpret_cast<const Byte*>(&record.ProgMem[word])[byte]));
        for (int slot = 0; slot < 4; ++slot)
            Type(Form.StackEdits[slot], TForm1::ByToStr(record.Stack[slot]));
        for (int i = 0; i < 16; ++i)
            Type(Form.RONEdits[i], TForm1::ByToStr(record.RON[i]));
        const std::pair<const char*, Byte> registers[] = {
            {"SPEdit", record.SP},         {"PCEdit", record.PC},         {"RQEdit", record.RQ},
            {"FlagsEdit", record.Flags},   {"VS1OutEdit", record.VS1Out}, {"VU1OutEdit", record.VU1Out},
            {"StRegEdit", record.StReg},
        };
        for (const auto& [field, value] : registers)
            Type(field, TForm1::ByToStr(value));
    }

    RandomRecords Random;
};

struct TWalk {
    const char* Name;
    std::size_t Steps;
    int StepsBeforeTheLoad;  // steps of another program first: the load leaves their marker
};

constexpr TWalk Walks[] = {
    {"one step", 1, 0},
    {"a few steps", 16, 0},
    {"up to a whole record", 256, 0},
    {"past a whole record", 257, 0},
    {"a thousand steps", 1000, 0},
    {"after steps of another program", 40, 3},
};

// N steps, then N steps back: each step back shows the bench as it was after that step, and the
// last one the bench as the load left it, the marker of the steps before it included.
TEST_F(HistoryCommands, StepsBackShowTheBenchAsItWasAfterEachStep)
{
    for (const TWalk& walk : Walks)
        for (int program = 0; program < 3; ++program) {
            SCOPED_TRACE(walk.Name);
            Form.Run(&TForm1::FormCreate);
            TypeRecord(Random.NextInRange());
            for (int i = 0; i < walk.StepsBeforeTheLoad; ++i)
                Step();
            TypeRecord(Random.NextInRange());
            Load();
            std::vector<TBench> shown{Bench()};
            for (std::size_t k = 0; k < walk.Steps; ++k) {
                Step();
                shown.push_back(Bench());
            }
            EXPECT_EQ(View.HistoryRows, walk.Steps + 1);
            for (std::size_t k = walk.Steps; k > 0; --k) {
                Click("mnuStepBack");
                const TBench now = Bench();
                if (k > 1) {
                    ASSERT_EQ(now, shown[k - 1]) << "back to step " << k - 1 << ": " << Difference(now, shown[k - 1]);
                } else {
                    // The load's own bench, told as the start of the run.
                    TBench load = shown[0];
                    load.Status = FillText(BenchText("Status.HistoryStart"), {Digits(Form.Machine.PC & 15)});
                    ASSERT_EQ(now, load) << "back to the load: " << Difference(now, load);
                }
                EXPECT_EQ(View.HistoryShown, k - 1);
            }
            EXPECT_EQ(Form.Machine.PC, Form.History.StartRecord().PC);
            EXPECT_EQ(std::memcmp(&Form.Machine, &Form.History.StartRecord(), sizeof Form.Machine), 0);
            // Nothing before the start: the bench stays, the status line says so.
            const TBench start = Bench();
            Click("mnuStepBack");
            TBench told = start;
            told.Status = std::u16string(BenchText("Status.NoStepBack"));
            EXPECT_EQ(Bench(), told) << Difference(Bench(), told);
        }
}

// A step after steps back goes on from the bench shown and drops the steps undone; a row chosen
// in the history view takes the bench to that step as a step back would.
TEST_F(HistoryCommands, AStepAfterStepsBackDropsTheStepsUndone)
{
    TypeRecord(Random.NextInRange());
    Load();
    std::vector<TBench> shown{Bench()};
    for (int k = 0; k < 6; ++k) {
        Step();
        shown.push_back(Bench());
    }
    Click("mnuStepBack");
    Click("mnuStepBack");
    Click("mnuStepBack");
    EXPECT_EQ(View.HistoryRows, 7u) << "the steps undone stay listed until a step is taken";
    EXPECT_EQ(View.HistoryShown, 3u);

    Form.ChooseHistoryRow(5);
    EXPECT_EQ(Bench(), shown[5]) << Difference(Bench(), shown[5]);
    Form.ChooseHistoryRow(2);
    EXPECT_EQ(Bench(), shown[2]) << Difference(Bench(), shown[2]);

    Step();
    EXPECT_EQ(Bench(), shown[3]) << Difference(Bench(), shown[3]);
    EXPECT_EQ(View.HistoryRows, 4u);
    EXPECT_EQ(View.HistoryShown, 3u);
    EXPECT_EQ(Form.History.Count(), 3u);
    Form.ChooseHistoryRow(6);  // dropped: the last step there is
    EXPECT_EQ(View.HistoryShown, 3u);
}

// The rows of the history view: the start, then each step by its number, the word it executed
// and the sentence the status line showed after it.
TEST_F(HistoryCommands, TheRowsAreTheStepsAsTheStatusLineToldThem)
{
    TypeRecord(Random.NextInRange());
    Load();
    std::vector<std::u16string> told;
    std::vector<int> words;
    for (int k = 0; k < 300; ++k) {
        words.push_back(Form.Machine.PC & 15);
        Step();
        told.push_back(View.Status());
    }
    ASSERT_EQ(Form.HistoryRows(), 301u);
    const TForm1::THistoryRow start = Form.HistoryRow(0);
    EXPECT_EQ(start.Number, u"0");
    EXPECT_EQ(start.Sentence, BenchText("History.Start"));
    for (const std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{255}, std::size_t{256}, std::size_t{257}, std::size_t{300}}) {
        const TForm1::THistoryRow row = Form.HistoryRow(k);
        EXPECT_EQ(row.Number, Digits(int(k)));
        EXPECT_EQ(row.Word, Digits(words[k - 1])) << "step " << k;
        EXPECT_EQ(row.Sentence, told[k - 1]) << "step " << k;
    }
    Click("mnuHistory");
    EXPECT_EQ(View.HistoryOpened, 1);
}

class ReplacingCommands : public HistoryCommands {
protected:
    TTestFolder Folder;
};

// Every command that replaces the machine leaves an empty history (only its start) and no step
// to go back to.
TEST_F(ReplacingCommands, StartTheHistoryAfresh)
{
    TMachineState program = Random.NextInRange();
    const std::string rom = Folder.Path("other.rom");
    WriteRomFile(program, rom);
    const std::string link = ProgramLink(program);
    const std::u16string romName(rom.begin(), rom.end());

    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"load", [this] { Load(); }},
        {"reset", [this] { Reset(); }},
        {"new", [this] { Script.Answers = {TAnswer::No}; Click("mnuNew"); }},
        {"open", [this, romName] { Script.Answers = {TAnswer::No}; Script.ChosenNames = {romName}; Click("mnuOpen"); }},
        {"example", [this] { Script.Answers = {TAnswer::No}; Click(Examples[0].MenuName); }},
        {"program link", [this, link] { Script.Answers = {TAnswer::No}; Form.OpenGivenLink(link); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        Form.Run(&TForm1::FormCreate);
        TypeRecord(Random.NextInRange());
        Load();
        for (int k = 0; k < 5; ++k)
            Step();
        ASSERT_EQ(Form.History.Count(), 5u);
        command();
        EXPECT_TRUE(Script.Answers.empty());
        EXPECT_EQ(Form.History.Count(), 0u);
        EXPECT_FALSE(Form.LastStep);
        EXPECT_TRUE(View.Changed.empty());
        EXPECT_EQ(View.HistoryRows, 1u);
        EXPECT_EQ(std::memcmp(&Form.History.StartRecord(), &Form.Machine, sizeof Form.Machine), 0);
        const TBench after = Bench();
        Click("mnuStepBack");
        TBench told = after;
        told.Status = std::u16string(BenchText("Status.NoStepBack"));
        EXPECT_EQ(Bench(), told) << Difference(Bench(), told);
    }
}

// The load on the first step after a reset: the history starts from the panels as loaded.
TEST_F(HistoryCommands, TheFirstStepAfterAResetStartsFromThePanels)
{
    TypeRecord(Random.NextInRange());
    Load();
    for (int k = 0; k < 4; ++k)
        Step();
    Reset();
    TMachineState typed = Random.NextInRange();
    typed.Flags &= 15;  // its field shows four bits
    TypeRecord(typed);
    Step();
    EXPECT_EQ(Form.History.Count(), 1u);
    EXPECT_EQ(std::memcmp(&Form.History.StartRecord(), &typed, sizeof typed), 0);
    Click("mnuStepBack");
    EXPECT_EQ(std::memcmp(&Form.Machine, &typed, sizeof typed), 0);
    Click("mnuStepBack");
    EXPECT_EQ(View.Status(), BenchText("Status.NoStepBack"));
}

}  // namespace

namespace {

// The first example beside a reference that adds 4 instead of 3 in word 1: the runs part at
// step 2, in RON1 (1000 against 1001) among others.
class Comparison : public ReplacingCommands {
protected:
    Comparison()
    {
        const std::string first = std::string(VENTRIK_EXAMPLES_DIR) + "/first.rom";
        TBytes bytes = ReadBytes(first);
        Same = Utf16(Folder.MakeFile("same.rom", bytes));
        bytes[8] = 4;  // word 1, D
        Other = Utf16(Folder.MakeFile("other.rom", bytes));
        Script.ChosenNames = {Utf16(first)};
        Click("mnuOpen");
    }

    void Compare(const std::u16string& reference)
    {
        Script.ChosenNames = {reference};
        Click("mnuCompare");
    }

    std::u16string Same;
    std::u16string Other;
};

TEST_F(Comparison, GoesToTheFirstStepThatDiffersAndNamesTheFields)
{
    Step();  // the history is one step short of the difference: the comparison takes the next
    Compare(Other);
    EXPECT_TRUE(Script.Errors.empty());
    EXPECT_EQ(Script.Opened.back().Name, "CompareDialog");
    EXPECT_EQ(Form.History.Count(), 2u);
    EXPECT_EQ(View.HistoryShown, 2u);
    EXPECT_EQ(View.HistoryOpened, 1);
    EXPECT_EQ(Form.Machine.RON[1], 8);
    EXPECT_EQ(Form.Machine.PC, 2);
    EXPECT_EQ(Marked(), ".gy.............");
    const std::u16string status = View.Status();
    const std::u16string prefix = FillText(BenchText("Status.CompareDiffers"), {u"other.rom", u"2", u""});
    EXPECT_EQ(status.substr(0, prefix.size()), prefix) << EncodeCp1251(status);
    const std::u16string ron1 = FillText(BenchText("Compare.Field"), {u"RON1", u"1000", u"1001"});
    EXPECT_NE(status.find(ron1), std::u16string::npos) << EncodeCp1251(status);
    EXPECT_EQ(Form.FileName.substr(Form.FileName.size() - 9), u"first.rom") << "the document keeps its file";

    // Taken further, the history keeps its steps; compared again, the bench goes back to step 2.
    Step();
    Step();
    Compare(Other);
    EXPECT_EQ(Form.History.Count(), 4u);
    EXPECT_EQ(View.HistoryShown, 2u);
}

TEST_F(Comparison, TellsHowManyStepsTheRunsStayedAlike)
{
    Step();
    const TBench before = Bench();
    Compare(Same);
    TBench told = before;
    told.Status = View.Status();
    EXPECT_EQ(Bench(), told) << "the bench stays";
    const std::u16string prefix = FillText(BenchText("Status.CompareSame"), {u"same.rom", u""});
    EXPECT_EQ(View.Status().substr(0, prefix.size()), prefix) << EncodeCp1251(View.Status());
    EXPECT_EQ(Form.History.Count(), 1u);

    // A cancelled dialog compares nothing.
    Script.ChosenNames = {std::nullopt};
    Click("mnuCompare");
    EXPECT_EQ(View.Status(), told.Status);
}

}  // namespace
