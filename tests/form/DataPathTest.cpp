// The picture of the data path: every combination of operand source, ALU function, destination
// and sequencer code lights the wires the hand-written tables below name, and no other, each
// carrying what the step put on it as the record after the step holds it; the tables of units
// and wires hang together; the form hands the picture over after every step and at rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "DataPath.h"
#include "FormFixture.h"
#include "StepSentence.h"

namespace {

using TNames = std::set<std::string>;

// The wires each code lights, by the code's meaning; the sequencer's by whether its condition held.
struct TOperandRow {
    const char* Name;
    TNames Wires;
};
// The word's fields A and B light with the registers they pick.
const TOperandRow OperandRows[8] = {
    {"RON(A), RQ", {"A", "RonAR", "RQS"}},
    {"RON(A), RON(B)", {"A", "B", "RonAR", "RonBS"}},
    {"0, RQ", {"RQS"}},
    {"0, RON(B)", {"B", "RonBS"}},
    {"0, RON(A)", {"A", "RonAS"}},
    {"D, RON(A)", {"A", "DR", "RonAS"}},
    {"D, RQ", {"DR", "RQS"}},
    {"D, 0", {"DR"}},
};

const TNames Shifted = {"B", "RonBIn", "RonBShiftIn", "RonBShiftOut", "Y"};
const TNames ShiftedWithRQ = {"B", "RonBIn", "RonBShiftIn", "RonBShiftOut", "RQIn", "RQShiftIn", "RQShiftOut", "Y"};
const TNames DestinationRows[8] = {
    {"RQIn", "Y"}, {"Y"},   {"A", "B", "RonBIn", "RonAY"}, {"B", "RonBIn", "Y"}, ShiftedWithRQ, Shifted,
    ShiftedWithRQ, Shifted,
};

struct TSequencerRow {
    const char* Name;
    Byte Code;
    Byte StReg;  // what the conditional codes test
    TNames Wires;
};
const TSequencerRow SequencerRows[] = {
    {"Jnz taken", 0, 0, {"AR", "Condition"}},
    {"Jnz not taken", 0, FlagZ, {"NextWord", "Condition"}},
    {"Jmp", 1, 0, {"AR", "StRegLoad"}},
    {"Jnxt", 2, 0, {"NextWord", "StRegLoad"}},
    {"Jadr", 3, 0, {"StRegLoad"}},
    {"Clnz taken", 4, 0, {"AR", "NextWord", "Push", "SPSlot", "Condition"}},
    {"Clnz not taken", 4, FlagZ, {"NextWord", "Condition"}},
    {"Call", 5, 0, {"AR", "NextWord", "Push", "SPSlot", "StRegLoad"}},
    {"Ret", 6, 0, {"Pop", "SPSlot", "StRegLoad"}},
    {"Jsp", 7, 0, {"Push", "Pop", "SPSlot", "StRegLoad"}},
    {"Jsnz taken", 8, 0, {"Push", "Pop", "SPSlot", "Condition"}},
    {"Jsnz not taken", 8, FlagZ, {"NextWord", "Pop", "SPSlot", "Condition"}},
    {"Push", 9, 0, {"NextWord", "Push", "SPSlot", "StRegLoad"}},
    {"Pop", 10, 0, {"NextWord", "Pop", "SPSlot", "StRegLoad"}},
    {"Jsnc4 taken", 11, 0, {"Push", "Pop", "SPSlot", "Condition"}},
    {"Jsnc4 not taken", 11, FlagC4, {"NextWord", "Pop", "SPSlot", "Condition"}},
    {"Jz taken", 12, FlagZ, {"AR", "Condition"}},
    {"Jz not taken", 12, 0, {"NextWord", "Condition"}},
    {"Jf3 taken", 13, FlagF3, {"AR", "Condition"}},
    {"Jf3 not taken", 13, 0, {"NextWord", "Condition"}},
    {"Jovr taken", 14, FlagOVR, {"AR", "Condition"}},
    {"Jovr not taken", 14, 0, {"NextWord", "Condition"}},
    {"Jc4 taken", 15, FlagC4, {"AR", "Condition"}},
    {"Jc4 not taken", 15, 0, {"NextWord", "Condition"}},
};

// Lit on every step: the word's fetch and codes, the ALU's inputs and outputs, the next address.
const TNames EveryStep = {"PCAddress", "CA", "I02", "I35", "C0", "I68", "R", "S", "F", "FlagsOut", "Next", "NextPC"};

// A record whose every byte carries bits above its field's width, so a value not cut shows.
TMachineState Record(const TSequencerRow& sequencer, Byte operands, Byte function, Byte carry, Byte destination)
{
    TMachineState state{};
    for (Byte i = 0; i < 16; ++i)
        state.RON[i] = static_cast<Byte>(0xA0 | ((i * 7 + 3) & 15));
    for (Byte i = 0; i < 4; ++i)
        state.Stack[i] = static_cast<Byte>(0x50 | (9 + i));
    state.SP = 0xF6;  // slot 2
    state.PC = 0x35;  // word 5
    state.RQ = 0xCB;
    state.Flags = 0xC0;
    state.StReg = static_cast<Byte>(0xF0 | sequencer.StReg);
    TMicroWord& word = state.ProgMem[5];
    word = {0x9D,
            0x76,
            0x13,
            static_cast<Byte>(0x40 | carry << 3 | function),
            static_cast<Byte>(0x88 | operands),
            static_cast<Byte>(0x10 | destination),
            static_cast<Byte>(0x20 | sequencer.Code),
            0xEC};
    return state;
}

TNames LitWires(const TPathMarks& marks)
{
    TNames lit;
    for (std::size_t i = 0; i < PathWireCount; ++i)
        if (marks.WireLit[i])
            lit.insert(std::string(PathWires()[i].Name));
    return lit;
}

TNames LitUnits(const TPathMarks& marks)
{
    TNames lit;
    for (std::size_t i = 0; i < PathUnitCount; ++i)
        if (marks.UnitLit[i])
            lit.insert(std::string(PathUnits()[i].Name));
    return lit;
}

Byte Wire(const TPathMarks& marks, std::string_view name)
{
    const std::size_t i = PathWireIndex(name);
    EXPECT_LT(i, PathWireCount) << name;
    EXPECT_TRUE(i < PathWireCount && marks.WireValue[i].has_value()) << name;
    return i < PathWireCount ? marks.WireValue[i].value_or(0xFF) : 0xFF;
}

Byte Unit(const TPathMarks& marks, std::string_view name)
{
    const std::size_t i = PathUnitIndex(name);
    EXPECT_LT(i, PathUnitCount) << name;
    EXPECT_TRUE(i < PathUnitCount && marks.UnitValue[i].has_value()) << name;
    return i < PathUnitCount ? marks.UnitValue[i].value_or(0xFF) : 0xFF;
}

}  // namespace

// Every operand source, ALU function with either carry, destination and sequencer code (each
// conditional one taken and not): the lit wires are exactly those the tables name, and the
// values on the wires that end in a register are what the record after the step holds.
TEST(DataPath, LightsWhatEveryCombinationOfCodesUses)
{
    for (const TSequencerRow& sequencer : SequencerRows)
        for (Byte operands = 0; operands < 8; ++operands)
            for (Byte function = 0; function < 16; ++function)
                for (Byte destination = 0; destination < 8; ++destination) {
                    const Byte code = function & 7;
                    const Byte carry = function >> 3;
                    const TMachineState before = Record(sequencer, operands, code, carry, destination);
                    TMachineState after = before;
                    StepMachine(after);
                    const TPathMarks marks = StepPath(DescribeStep(before), after);

                    TNames expected = EveryStep;
                    expected.insert(sequencer.Wires.begin(), sequencer.Wires.end());
                    const TOperandRow& source = OperandRows[operands];
                    expected.insert(source.Wires.begin(), source.Wires.end());
                    expected.insert(DestinationRows[destination].begin(), DestinationRows[destination].end());
                    const TNames lit = LitWires(marks);
                    if (lit != expected) {
                        std::string names;
                        for (const std::string& name : lit)
                            names += name + " ";
                        ADD_FAILURE() << "lit: " << names << "\n"
                                      << sequencer.Name << ", operands " << source.Name << ", function " << int(code)
                                      << " C0 " << int(carry) << ", destination " << int(destination);
                        return;
                    }

                    // The word's fields, each cut to its wire.
                    EXPECT_EQ(Wire(marks, "A"), 3);
                    EXPECT_EQ(Wire(marks, "B"), 6);
                    EXPECT_EQ(Wire(marks, "AR"), 12);
                    EXPECT_EQ(Wire(marks, "CA"), sequencer.Code);
                    EXPECT_EQ(Wire(marks, "I02"), operands);
                    EXPECT_EQ(Wire(marks, "I35"), code);
                    EXPECT_EQ(Wire(marks, "C0"), carry);
                    EXPECT_EQ(Wire(marks, "I68"), destination);
                    EXPECT_EQ(Wire(marks, "PCAddress"), 5);
                    EXPECT_EQ(Wire(marks, "DR"), 13);
                    EXPECT_EQ(Wire(marks, "RonAR"), before.RON[3] & 15);
                    EXPECT_EQ(Wire(marks, "RonBS"), before.RON[6] & 15);
                    EXPECT_EQ(Wire(marks, "RQS"), before.RQ & 15);
                    // What the step left in the record.
                    EXPECT_EQ(Wire(marks, "Next"), after.PC);
                    EXPECT_EQ(Wire(marks, "NextPC"), after.VU1Out);
                    EXPECT_EQ(Wire(marks, "FlagsOut"), after.Flags & AluFlags);
                    EXPECT_EQ(Wire(marks, destination == 2 ? "RonAY" : "Y"), after.VS1Out);
                    if (destination >= 2) {
                        EXPECT_EQ(Wire(marks, "RonBIn"), after.RON[6]);
                    }
                    if (destination == 0 || destination == 4 || destination == 6) {
                        EXPECT_EQ(Wire(marks, "RQIn"), after.RQ);
                    }
                    if (sequencer.Wires.contains("StRegLoad")) {
                        EXPECT_EQ(Wire(marks, "StRegLoad"), after.StReg);
                    }
                    if (sequencer.Wires.contains("Push")) {
                        EXPECT_EQ(Wire(marks, "Push"), after.Stack[Wire(marks, "SPSlot")]);
                    }
                    if (sequencer.Wires.contains("Pop")) {
                        EXPECT_EQ(Wire(marks, "Pop"), before.Stack[Wire(marks, "SPSlot")] & 15);
                    }
                    if (destination == 1) {
                        EXPECT_EQ(Wire(marks, "F"), after.VS1Out);
                    }
                    EXPECT_EQ(Unit(marks, "SP"), after.SP & 3);
                    EXPECT_EQ(Unit(marks, "Flags"), after.Flags & 0x3F);
                    if (HasFailure())
                        return;
                }
}

// The registers a step read or wrote are lit, the others faint; a stack slot lights only when the
// stack is used.
TEST(DataPath, LightsTheRegistersTheStepUsed)
{
    const struct {
        const char* Name;
        Byte Operands;
        Byte Destination;
        Byte Sequencer;
        TNames Units;  // the registers lit among RON0..15, RQ, D, the stack and SP
    } cases[] = {
        {"RON(A) and RQ read, nothing written", 0, 1, 2, {"RON", "RON3", "RQ"}},
        {"RON(B) read and written", 3, 3, 2, {"RON", "RON6"}},
        {"D read, RQ written", 7, 0, 2, {"D", "RQ"}},
        {"RON(A) out on Y, RON(B) written", 7, 2, 2, {"D", "RON", "RON3", "RON6"}},
        {"a call pushes into slot 2", 7, 1, 5, {"D", "Stack", "Stack2", "SP"}},
        {"a return pops slot 1", 7, 1, 6, {"D", "Stack", "Stack1", "SP"}},
    };
    const TNames everyStep
        = {"PC", "ProgMem", "Word", "AddrSel", "VU1Out", "SelR", "SelS", "ALU", "Flags", "Shifter", "VS1Out", "StReg"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSequencerRow row{c.Name, c.Sequencer, 0, {}};
        const TMachineState before = Record(row, c.Operands, 0, 0, c.Destination);
        TMachineState after = before;
        StepMachine(after);
        TNames expected = everyStep;
        expected.insert(c.Units.begin(), c.Units.end());
        const TPathMarks marks = StepPath(DescribeStep(before), after);
        EXPECT_EQ(LitUnits(marks), expected);
        EXPECT_EQ(Unit(marks, "RON6"), after.RON[6] & 15);
        EXPECT_EQ(Unit(marks, "Word"), 5);
    }
}

// Before any step nothing is lit, the registers show the record cut to their widths, and the
// units and wires between them show nothing.
TEST(DataPath, AtRestShowsTheRecordAndLightsNothing)
{
    const TMachineState state = Record(SequencerRows[0], 0, 0, 0, 0);
    const TPathMarks marks = RestingPath(state);
    EXPECT_EQ(LitUnits(marks), TNames{});
    EXPECT_EQ(LitWires(marks), TNames{});
    EXPECT_EQ(Unit(marks, "PC"), 5);
    EXPECT_EQ(Unit(marks, "SP"), 2);
    EXPECT_EQ(Unit(marks, "RQ"), 11);
    EXPECT_EQ(Unit(marks, "RON15"), state.RON[15] & 15);
    EXPECT_EQ(Unit(marks, "Stack3"), 12);
    EXPECT_FALSE(marks.UnitValue[PathUnitIndex("ALU")].has_value());
    for (std::size_t i = 0; i < PathWireCount; ++i)
        EXPECT_FALSE(marks.WireValue[i].has_value()) << PathWires()[i].Name;
}

// The tables hang together: names unique, units inside the picture, registers and stack slots
// inside their frames, every wire's ends on the edges of the units it joins.
TEST(DataPath, TablesHangTogether)
{
    std::set<std::string_view> names;
    const auto inside = [](const TRect& outer, const TRect& inner) {
        return inner.Left >= outer.Left && inner.Top >= outer.Top
               && inner.Left + inner.Width <= outer.Left + outer.Width
               && inner.Top + inner.Height <= outer.Top + outer.Height;
    };
    const TRect picture{0, 0, PathWidth, PathHeight};
    const auto onEdge = [](const TRect& r, TPoint p) {
        const bool acrossX = p.X >= r.Left && p.X <= r.Left + r.Width;
        const bool acrossY = p.Y >= r.Top && p.Y <= r.Top + r.Height;
        return (acrossY && (p.X == r.Left || p.X == r.Left + r.Width))
               || (acrossX && (p.Y == r.Top || p.Y == r.Top + r.Height));
    };
    for (const TPathUnit& unit : PathUnits()) {
        EXPECT_TRUE(names.insert(unit.Name).second) << unit.Name;
        EXPECT_TRUE(inside(picture, unit.Place)) << unit.Name;
        const std::string_view name = unit.Name;
        if (name.starts_with("RON") && name != "RON") {
            EXPECT_TRUE(inside(PathUnits()[PathUnitIndex("RON")].Place, unit.Place)) << name;
        }
        if (name.starts_with("Stack") && name != "Stack") {
            EXPECT_TRUE(inside(PathUnits()[PathUnitIndex("Stack")].Place, unit.Place)) << name;
        }
    }
    for (const TPathWire& wire : PathWires()) {
        EXPECT_TRUE(names.insert(wire.Name).second) << wire.Name;
        const TRect& from = PathUnits()[PathUnitIndex(wire.From)].Place;
        const TRect& to = PathUnits()[PathUnitIndex(wire.To)].Place;
        EXPECT_TRUE(onEdge(from, wire.Points.front())) << wire.Name;
        EXPECT_TRUE(onEdge(to, wire.Points.back())) << wire.Name;
        for (std::size_t i = 1; i < wire.Points.size(); ++i)  // straight runs across and down
            EXPECT_TRUE(wire.Points[i].X == wire.Points[i - 1].X || wire.Points[i].Y == wire.Points[i - 1].Y)
                << wire.Name;
    }
}

// A unit says its name and value; registers and slots their numbers.
TEST(DataPath, UnitsSayTheirNamesAndValues)
{
    const TPathUnit& ron = PathUnits()[PathUnitIndex("RON12")];
    EXPECT_EQ(PathUnitSpoken(ron, Byte{5}, TLanguage::English), u"RON12: 0101");
    EXPECT_EQ(PathUnitSpoken(ron, Byte{5}, TLanguage::Russian), u"\u0420\u041E\u041D12: 0101");
    const TPathUnit& flags = PathUnits()[PathUnitIndex("Flags")];
    EXPECT_EQ(PathUnitSpoken(flags, Byte{0x21}, TLanguage::English), u"Flags: 100001");
    const TPathUnit& alu = PathUnits()[PathUnitIndex("ALU")];
    EXPECT_EQ(PathUnitSpoken(alu, std::nullopt, TLanguage::English), u"ALU");
}

namespace {
class DataPathOnBench : public FormFixture {};
}  // namespace

// The form hands the picture over after each step, with the step's sentence, and at rest after a
// reset and a load; the menu entry opens it showing what is current.
TEST_F(DataPathOnBench, FollowsTheStepsAndTheResets)
{
    Step();
    ASSERT_TRUE(View.Path.has_value());
    EXPECT_EQ(View.PathSentence, View.Status());
    EXPECT_TRUE(View.Path->WireLit[PathWireIndex("NextPC")]);
    EXPECT_EQ(View.Path->UnitValue[PathUnitIndex("PC")], Byte{1});

    Click("mnuDataPath");
    EXPECT_TRUE(View.PathOpen);
    EXPECT_TRUE(View.Path->WireLit[PathWireIndex("NextPC")]);
    EXPECT_FALSE(View.PathSentence.empty());

    Click("Button3");
    EXPECT_EQ(LitWires(*View.Path), TNames{});
    EXPECT_TRUE(View.PathSentence.empty());
    EXPECT_EQ(View.Path->UnitValue[PathUnitIndex("PC")], Byte{0});

    Step();
    Click("Button2");
    EXPECT_EQ(LitUnits(*View.Path), TNames{});
}
