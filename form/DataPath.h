#pragma once
// The picture of the data path, as data every front end draws from: the units of the machine
// (the registers, the operand selectors, the ALU with its carry-in and flags, the shifter, the
// two outputs, the sequencer's address selector, the stack, PC, the program memory and the word
// executed) with their places, and the wires between them with their widths and bends. What a
// step used is worked out from its description (DescribeStep): the units and wires it used are
// lit, every wire carries the value the step put on it, cut to the wire's width.
//
// Coordinates are the picture's own pixels, its origin top left; a wire is a polyline through
// its points, its value written at LabelAt.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Catalogue.h"
#include "Layout.h"
#include "StepDescription.h"

inline constexpr int PathWidth = 780;
inline constexpr int PathHeight = 470;

struct TPoint {
    int X = 0;
    int Y = 0;
};

struct TPathUnit {
    std::string_view Name;  // the element's name in both front ends (a widget's object name)
    TRect Place;
    TTextKey Caption;  // what the picture writes in it and a screen reader calls it
    int Number;        // a register's or slot's number after the caption, -1 for none
    int Width;         // the bits of its value; 0: a frame around other units, with no value of its own
};

struct TPathWire {
    std::string_view Name;
    TTextKey Caption;       // what a screen reader and a tooltip call it
    std::string_view From;  // units by name
    std::string_view To;
    std::span<const TPoint> Points;
    TPoint LabelAt;  // where its value is written
    int Width;       // in bits
};

std::span<const TPathUnit> PathUnits();
std::span<const TPathWire> PathWires();

inline constexpr std::size_t PathUnitCount = 37;
inline constexpr std::size_t PathWireCount = 34;

// What the picture shows: every unit and wire lit or faint, and its value where it has one (a
// unit's value once the record holds it or a step has worked it out, a wire's once a step has
// carried it). Indexed as PathUnits() and PathWires().
struct TPathMarks {
    std::array<bool, PathUnitCount> UnitLit{};
    std::array<std::optional<Byte>, PathUnitCount> UnitValue{};
    std::array<bool, PathWireCount> WireLit{};
    std::array<std::optional<Byte>, PathWireCount> WireValue{};
};

// The picture of a step: `step` describes it from the record before it, `after` is the record
// after it. The registers show `after`; the selectors, ALU, shifter and address selector what
// the step worked out.
TPathMarks StepPath(const TStepDescription& step, const TMachineState& after);
// The picture before any step (after a load, a reset, New or Open): nothing lit, the registers
// as the record holds them, the wires and the units between them without a value.
TPathMarks RestingPath(const TMachineState& state);

// The unit's caption in a language ("RON 5"), and what a screen reader says of it: its caption
// and its value in binary, or its caption alone where it has no value.
std::u16string PathUnitCaption(const TPathUnit& unit, TLanguage language);
std::u16string PathUnitSpoken(const TPathUnit& unit, std::optional<Byte> value, TLanguage language);
// A value as `width` binary digits, the most significant first.
std::u16string PathBits(Byte value, int width);

// The index of a unit or wire by name, PathUnitCount / PathWireCount when there is none.
std::size_t PathUnitIndex(std::string_view name);
std::size_t PathWireIndex(std::string_view name);
