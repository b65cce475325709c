// The picture of the data path: its units and wires as tables, and what a step lit on them.

#include "DataPath.h"

#include <algorithm>
#include <iterator>

namespace {

// Lays out the data path as two constant tables, one of units (name, box, caption key, slot
// number, bit width) and one of wires (name, caption key, source and target unit, polyline, label
// point, bit width), and checks at compile time that every wire names a unit of the table.
// StepPath turns one executed step into a TPathMarks record: it first writes the machine's
// register values unlit, then lights the units and wires the sequencer, operand, ALU and
// destination parts of the step used, giving each one the value it carried. RestingPath does only
// the first part. The remaining functions turn a unit and its value into captions and binary digit
// strings.
constexpr TPathUnit Units[] = {
    // The sequencer, on the left: PC, the program memory and the word it reads along the top.
    {"PC", {24, 14, 60, 32}, "Path.PC", -1, 4},
    {"ProgMem", {120, 8, 140, 44}, "Path.ProgMem", -1, 4},
    {"Word", {280, 8, 490, 44}, "Path.Word", -1, 4},
    {"StReg", {24, 196, 60, 32}, "Path.StReg", -1, 4},
    {"AddrSel", {120, 190, 130, 44}, "Path.AddrSel", -1, 4},
    {"VU1Out", {120, 262, 80, 32}, "Path.VU1Out", -1, 4},
    {"Stack", {20, 320, 240, 72}, "Path.Stack", -1, 0},
    {"Stack0", {28, 344, 54, 40}, "Path.StackSlot", 0, 4},
    {"Stack1", {86, 344, 54, 40}, "Path.StackSlot", 1, 4},
    {"Stack2", {144, 344, 54, 40}, "Path.StackSlot", 2, 4},
    {"Stack3", {202, 344, 54, 40}, "Path.StackSlot", 3, 4},
    {"SP", {24, 412, 60, 32}, "Path.SP", -1, 2},
    // The slice, on the right: the registers, the selectors, the ALU, the shifter, the output.
    {"RON", {310, 90, 96, 372}, "Path.RONBlock", -1, 0},
    {"RON0", {316, 108, 84, 20}, "Path.RON", 0, 4},
    {"RON1", {316, 130, 84, 20}, "Path.RON", 1, 4},
    {"RON2", {316, 152, 84, 20}, "Path.RON", 2, 4},
    {"RON3", {316, 174, 84, 20}, "Path.RON", 3, 4},
    {"RON4", {316, 196, 84, 20}, "Path.RON", 4, 4},
    {"RON5", {316, 218, 84, 20}, "Path.RON", 5, 4},
    {"RON6", {316, 240, 84, 20}, "Path.RON", 6, 4},
    {"RON7", {316, 262, 84, 20}, "Path.RON", 7, 4},
    {"RON8", {316, 284, 84, 20}, "Path.RON", 8, 4},
    {"RON9", {316, 306, 84, 20}, "Path.RON", 9, 4},
    {"RON10", {316, 328, 84, 20}, "Path.RON", 10, 4},
    {"RON11", {316, 350, 84, 20}, "Path.RON", 11, 4},
    {"RON12", {316, 372, 84, 20}, "Path.RON", 12, 4},
    {"RON13", {316, 394, 84, 20}, "Path.RON", 13, 4},
    {"RON14", {316, 416, 84, 20}, "Path.RON", 14, 4},
    {"RON15", {316, 438, 84, 20}, "Path.RON", 15, 4},
    {"RQ", {430, 140, 64, 32}, "Path.RQ", -1, 4},
    {"D", {680, 52, 56, 30}, "Path.D", -1, 4},
    {"SelS", {480, 200, 90, 32}, "Path.SelS", -1, 4},
    {"SelR", {620, 200, 90, 32}, "Path.SelR", -1, 4},
    {"ALU", {480, 260, 210, 44}, "Path.ALU", -1, 4},
    {"Flags", {714, 262, 50, 40}, "Path.Flags", -1, 6},
    {"Shifter", {440, 330, 250, 40}, "Path.Shifter", -1, 4},
    {"VS1Out", {500, 400, 120, 32}, "Path.VS1Out", -1, 4},
};

// The points of every wire, one array each; the word's fields leave it along its bottom edge.
constexpr TPoint PCAddressPoints[] = {{84, 30}, {120, 30}};
// Labelled wires leave along the units' edges; the points run from the source unit towards the
// target unit, and PCAddress, Next and NextPC together close the loop from PC through the address
// selector back to PC.
constexpr TPoint NextWordPoints[] = {{54, 46}, {54, 150}, {150, 150}, {150, 190}};
constexpr TPoint ARPoints[] = {{290, 52}, {290, 120}, {190, 120}, {190, 190}};
constexpr TPoint CAPoints[] = {{300, 52}, {300, 160}, {215, 160}, {215, 190}};
constexpr TPoint ConditionPoints[] = {{84, 212}, {120, 212}};
// Runs from the Flags box down past the bottom of the picture, along the left margin and back into
// StReg, so it crosses no other unit.
constexpr TPoint StRegLoadPoints[] = {{739, 302}, {739, 464}, {4, 464}, {4, 220}, {24, 220}};
constexpr TPoint NextPoints[] = {{160, 234}, {160, 262}};
constexpr TPoint NextPCPoints[] = {{120, 278}, {12, 278}, {12, 30}, {24, 30}};
constexpr TPoint PushPoints[] = {{250, 212}, {272, 212}, {272, 336}, {260, 336}};
constexpr TPoint PopPoints[] = {{230, 320}, {230, 234}};
constexpr TPoint SPSlotPoints[] = {{54, 412}, {54, 392}};
constexpr TPoint APoints[] = {{330, 52}, {330, 90}};
constexpr TPoint BPoints[] = {{380, 52}, {380, 90}};
constexpr TPoint I02Points[] = {{540, 52}, {540, 192}, {665, 192}, {665, 200}};
constexpr TPoint I35Points[] = {{580, 52}, {580, 260}};
constexpr TPoint C0Points[] = {{600, 52}, {600, 260}};
constexpr TPoint I68Points[] = {{766, 52}, {766, 350}, {690, 350}};
constexpr TPoint RonARPoints[] = {{406, 118}, {640, 118}, {640, 200}};
constexpr TPoint RonASPoints[] = {{406, 208}, {480, 208}};
constexpr TPoint RonBSPoints[] = {{406, 226}, {480, 226}};
constexpr TPoint RQSPoints[] = {{494, 156}, {520, 156}, {520, 200}};
constexpr TPoint DRPoints[] = {{708, 82}, {708, 180}, {690, 180}, {690, 200}};
constexpr TPoint RPoints[] = {{665, 232}, {665, 260}};
constexpr TPoint SPoints[] = {{520, 232}, {520, 260}};
constexpr TPoint FPoints[] = {{580, 304}, {580, 330}};
constexpr TPoint FlagsOutPoints[] = {{690, 282}, {714, 282}};
constexpr TPoint RonBInPoints[] = {{440, 336}, {406, 336}};
constexpr TPoint RonBShiftInPoints[] = {{440, 352}, {406, 352}};
constexpr TPoint RonBShiftOutPoints[] = {{406, 368}, {440, 368}};
constexpr TPoint RQInPoints[] = {{446, 330}, {446, 172}};
constexpr TPoint RQShiftInPoints[] = {{460, 330}, {460, 172}};
constexpr TPoint RQShiftOutPoints[] = {{474, 172}, {474, 330}};
constexpr TPoint YPoints[] = {{560, 370}, {560, 400}};
constexpr TPoint RonAYPoints[] = {{406, 416}, {500, 416}};

// Each From and To must name an entry of Units; WiresJoinUnits rejects the build otherwise. Width
// is the number of bits a lit wire's value keeps.
constexpr TPathWire Wires[] = {
    {"PCAddress", "Wire.PCAddress", "PC", "ProgMem", PCAddressPoints, {88, 16}, 4},
    {"NextWord", "Wire.NextWord", "PC", "AddrSel", NextWordPoints, {60, 136}, 4},
    {"AR", "Wire.AR", "Word", "AddrSel", ARPoints, {228, 106}, 4},
    {"CA", "Wire.CA", "Word", "AddrSel", CAPoints, {250, 146}, 4},
    {"Condition", "Wire.Condition", "StReg", "AddrSel", ConditionPoints, {98, 198}, 1},
    {"StRegLoad", "Wire.StRegLoad", "Flags", "StReg", StRegLoadPoints, {200, 450}, 4},
    {"Next", "Wire.Next", "AddrSel", "VU1Out", NextPoints, {166, 240}, 4},
    {"NextPC", "Wire.NextPC", "VU1Out", "PC", NextPCPoints, {40, 264}, 4},
    {"Push", "Wire.Push", "AddrSel", "Stack", PushPoints, {276, 260}, 4},
    {"Pop", "Wire.Pop", "Stack", "AddrSel", PopPoints, {204, 298}, 4},
    {"SPSlot", "Wire.SPSlot", "SP", "Stack", SPSlotPoints, {60, 396}, 2},
    {"A", "Wire.A", "Word", "RON", APoints, {334, 60}, 4},
    {"B", "Wire.B", "Word", "RON", BPoints, {384, 60}, 4},
    {"I02", "Wire.I02", "Word", "SelR", I02Points, {544, 60}, 3},
    {"I35", "Wire.I35", "Word", "ALU", I35Points, {584, 76}, 3},
    {"C0", "Wire.C0", "Word", "ALU", C0Points, {604, 60}, 1},
    {"I68", "Wire.I68", "Word", "Shifter", I68Points, {740, 100}, 3},
    {"RonAR", "Wire.RonAR", "RON", "SelR", RonARPoints, {560, 104}, 4},
    {"RonAS", "Wire.RonAS", "RON", "SelS", RonASPoints, {410, 194}, 4},
    {"RonBS", "Wire.RonBS", "RON", "SelS", RonBSPoints, {410, 228}, 4},
    {"RQS", "Wire.RQS", "RQ", "SelS", RQSPoints, {524, 166}, 4},
    {"DR", "Wire.DR", "D", "SelR", DRPoints, {712, 120}, 4},
    {"R", "Wire.R", "SelR", "ALU", RPoints, {669, 236}, 4},
    {"S", "Wire.S", "SelS", "ALU", SPoints, {524, 236}, 4},
    {"F", "Wire.F", "ALU", "Shifter", FPoints, {584, 308}, 4},
    {"FlagsOut", "Wire.FlagsOut", "ALU", "Flags", FlagsOutPoints, {716, 304}, 6},
    {"RonBIn", "Wire.RonBIn", "Shifter", "RON", RonBInPoints, {409, 323}, 4},
    {"RonBShiftIn", "Wire.RonBShiftIn", "Shifter", "RON", RonBShiftInPoints, {410, 339}, 1},
    {"RonBShiftOut", "Wire.RonBShiftOut", "RON", "Shifter", RonBShiftOutPoints, {410, 355}, 1},
    {"RQIn", "Wire.RQIn", "Shifter", "RQ", RQInPoints, {414, 250}, 4},
    {"RQShiftIn", "Wire.RQShiftIn", "Shifter", "RQ", RQShiftInPoints, {450, 280}, 1},
    {"RQShiftOut", "Wire.RQShiftOut", "RQ", "Shifter", RQShiftOutPoints, {464, 300}, 1},
    {"Y", "Wire.Y", "Shifter", "VS1Out", YPoints, {564, 376}, 4},
    {"RonAY", "Wire.RonAY", "RON", "VS1Out", RonAYPoints, {430, 402}, 4},
};

// The header's counts size the mark arrays in TPathMarks, so adding a unit or wire here without
// changing them stops the build.
static_assert(std::size(Units) == PathUnitCount && std::size(Wires) == PathWireCount);

// Being consteval, each call is evaluated while compiling; reaching the throw is not a constant
// expression, so a misspelt name in StepPath or ShowRegisters becomes a compile error rather than
// a bad index.
consteval std::size_t UnitIndex(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(Units); ++i)
        if (Units[i].Name == name)
            return i;
    throw "no unit of this name";
}

// Works like UnitIndex, over the wire table.
consteval std::size_t WireIndex(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(Wires); ++i)
        if (Wires[i].Name == name)
            return i;
    throw "no wire of this name";
}

// Every wire joins two units of the table.
consteval bool WiresJoinUnits()
{
    // Calls UnitIndex only for its compile-time failure on an unknown name; its result is not
    // needed.
    for (const TPathWire& wire : Wires) {
        UnitIndex(wire.From);
        UnitIndex(wire.To);
        // A wire needs at least two points to be drawn, and 1 to 8 bits so that its Cut mask fits
        // in a Byte.
        if (wire.Points.size() < 2 || wire.Width < 1 || wire.Width > 8)
            return false;
    }
    return true;
}
static_assert(WiresJoinUnits());

// Keeps the low width bits, e.g. value 0x1D at width 4 gives 0x0D; at width 1 only bit 0 survives.
constexpr Byte Cut(int value, int width) { return static_cast<Byte>(value & ((1 << width) - 1)); }

// Marks and values are set by name; every value is cut to its unit's or wire's width.
class TMarker {
public:
    TPathMarks Marks;

    // Lit marks only accumulate: a later false call never puts out a unit an earlier call lit.
    // Units of width 0 (Stack, RON) are frames and keep no value.
    void Unit(std::size_t index, bool lit, int value)
    {
        Marks.UnitLit[index] = Marks.UnitLit[index] || lit;
        if (Units[index].Width > 0)
            Marks.UnitValue[index] = Cut(value, Units[index].Width);
    }
    // Lights a unit without touching its value, so the value written earlier by ShowRegisters
    // stays on show.
    void Unit(std::size_t index, bool lit) { Marks.UnitLit[index] = Marks.UnitLit[index] || lit; }
    // Unlike units, a wire's lit flag is overwritten, so the last call for a wire decides whether
    // it is lit.
    void Wire(std::size_t index, bool lit, int value)
    {
        Marks.WireLit[index] = lit;
        Marks.WireValue[index] = Cut(value, Wires[index].Width);
    }
};

// The registers as the record holds them; none of them lit.
void ShowRegisters(TMarker& marker, const TMachineState& state)
{
    // Registers show the state after the step; since this runs first in StepPath, later calls that
    // give a value override these.
    marker.Unit(UnitIndex("PC"), false, state.PC);
    marker.Unit(UnitIndex("StReg"), false, state.StReg);
    marker.Unit(UnitIndex("VU1Out"), false, state.VU1Out);
    marker.Unit(UnitIndex("SP"), false, state.SP);
    marker.Unit(UnitIndex("RQ"), false, state.RQ);
    marker.Unit(UnitIndex("Flags"), false, state.Flags);
    marker.Unit(UnitIndex("VS1Out"), false, state.VS1Out);
    // Relies on Stack0 to Stack3 and RON0 to RON15 lying next to each other, in order, in Units.
    for (std::size_t i = 0; i < 4; ++i)
        marker.Unit(UnitIndex("Stack0") + i, false, state.Stack[i]);
    for (std::size_t i = 0; i < 16; ++i)
        marker.Unit(UnitIndex("RON0") + i, false, state.RON[i]);
}

}  // namespace

std::span<const TPathUnit> PathUnits() { return Units; }
std::span<const TPathWire> PathWires() { return Wires; }

// Searches at run time; an unknown name yields the table's size (PathUnitCount), which callers
// must not use as an index.
std::size_t PathUnitIndex(std::string_view name)
{
    const auto* found
        = std::find_if(std::begin(Units), std::end(Units), [name](const TPathUnit& unit) { return unit.Name == name; });
    return static_cast<std::size_t>(found - std::begin(Units));
}

// As PathUnitIndex, with PathWireCount returned when no wire matches.
std::size_t PathWireIndex(std::string_view name)
{
    const auto* found
        = std::find_if(std::begin(Wires), std::end(Wires), [name](const TPathWire& wire) { return wire.Name == name; });
    return static_cast<std::size_t>(found - std::begin(Wires));
}

// The picture between steps: every register with its value and nothing lit.
TPathMarks RestingPath(const TMachineState& state)
{
    TMarker marker;
    ShowRegisters(marker, state);
    return marker.Marks;
}

TPathMarks StepPath(const TStepDescription& step, const TMachineState& after)
{
    TMarker m;
    ShowRegisters(m, after);

    // The sequencer: the word read at PC, its code and the branch it followed.
    const TSequencerStep& seq = step.Sequencer;
    // The masks keep each table index in range whatever the step holds: 16 sequencer codes here, 8
    // operand sources and 8 destinations below.
    const TSequencerCode& code = SequencerCodes[seq.Code & 15];
    const TStackAction stack = seq.Branch.Stack;
    const TAddressSource address = seq.Branch.Address;
    const bool usesStack = stack != TStackAction::None;
    const bool tests = code.Condition.Flag != 0;
    // PC and VU1Out are lit with no value passed, so they show the after-state values set by
    // ShowRegisters.
    m.Unit(UnitIndex("PC"), true);
    m.Unit(UnitIndex("ProgMem"), true, step.Word);
    m.Unit(UnitIndex("Word"), true, step.Word);
    m.Unit(UnitIndex("AddrSel"), true, seq.Next);
    m.Unit(UnitIndex("VU1Out"), true);
    // StReg lights when the code tests a condition flag or when the step loads it from the flags.
    m.Unit(UnitIndex("StReg"), tests || step.LoadsStReg);
    m.Unit(UnitIndex("Stack"), usesStack);
    // Only the slot picked by the stack pointer lights, e.g. Slot 6 masks to 2 and lights Stack2.
    m.Unit(UnitIndex("Stack0") + (seq.Slot & 3), usesStack);
    m.Unit(UnitIndex("SP"), usesStack);
    m.Wire(WireIndex("PCAddress"), true, step.Word);
    // NextWord is also lit on a push, besides being the chosen address source.
    m.Wire(WireIndex("NextWord"), address == TAddressSource::NextWord || stack == TStackAction::Push, seq.NextWord);
    m.Wire(WireIndex("AR"), address == TAddressSource::AR, seq.AR);
    m.Wire(WireIndex("CA"), true, seq.Code);
    m.Wire(WireIndex("Condition"), tests, seq.ConditionBit ? 1 : 0);
    m.Wire(WireIndex("StRegLoad"), step.LoadsStReg, step.StReg);
    m.Wire(WireIndex("Next"), true, seq.Next);
    m.Wire(WireIndex("NextPC"), true, seq.Next);
    // A Top action lights both Push and Pop; Push and Pop alone each light one.
    m.Wire(WireIndex("Push"), stack == TStackAction::Push || stack == TStackAction::Top, seq.Pushed);
    m.Wire(WireIndex("Pop"), stack == TStackAction::Pop || stack == TStackAction::Top, seq.Popped);
    // SPSlot is 2 bits wide, so the slot value is cut the same way as the mask above.
    m.Wire(WireIndex("SPSlot"), usesStack, seq.Slot);

    // The operands: each selector lights the input it took.
    const TOperandStep& ops = step.Operands;
    // The source entry says which input feeds each selector; the flags below decide which RON
    // registers, RQ and D take part.
    const TOperandSource& source = OperandSources[ops.Code & 7];
    const TDestinationStep& dest = step.Destination;
    const TDestination& destination = Destinations[dest.Code & 7];
    const bool shifts = destination.Shift != TShiftDirection::None;
    const bool shiftsRQ = shifts && destination.WithRQ;
    const bool readsA = source.R == TOperand::RonA || source.S == TOperand::RonA;
    const bool outputsA = destination.Output == TOutput::RonA;
    const bool readsB = source.S == TOperand::RonB;
    m.Unit(UnitIndex("D"), source.R == TOperand::D, ops.D);
    m.Unit(UnitIndex("SelR"), true, ops.R);
    m.Unit(UnitIndex("SelS"), true, ops.S);
    m.Unit(UnitIndex("RON"), readsA || outputsA || readsB || destination.WritesRonB);
    // Register A lights when it is read or when it drives the output; register B when it is read
    // into S or written by the shifter. If A and B name the same register, both conditions can
    // light it.
    m.Unit(UnitIndex("RON0") + (ops.A & 15), readsA || outputsA);
    m.Unit(UnitIndex("RON0") + (ops.B & 15), readsB || destination.WritesRonB);
    // RQ counts as used when it feeds S, is written, or is shifted together with RonB.
    m.Unit(UnitIndex("RQ"), source.S == TOperand::RQ || destination.WritesRQ || shiftsRQ);
    m.Wire(WireIndex("A"), readsA || outputsA, ops.A);
    m.Wire(WireIndex("B"), readsB || destination.WritesRonB, ops.B);
    m.Wire(WireIndex("I02"), true, ops.Code);
    m.Wire(WireIndex("RonAR"), source.R == TOperand::RonA, ops.RonA);
    m.Wire(WireIndex("RonAS"), source.S == TOperand::RonA, ops.RonA);
    m.Wire(WireIndex("RonBS"), source.S == TOperand::RonB, ops.RonB);
    m.Wire(WireIndex("RQS"), source.S == TOperand::RQ, ops.RQ);
    m.Wire(WireIndex("DR"), source.R == TOperand::D, ops.D);
    m.Wire(WireIndex("R"), true, ops.R);
    m.Wire(WireIndex("S"), true, ops.S);

    // The ALU: its function, carry-in, result and the six flags it sets on every step.
    m.Unit(UnitIndex("ALU"), true, step.Alu.F);
    // Flags gets no value here; its after-state value comes from ShowRegisters while the FlagsOut
    // wire carries the flags this step produced.
    m.Unit(UnitIndex("Flags"), true);
    m.Wire(WireIndex("I35"), true, step.Alu.Code);
    m.Wire(WireIndex("C0"), true, step.Alu.C0);
    m.Wire(WireIndex("F"), true, step.Alu.F);
    m.Wire(WireIndex("FlagsOut"), true, step.Alu.Flags);

    // The destination: what the shifter wrote and shifted, and what went out on VS1Out.
    m.Unit(UnitIndex("Shifter"), true, destination.WritesRonB ? dest.RonB : step.Alu.F);
    m.Unit(UnitIndex("VS1Out"), true);
    m.Wire(WireIndex("I68"), true, dest.Code);
    m.Wire(WireIndex("RonBIn"), destination.WritesRonB, dest.RonB);
    // The shift-in and shift-out bits of RonB light on any shift; those of RQ only when the
    // destination also shifts RQ.
    m.Wire(WireIndex("RonBShiftIn"), shifts, dest.RonBIn);
    m.Wire(WireIndex("RonBShiftOut"), shifts, dest.RonBOut);
    m.Wire(WireIndex("RQIn"), destination.WritesRQ || shiftsRQ, dest.RQ);
    m.Wire(WireIndex("RQShiftIn"), shiftsRQ, dest.RQIn);
    m.Wire(WireIndex("RQShiftOut"), shiftsRQ, dest.RQOut);
    // Exactly one of Y and RonAY is lit each step, since both depend on outputsA.
    m.Wire(WireIndex("Y"), !outputsA, dest.VS1Out);
    m.Wire(WireIndex("RonAY"), outputsA, dest.VS1Out);
    return m.Marks;
}

// Writes the highest bit first, e.g. value 5 at width 4 gives "0101"; width 0 or less gives an
// empty string.
std::u16string PathBits(Byte value, int width)
{
    std::u16string bits;
    for (int bit = width - 1; bit >= 0; --bit)
        bits += ((value >> bit) & 1) != 0 ? u'1' : u'0';
    return bits;
}

// Numbered units fill their slot number into the caption, written as one digit below 10 and as two
// digits from 10 on, e.g. RON12 gets "12".
std::u16string PathUnitCaption(const TPathUnit& unit, TLanguage language)
{
    const std::u16string_view caption = BenchText(unit.Caption, language);
    if (unit.Number < 0)
        return std::u16string(caption);
    std::u16string number;
    if (unit.Number >= 10)
        number += static_cast<char16_t>(u'0' + unit.Number / 10);
    number += static_cast<char16_t>(u'0' + unit.Number % 10);
    return FillText(caption, {number});
}

// Frames of width 0 and units with no value give only the caption; otherwise the bits follow it,
// e.g. "caption: 0101".
std::u16string PathUnitSpoken(const TPathUnit& unit, std::optional<Byte> value, TLanguage language)
{
    std::u16string spoken = PathUnitCaption(unit, language);
    if (value && unit.Width > 0)
        spoken += u": " + PathBits(*value, unit.Width);
    return spoken;
}
