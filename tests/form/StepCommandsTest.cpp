// The load, step and reset buttons, the row marker, and the error box that a bad field brings up.

#include <functional>

#include "FormFixture.h"

using Stepping = FormFixture;

TEST_F(Stepping, FirstPressLoadsThePanelsAndStepsWordZero)
{
    Step();
    EXPECT_EQ(Marked(), "gy..............");
    EXPECT_EQ(Text("PCEdit"), u"0001");
    EXPECT_TRUE(Form.Loaded);
    EXPECT_EQ(Form.PrevPC, 0);
    EXPECT_EQ(Form.FileState, TForm1::NothingToSave);
    EXPECT_FALSE(Text(Edit(149)).empty());  // decode lines built by the load
    EXPECT_TRUE(Script.Errors.empty());
}

TEST_F(Stepping, SixteenPressesComeBackToWordZero)
{
    for (int i = 0; i < 16; ++i)
        Step();
    EXPECT_EQ(Marked(), "y..............g");
    EXPECT_EQ(Text("PCEdit"), u"0000");
    EXPECT_EQ(Form.PrevPC, 15);
}

TEST_F(Stepping, WordThatJumpsToItselfMarksOneYellowRow)
{
    Type(Cell(0, 6), u"0001");  // CA: Jmp
    Type(Cell(0, 7), u"0000");  // AR: word 0
    Step();
    Step();
    EXPECT_EQ(Marked(), "y...............");
    EXPECT_EQ(Text("PCEdit"), u"0000");
}

TEST_F(Stepping, TypedPCTakenByLoadIsWhereTheNextStepStarts)
{
    Step();
    Type("PCEdit", u"0011");
    Load();
    EXPECT_EQ(Marked(), "gy..............");  // a load leaves the marker
    EXPECT_EQ(Form.FileState, TForm1::PanelsLoaded);
    Step();
    EXPECT_EQ(Marked(), "...gy...........");
    EXPECT_EQ(Text("PCEdit"), u"0100");
}

TEST_F(Stepping, LoadSetsFileStateOneAlsoForABoundFile)
{
    Form.FileState = TForm1::BoundToFile;
    Load();
    EXPECT_EQ(Form.FileState, TForm1::PanelsLoaded);
    EXPECT_TRUE(Form.Loaded);
}

TEST_F(Stepping, PCAboveFifteenMarksNoRow)
{
    Type("PCEdit", u"2000");  // 16
    Step();
    EXPECT_EQ(Form.PrevPC, 16);
    EXPECT_EQ(Marked(), ".y..............");
}

TEST_F(Stepping, ResetClearsRegistersAndMarkerButKeepsStackAndProgramFields)
{
    Type(Edit(129), u"0101");
    Type(Edit(140), u"0011");
    Type("FlagsEdit", u"1111");
    Type(Cell(9, 2), u"1100");
    Step();
    Step();
    Reset();

    for (const char* name : {"SPEdit", "PCEdit", "RQEdit", "FlagsEdit", "VS1OutEdit", "VU1OutEdit", "StRegEdit"})
        EXPECT_EQ(Text(name), u"0000") << name;
    for (const char* name : {"C4FlagEdit", "OVRFlagEdit", "F3FlagEdit", "ZFlagEdit", "PFlagEdit", "GFlagEdit",
                             "C4StRegEdit", "OVRStRegEdit", "F3StRegEdit", "ZStRegEdit"})
        EXPECT_EQ(Text(name), u"0") << name;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Text(Edit(FirstRONEdit + i)), u"0000");
    EXPECT_EQ(Marked(), "................");
    EXPECT_EQ(Text(Edit(129)), u"0101");
    EXPECT_EQ(Text(Cell(9, 2)), u"1100");
    EXPECT_EQ(Form.Machine.Stack[0], 0);
    EXPECT_FALSE(Form.Loaded);
    EXPECT_EQ(Form.PrevPC, 0);

    Step();  // reads the panels again, the stack field included
    EXPECT_EQ(Form.Machine.Stack[0], 5);
    EXPECT_EQ(Marked(), "gy..............");
}

TEST_F(Stepping, TextTypedAfterALoadIsDiscardedByTheNextStep)
{
    Step();
    Type(Cell(5, 0), u"1111");
    Step();
    EXPECT_EQ(Text(Cell(5, 0)), u"0000");
    EXPECT_EQ(Form.Machine.ProgMem[5].D, 0);
}

// A bad field is reported at every press until it is corrected: Loaded is set only after a load
// that succeeds, so the panels are read again each time and nothing is stepped.
TEST_F(Stepping, BadFieldShowsTheErrorAtEveryPressUntilCorrected)
{
    Type(Cell(5, 4), u"11x1");
    Step();
    Step();
    ASSERT_EQ(Script.Errors.size(), 2u);
    for (const std::u16string& error : Script.Errors)
        EXPECT_EQ(error, u"'x' is not a valid integer value.");
    EXPECT_FALSE(Form.Loaded);
    EXPECT_EQ(Text("PCEdit"), u"0000");
    EXPECT_EQ(Marked(), "................");
    EXPECT_EQ(Form.Machine.ProgMem[5].A, 0);  // loaded before the failing field
    EXPECT_EQ(Form.Machine.ProgMem[4].CO, 4);

    Type(Cell(5, 4), u"0111");
    Step();
    EXPECT_EQ(Script.Errors.size(), 2u);
    EXPECT_EQ(Marked(), "gy..............");
}

TEST_F(Stepping, BadFieldInLoadLeavesLoadedAndFileStateAlone)
{
    Form.FileState = TForm1::BoundToFile;
    Type("StRegEdit", u"01");
    Load();
    ASSERT_EQ(Script.Errors.size(), 1u);
    EXPECT_EQ(Script.Errors[0], u"'' is not a valid integer value.");
    EXPECT_FALSE(Form.Loaded);
    EXPECT_EQ(Form.FileState, TForm1::BoundToFile);
}

TEST_F(Stepping, ErrorQuotesATypedCyrillicLetterAsItIs)
{
    Type(Edit(1), Cp1251("0\xCE"
                         "00"));  // Cyrillic O
    Step();
    ASSERT_EQ(Script.Errors.size(), 1u);
    EXPECT_EQ(EncodeCp1251(Script.Errors[0]), "'\xCE' is not a valid integer value.");
}

// The marker told in words follows the colours through steps, a word that jumps to itself, a PC
// beyond the panel and a reset.
TEST_F(Stepping, RowDescriptionsFollowTheColours)
{
    struct TCase {
        const char* Name;
        std::function<void()> Act;
        const char* Rows;
    };
    const TCase cases[] = {
        {"start", [] {}, "................"},
        {"first step", [this] { Step(); }, "gy.............."},
        {"second step", [this] { Step(); }, ".gy............."},
        {"jump to itself",
         [this] {
             Type(Cell(2, 6), u"0001");  // CA: Jmp
             Type(Cell(2, 7), u"0010");  // AR: word 2
             Load();
             Step();
         },
         "..y............."},
        {"PC beyond the panel",
         [this] {
             Type("PCEdit", u"2000");  // 16
             Load();
             Step();
         },
         ".y.............."},
        {"reset", [this] { Reset(); }, "................"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Act();
        EXPECT_EQ(Marked(), c.Rows);
        EXPECT_EQ(Told(), c.Rows);
    }
}

TEST(MarkerWords, AreTheProgramsRussianTexts)
{
    EXPECT_EQ(EncodeCp1251(std::u16string(TForm1::PrevPCDescription())),
              "\xD2\xEE\xEB\xFC\xEA\xEE \xF7\xF2\xEE \xE2\xFB\xEF\xEE\xEB\xED\xE5\xED\xEE");  // "Только что выполнено"
    EXPECT_EQ(EncodeCp1251(std::u16string(TForm1::CurrentDescription())),
              "\xC2\xFB\xEF\xEE\xEB\xED\xFF\xE5\xF2\xF1\xFF \xF1\xEB\xE5\xE4\xF3\xFE\xF9\xE8\xEC");  // "Выполняется
                                                                                                     // следующим"
}
