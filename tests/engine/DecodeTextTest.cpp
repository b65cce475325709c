#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Unit11.h"

namespace {

// Bytes written as hex pairs, blanks between them ignored.
std::string FromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == ' ')
            continue;
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        ++i;
    }
    return bytes;
}

// A word of the default program with the four fields that the line reads.
TMachineState WithWord(Byte M1, Byte M0, Byte CO, Byte CA)
{
    TMachineState state{};
    InitMachine(state);
    TMicroWord& word = state.ProgMem[5];
    word.M1 = M1;
    word.M0 = M0;
    word.CO = CO;
    word.CA = CA;
    return state;
}

std::string Decode(const TMachineState& state) { return std::string(DecodeCommand(state, 5).View()); }

}  // namespace

TEST(DecodeText, DefaultWord)
{
    TMachineState state{};
    InitMachine(state);
    // "Y=F = D{R*S}0  Jnxt"
    EXPECT_EQ(std::string(DecodeCommand(state, 0).View()),
              FromHex("59 3D 46 20 3D 20 44 7B 52 2A 53 7D 30 20 20 4A 6E 78 74"));
}

TEST(DecodeText, LongestLine)
{
    // "РОН(B)=F/2,PQ=PQ/2 = РОН(А){/R/(+)/S}РОН(В)  Jovr AR": Latin B in the destination text,
    // Cyrillic А and В in the operand names.
    const std::string expected = FromHex(
        "D0 CE CD 28 42 29 3D 46 2F 32 2C 50 51 3D 50 51 2F 32"
        "20 3D 20"
        "D0 CE CD 28 C0 29"
        "7B 2F 52 2F 28 2B 29 2F 53 7D"
        "D0 CE CD 28 C2 29"
        "20 20 4A 6F 76 72 20 41 52");
    ASSERT_EQ(expected.size(), 52u);
    EXPECT_EQ(Decode(WithWord(4, 1, 7, 14)), expected);
}

// Every row of the operand names, through a line "Y=F = <R>{R*S}<S>  Jnxt".
TEST(DecodeText, OperandNames)
{
    struct TNames {
        const char* R;
        const char* S;
    };
    constexpr TNames rows[8] = {
        {"D0 CE CD 28 C0 29", "D0 51"},              // Cyrillic А; Latin Q
        {"D0 CE CD 28 C0 29", "D0 CE CD 28 C2 29"},  // Cyrillic А, Cyrillic В
        {"30", "D0 51"},
        {"30", "D0 CE CD 28 42 29"},  // Latin B
        {"30", "D0 CE CD 28 41 29"},  // Latin A
        {"44", "D0 CE CD 28 41 29"},
        {"44", "D0 51"},
        {"44", "30"},
    };
    for (Byte source = 0; source < 8; ++source) {
        const std::string expected = FromHex("59 3D 46 20 3D 20") + FromHex(rows[source].R) + FromHex("7B 52 2A 53 7D")
                                     + FromHex(rows[source].S) + FromHex("20 20 4A 6E 78 74");
        EXPECT_EQ(Decode(WithWord(1, source, 4, 2)), expected) << "source " << int(source);
    }
}

// Every destination text, through a line "<destination> = D{R*S}0  Jnxt".
TEST(DecodeText, DestinationTexts)
{
    constexpr const char* texts[8] = {
        "50 51 3D 46",              // PQ=F
        "59 3D 46",                 // Y=F
        "D0 CE CD 28 42 29 3D 46",  // РОН(B)=F
        "D0 CE CD 28 42 29 3D 46",
        "D0 CE CD 28 42 29 3D 46 2F 32 2C 50 51 3D 50 51 2F 32",  // ...=F/2,PQ=PQ/2
        "D0 CE CD 28 42 29 3D 46 2F 32",
        "D0 CE CD 28 42 29 3D 46 2A 32 2C 50 51 3D 50 51 2A 32",  // ...=F*2,PQ=PQ*2
        "D0 CE CD 28 42 29 3D 46 2A 32",
    };
    for (Byte code = 0; code < 8; ++code) {
        const std::string expected = FromHex(texts[code]) + FromHex("20 3D 20 44 7B 52 2A 53 7D 30 20 20 4A 6E 78 74");
        EXPECT_EQ(Decode(WithWord(code, 7, 4, 2)), expected) << "destination " << int(code);
    }
}

// Function names and mnemonics are all Latin, digits and signs.
TEST(DecodeText, FunctionNamesAndMnemonics)
{
    constexpr const char* functions[8] = {"R+S+CO", "S-R-1+CO", "R-S-1+CO", "RvS", "R*S", "/R*S", "R(+)S", "/R/(+)/S"};
    for (Byte code = 0; code < 8; ++code)
        EXPECT_EQ(Decode(WithWord(1, 7, code, 2)), std::string("Y=F = D{") + functions[code] + "}0  Jnxt");

    constexpr const char* mnemonics[16]
        = {"Jnz AR", "Jmp AR", "Jnxt", "Jadr",  "Clnz AR", "Call AR", "Ret",     "Jsp",
           "Jsnz",   "Push",   "Pop",  "Jsnc4", "Jz AR",   "Jf3 AR",  "Jovr AR", "Jc4 AR"};
    for (Byte ca = 0; ca < 16; ++ca)
        EXPECT_EQ(Decode(WithWord(1, 7, 4, ca)), std::string("Y=F = D{R*S}0  ") + mnemonics[ca]);
}

// Bit 3 of CO, M0 and M1, the bits above each field's width, and D, A, B and AR do not enter the
// line.
TEST(DecodeText, IgnoredBitsDecodeAlike)
{
    for (Byte M1 = 0; M1 < 8; ++M1) {
        for (Byte M0 = 0; M0 < 8; ++M0) {
            for (Byte CO = 0; CO < 8; ++CO) {
                for (Byte CA = 0; CA < 16; ++CA) {
                    const std::string plain = Decode(WithWord(M1, M0, CO, CA));
                    TMachineState varied = WithWord(M1 | 0xF8, M0 | 0x08, CO | 0x78, CA | 0xF0);
                    TMicroWord& word = varied.ProgMem[5];
                    word.D = 0xA7;
                    word.A = 0x3C;
                    word.B = 0xFF;
                    word.AR = 0x5B;
                    ASSERT_EQ(Decode(varied), plain);
                }
            }
        }
    }
}
