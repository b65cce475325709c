// The register table: each name reaches the field of the record it names, and a flag only its
// own bit of Flags.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "MachineRegisters.h"

namespace {

// The byte a name stands for, written with the record's own fields.
struct TNamedField {
    const char* Name;
    Byte* (*Field)(TMachineState&);
    Byte FlagMask;
};

const TNamedField NamedFields[] = {
    {"RON0", [](TMachineState& s) { return &s.RON[0]; }, 0},
    {"RON9", [](TMachineState& s) { return &s.RON[9]; }, 0},
    {"RON15", [](TMachineState& s) { return &s.RON[15]; }, 0},
    {"Stack0", [](TMachineState& s) { return &s.Stack[0]; }, 0},
    {"Stack3", [](TMachineState& s) { return &s.Stack[3]; }, 0},
    {"RQ", [](TMachineState& s) { return &s.RQ; }, 0},
    {"PC", [](TMachineState& s) { return &s.PC; }, 0},
    {"SP", [](TMachineState& s) { return &s.SP; }, 0},
    {"VU1Out", [](TMachineState& s) { return &s.VU1Out; }, 0},
    {"VS1Out", [](TMachineState& s) { return &s.VS1Out; }, 0},
    {"StReg", [](TMachineState& s) { return &s.StReg; }, 0},
    {"Z", [](TMachineState& s) { return &s.Flags; }, 0x01},
    {"F3", [](TMachineState& s) { return &s.Flags; }, 0x02},
    {"OVR", [](TMachineState& s) { return &s.Flags; }, 0x04},
    {"C4", [](TMachineState& s) { return &s.Flags; }, 0x08},
    {"P", [](TMachineState& s) { return &s.Flags; }, 0x10},
    {"G", [](TMachineState& s) { return &s.Flags; }, 0x20},
};

TEST(MachineRegisters, EachNameSetsOnlyItsOwnFieldOrFlag)
{
    for (const TNamedField& named : NamedFields) {
        SCOPED_TRACE(named.Name);
        const TMachineRegister* reg = FindRegister(named.Name);
        ASSERT_NE(reg, nullptr);
        const Byte largest = static_cast<Byte>((1 << reg->Width) - 1);
        // Bits 6 and 7 of Flags set beforehand show that a flag leaves the rest of its byte alone.
        TMachineState state{};
        state.Flags = 0xC0;
        TMachineState expected = state;
        Byte& field = *named.Field(expected);
        field = named.FlagMask ? static_cast<Byte>(field | named.FlagMask) : largest;

        SetRegister(state, *reg, largest);

        EXPECT_EQ(std::memcmp(&state, &expected, sizeof state), 0);
        EXPECT_EQ(RegisterValue(state, *reg), largest);
        SetRegister(state, *reg, 0);
        EXPECT_EQ(RegisterValue(state, *reg), 0);
        EXPECT_EQ(state.Flags & 0xC0, 0xC0);
    }
}

TEST(MachineRegisters, NamesAreUniqueAndFoundExactly)
{
    std::set<std::string_view> names;
    for (const TMachineRegister& reg : MachineRegisters) {
        EXPECT_TRUE(names.insert(reg.Name).second) << reg.Name;
        EXPECT_EQ(FindRegister(reg.Name), &reg) << reg.Name;
    }
    EXPECT_EQ(names.size(), RegisterCount);
    for (const char* unknown : {"", "ron1", "RON16", "Stack4", "Flags", "RON"})
        EXPECT_EQ(FindRegister(unknown), nullptr) << unknown;
}

// A value is what fits the register's width; the text is as the window shows it.
TEST(MachineRegisters, ValuesAreCutToTheirWidthAndShownAsTheWindowDoes)
{
    TMachineState state{};
    state.SP = 0x0E;
    state.RQ = 0x1A;
    state.Flags = 0xFF;
    EXPECT_EQ(RegisterValue(state, MachineRegister(TRegisterId::SP)), 2);
    EXPECT_EQ(RegisterValue(state, MachineRegister(TRegisterId::RQ)), 10);
    EXPECT_EQ(RegisterValue(state, MachineRegister(TRegisterId::G)), 1);
    EXPECT_EQ(RegisterByte(state, MachineRegister(TRegisterId::OVR)), 0xFF);
    EXPECT_EQ(RegisterText(MachineRegister(TRegisterId::RQ), 10), "1010");
    EXPECT_EQ(RegisterText(MachineRegister(TRegisterId::C4), 1), "1");
    EXPECT_EQ(MachineRegister(RONRegister(12)).Name, "RON12");
    EXPECT_EQ(MachineRegister(StackRegister(2)).Name, "Stack2");
}

}  // namespace
