// Field text conversion and the transfer between the panels and the machine state.

#include <optional>

#include "Errors.h"
#include "FormFixture.h"

namespace {

// The message StrToBy fails with, or nothing when it converts.
std::optional<std::string> ConversionError(const std::u16string& text)
{
    try {
        TForm1::StrToBy(text);
    } catch (const EConvertError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace

TEST(FieldConversion, ByToStrShowsTheLowFourBitsHighBitFirst)
{
    const std::pair<Byte, std::u16string> cases[] = {
        {0, u"0000"},  {5, u"0101"},  {10, u"1010"}, {15, u"1111"},
        {16, u"0000"}, {18, u"0010"}, {21, u"0101"}, {255, u"1111"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TForm1::ByToStr(value), text) << int(value);
}

TEST(FieldConversion, StrToByWeighsEachDigitEightFourTwoOne)
{
    const std::pair<std::u16string, int> cases[] = {
        {u"0000", 0},  {u"0101", 5},   {u"1111", 15},  {u"0120", 8},           {u"0002", 2},
        {u"2000", 16}, {u"9999", 135}, {u"10110", 11}, {u"1011 and more", 11},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TForm1::StrToBy(text), value) << EncodeCp1251(text);
}

TEST(FieldConversion, StrToByNamesTheFirstCharacterThatIsNotADigit)
{
    const std::pair<std::u16string, std::string> cases[] = {
        {u"01a1", "'a' is not a valid integer value"},
        {u" 101", "' ' is not a valid integer value"},
        {u"1-11", "'-' is not a valid integer value"},
        {u"+101", "'+' is not a valid integer value"},
        {u"0ab1", "'a' is not a valid integer value"},
        {u"101", "'' is not a valid integer value"},
        {u"", "'' is not a valid integer value"},
        {Cp1251("0\xCE"
                "11"),
         "'\xCE' is not a valid integer value"},             // Cyrillic O
        {u"0\u00E911", "'?' is not a valid integer value"},  // not in the code page
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ConversionError(text), message) << EncodeCp1251(text);
}

using Panels = FormFixture;

TEST_F(Panels, ShowWritesEachByteIntoItsField)
{
    Form.Machine.RON[3] = 10;
    Form.Machine.ProgMem[2].CA = 2;
    Form.Machine.ProgMem[15].AR = 9;
    Form.Machine.Stack[2] = 6;
    Form.Machine.RQ = 18;
    Form.Machine.VU1Out = 7;
    Form.ShowAll();
    EXPECT_EQ(Text(Edit(136)), u"1010");
    EXPECT_EQ(Text(Edit(23)), u"0010");
    EXPECT_EQ(Text(Edit(128)), u"1001");
    EXPECT_EQ(Text(Edit(131)), u"0110");
    EXPECT_EQ(Text("RQEdit"), u"0010");
    EXPECT_EQ(Text("VU1OutEdit"), u"0111");
}

TEST_F(Panels, FlagFieldsShowPartsOfFlagsInDecimal)
{
    Form.Machine.Flags = 25;
    Form.Machine.StReg = 6;  // the flag fields never read it
    Form.ShowSign();
    const std::pair<const char*, std::u16string> fields[] = {
        {"C4FlagEdit", u"1"},  {"OVRFlagEdit", u"0"}, {"F3FlagEdit", u"0"},   {"ZFlagEdit", u"1"},
        {"PFlagEdit", u"16"},  {"GFlagEdit", u"0"},   {"C4StRegEdit", u"8"},  {"OVRStRegEdit", u"0"},
        {"F3StRegEdit", u"0"}, {"ZStRegEdit", u"1"},  {"FlagsEdit", u"1001"}, {"StRegEdit", u"0110"},
    };
    for (const auto& [name, text] : fields)
        EXPECT_EQ(Text(name), text) << name;

    Form.Machine.Flags = 0xE0;
    Form.ShowFlags();
    EXPECT_EQ(Text("GFlagEdit"), u"7");
}

TEST_F(Panels, LoadTakesEveryFieldAndRefreshesTheDecodeLines)
{
    Type(Cell(7, 0), u"1010");
    Type(Edit(130), u"0011");
    Type(Edit(148), u"0110");
    Type("FlagsEdit", u"1111");
    Form.Machine.Flags = 0x30;  // P and G: a load of FlagsEdit keeps only its four bits
    Form.LoadAll();
    EXPECT_EQ(Form.Machine.ProgMem[7].D, 10);
    EXPECT_EQ(Form.Machine.Stack[1], 3);
    EXPECT_EQ(Form.Machine.RON[15], 6);
    EXPECT_EQ(Form.Machine.Flags, 15);
    for (int word = 0; word < 16; ++word)
        EXPECT_EQ(Text(Edit(FirstDecodeEdit + word)), DecodeCp1251(DecodeCommand(Form.Machine, word).View()));
    EXPECT_FALSE(Text(Edit(149)).empty());
}

TEST_F(Panels, FailingFieldLeavesTheBytesBeforeItLoadedAndTheRestUnchanged)
{
    const TMachineState before = Form.Machine;
    for (auto& [name, text] : View.Fields)
        if (text.size() == 4)
            text = u"1111";
    Type(Edit(45), u"11x1");  // word 5, M0
    EXPECT_THROW(Form.LoadAll(), EConvertError);

    const auto* loaded = reinterpret_cast<const Byte*>(&Form.Machine);
    const auto* old = reinterpret_cast<const Byte*>(&before);
    for (std::size_t i = 0; i < sizeof(TMachineState); ++i)
        EXPECT_EQ(loaded[i], i < 8 * 5 + 4 ? 15 : old[i]) << "byte " << i;
    for (int word = 0; word < 16; ++word)
        EXPECT_TRUE(Text(Edit(FirstDecodeEdit + word)).empty());
}

TEST_F(Panels, DigitsAboveOneAreShownBackAsTheLowFourBits)
{
    Type(Cell(0, 0), u"2000");
    Type(Cell(0, 1), u"0120");
    Load();
    EXPECT_EQ(Form.Machine.ProgMem[0].D, 16);
    EXPECT_EQ(Form.Machine.ProgMem[0].B, 8);
    EXPECT_EQ(Text(Cell(0, 0)), u"2000");  // a load does not rewrite the fields
    Step();
    EXPECT_EQ(Text(Cell(0, 0)), u"0000");
    EXPECT_EQ(Text(Cell(0, 1)), u"1000");
}
