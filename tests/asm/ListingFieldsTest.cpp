// The listing's names against the bench's reference grids and the decode tables: a name the
// grids give is the grid's text, in Latin letters where the grid has Cyrillic look-alikes.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Layout.h"
#include "ListingFields.h"
#include "TextCodec.h"

namespace {

// A grid cell without its blanks, its Cyrillic Р, О, Н, А and М read as the Latin letters
// they look like; any other character outside ASCII stays visible as "?".
std::string LatinCell(std::u16string_view cell)
{
    std::string text;
    for (const char16_t c : cell) {
        switch (c) {
        case u' ':
            break;
        case u'\u0420':
            text += 'P';
            break;
        case u'\u041E':
            text += 'O';
            break;
        case u'\u041D':
            text += 'H';
            break;
        case u'\u0410':
            text += 'A';
            break;
        case u'\u041C':
            text += 'M';
            break;
        default:
            text += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return text;
}

const TGrid& Grid(int n) { return Grids()[static_cast<std::size_t>(n)]; }

// The decode line of a cleared word with one byte changed, in UTF-8.
std::string DecodeWith(std::size_t offset, Byte value)
{
    TMachineState state{};
    InitMachine(state);
    reinterpret_cast<Byte*>(&state.ProgMem[0])[offset] = value;
    return Utf8FromCp1251(DecodeCommand(state, 0).View());
}

}  // namespace

TEST(ListingFields, FunctionsAreTheGridsTextsAsTheDecodeLineWritesThem)
{
    for (int code = 0; code < 8; ++code) {
        std::string grid = LatinCell(Grid(0).Cell(code + 1, 1));
        for (std::size_t at; (at = grid.find("--")) != std::string::npos;)
            grid.replace(at, 2, "-");
        EXPECT_EQ(FunctionNames[code], grid) << code;
        EXPECT_NE(DecodeWith(offsetof(TMicroWord, CO), static_cast<Byte>(code)).find("{" + grid + "}"),
                  std::string::npos)
            << code;
    }
    EXPECT_EQ(LatinCell(Grid(0).Cell(0, 2)), "C0=0");
    EXPECT_EQ(LatinCell(Grid(0).Cell(0, 3)), "C0=1");
}

TEST(ListingFields, OperandPairsAreTheGridsColumnsRThenS)
{
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(OperandNames[code], LatinCell(Grid(1).Cell(code + 1, 1)) + "," + LatinCell(Grid(1).Cell(code + 1, 2)))
            << code;
    EXPECT_EQ(LatinCell(Grid(1).Cell(0, 3)), "M0=0");  // the grid's М is Cyrillic
    EXPECT_EQ(LatinCell(Grid(1).Cell(0, 4)), "M0=1");
}

TEST(ListingFields, DestinationsAreTheGridsTextsWhereTheyTellTheCodesApart)
{
    // The grid says "no load" in Cyrillic for code 1 and gives codes 2 and 3 one text; the
    // decode line tells code 1 by its output Y.
    EXPECT_EQ(DestinationNames[1], "F-->Y");
    EXPECT_NE(DecodeWith(offsetof(TMicroWord, M1), 1).find("Y=F"), std::string::npos);
    EXPECT_EQ(DestinationNames[2], LatinCell(Grid(2).Cell(3, 1)) + ",POH(A)-->Y");
    for (const int code : {0, 3, 4, 5, 6, 7})
        EXPECT_EQ(DestinationNames[code], LatinCell(Grid(2).Cell(code + 1, 1))) << code;
    EXPECT_EQ(LatinCell(Grid(2).Cell(0, 2)), "M1=0");
    EXPECT_EQ(LatinCell(Grid(2).Cell(0, 3)), "M1=1");
}

TEST(ListingFields, SequencerCodesAreTheGridsMnemonics)
{
    for (int code = 0; code < 16; ++code) {
        EXPECT_EQ(SequencerNames[code], LatinCell(Grid(3).Cell(code + 1, 1))) << code;
        const std::string decode = DecodeWith(offsetof(TMicroWord, CA), static_cast<Byte>(code));
        EXPECT_EQ(decode.substr(decode.rfind("  ") + 2, SequencerNames[code].size()), SequencerNames[code]) << code;
    }
}

TEST(ListingFields, NamesAreAsciiWordsNoOtherFieldTakes)
{
    std::set<std::string_view> seen;
    for (const TListingField& field : ListingFields()) {
        if (!field.Coded)
            continue;
        for (const std::string_view name : field.Coded->Names) {
            EXPECT_TRUE(seen.insert(name).second) << name;
            for (const char c : name)
                EXPECT_TRUE(c > ' ' && c < 0x7F && c != ';' && c != '=') << name;
        }
    }
}
