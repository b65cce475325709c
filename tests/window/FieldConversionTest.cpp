// Field text conversion and the transfer between the panels and the machine state.

#include <cstring>

#include "WindowFixture.h"
#include "Errors.h"

namespace {

// The message StrToBy fails with, or nothing when it converts.
std::optional<std::string> ConversionError(const QString& text)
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
    const std::pair<Byte, const char*> cases[] = {
        {0, "0000"}, {5, "0101"}, {10, "1010"}, {15, "1111"}, {16, "0000"}, {18, "0010"}, {21, "0101"}, {255, "1111"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TForm1::ByToStr(value), text) << int(value);
}

TEST(FieldConversion, StrToByWeighsEachDigitEightFourTwoOne)
{
    const std::pair<const char*, int> cases[] = {
        {"0000", 0}, {"0101", 5}, {"1111", 15}, {"0120", 8}, {"0002", 2}, {"2000", 16}, {"9999", 135}, {"10110", 11},
        {"1011 and more", 11},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TForm1::StrToBy(QString::fromLatin1(text)), value) << text;
}

TEST(FieldConversion, StrToByNamesTheFirstCharacterThatIsNotADigit)
{
    const std::pair<QString, std::string> cases[] = {
        {"01a1", "'a' is not a valid integer value"},
        {" 101", "' ' is not a valid integer value"},
        {"1-11", "'-' is not a valid integer value"},
        {"+101", "'+' is not a valid integer value"},
        {"0ab1", "'a' is not a valid integer value"},
        {"101", "'' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {Cp1251("0\xCE" "11"), "'\xCE' is not a valid integer value"},  // Cyrillic O
        {QString::fromUtf16(u"0\u00E911"), "'?' is not a valid integer value"},  // not in the code page
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ConversionError(text), message) << text.toStdString();
}

using Panels = WindowFixture;

TEST_F(Panels, ShowWritesEachByteIntoItsField)
{
    Form->Machine.RON[3] = 10;
    Form->Machine.ProgMem[2].CA = 2;
    Form->Machine.ProgMem[15].AR = 9;
    Form->Machine.Stack[2] = 6;
    Form->Machine.RQ = 18;
    Form->Machine.VU1Out = 7;
    Form->ShowAll();
    EXPECT_EQ(Edit(136)->text(), "1010");
    EXPECT_EQ(Edit(23)->text(), "0010");
    EXPECT_EQ(Edit(128)->text(), "1001");
    EXPECT_EQ(Edit(131)->text(), "0110");
    EXPECT_EQ(Field("RQEdit")->text(), "0010");
    EXPECT_EQ(Field("VU1OutEdit")->text(), "0111");
}

TEST_F(Panels, FlagFieldsShowPartsOfFlagsInDecimal)
{
    Form->Machine.Flags = 25;
    Form->Machine.StReg = 6;  // the flag fields never read it
    Form->ShowSign();
    const std::pair<const char*, const char*> fields[] = {
        {"C4FlagEdit", "1"},  {"OVRFlagEdit", "0"}, {"F3FlagEdit", "0"},  {"ZFlagEdit", "1"},
        {"PFlagEdit", "16"},  {"GFlagEdit", "0"},   {"C4StRegEdit", "8"}, {"OVRStRegEdit", "0"},
        {"F3StRegEdit", "0"}, {"ZStRegEdit", "1"},  {"FlagsEdit", "1001"}, {"StRegEdit", "0110"},
    };
    for (const auto& [name, text] : fields)
        EXPECT_EQ(Field(name)->text(), text) << name;

    Form->Machine.Flags = 0xE0;
    Form->ShowFlags();
    EXPECT_EQ(Field("GFlagEdit")->text(), "7");
}

TEST_F(Panels, LoadTakesEveryFieldAndRefreshesTheDecodeLines)
{
    Type(Cell(7, 0), "1010");
    Type(Edit(130), "0011");
    Type(Edit(148), "0110");
    Type(Field("FlagsEdit"), "1111");
    Form->Machine.Flags = 0x30;  // P and G: a load of FlagsEdit keeps only its four bits
    Form->LoadAll();
    EXPECT_EQ(Form->Machine.ProgMem[7].D, 10);
    EXPECT_EQ(Form->Machine.Stack[1], 3);
    EXPECT_EQ(Form->Machine.RON[15], 6);
    EXPECT_EQ(Form->Machine.Flags, 15);
    for (int word = 0; word < 16; ++word)
        EXPECT_EQ(Edit(TForm1::FirstDecodeEdit + word)->text(),
                  QString::fromStdU16String(DecodeCp1251(DecodeCommand(Form->Machine, word).View())));
    EXPECT_FALSE(Edit(149)->text().isEmpty());
}

TEST_F(Panels, FailingFieldLeavesTheBytesBeforeItLoadedAndTheRestUnchanged)
{
    const TMachineState before = Form->Machine;
    for (QLineEdit* field : Form->findChildren<QLineEdit*>())
        if (field->text().size() == 4)
            field->setText("1111");
    Edit(45)->setText("11x1");  // word 5, M0
    EXPECT_THROW(Form->LoadAll(), EConvertError);

    const auto* loaded = reinterpret_cast<const Byte*>(&Form->Machine);
    const auto* old = reinterpret_cast<const Byte*>(&before);
    for (std::size_t i = 0; i < sizeof(TMachineState); ++i)
        EXPECT_EQ(loaded[i], i < 8 * 5 + 4 ? 15 : old[i]) << "byte " << i;
    for (int word = 0; word < 16; ++word)
        EXPECT_TRUE(Edit(TForm1::FirstDecodeEdit + word)->text().isEmpty());
}

TEST_F(Panels, DigitsAboveOneAreShownBackAsTheLowFourBits)
{
    Type(Cell(0, 0), "2000");
    Type(Cell(0, 1), "0120");
    Load();
    EXPECT_EQ(Form->Machine.ProgMem[0].D, 16);
    EXPECT_EQ(Form->Machine.ProgMem[0].B, 8);
    EXPECT_EQ(Cell(0, 0)->text(), "2000");  // a load does not rewrite the fields
    Step();
    EXPECT_EQ(Cell(0, 0)->text(), "0000");
    EXPECT_EQ(Cell(0, 1)->text(), "1000");
}
