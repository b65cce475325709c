#include "ListingFields.h"

#include <cstddef>
#include <string>

#include "CodeMeanings.h"

namespace {

// The listing's names of the operands, as the grids write them in Latin letters.
std::string_view OperandName(TOperand operand)
{
    switch (operand) {
    case TOperand::Zero:
        return "0";
    case TOperand::D:
        return "D";
    case TOperand::RonA:
        return "POH(A)";
    case TOperand::RonB:
        return "POH(B)";
    case TOperand::RQ:
        return "PQ";
    }
    return {};
}

constexpr std::string_view OutputName = "Y";  // the slice's output, VS1Out

// What a destination writes, as the grid does: "F/2-->POH(B),Q/2-->PQ". The grid says "no load"
// for code 1 and gives codes 2 and 3 one text; these names say what reaches the output Y as well.
std::string DestinationName(const TDestination& dest)
{
    const auto shifted = [&](std::string_view value) {
        switch (dest.Shift) {
        case TShiftDirection::Right:
            return std::string(value) + "/2";
        case TShiftDirection::Left:
            return "2" + std::string(value);
        case TShiftDirection::None:
            break;
        }
        return std::string(value);
    };
    const std::string_view target = dest.WritesRonB ? OperandName(TOperand::RonB)
                                    : dest.WritesRQ ? OperandName(TOperand::RQ)
                                                    : OutputName;
    std::string name = shifted("F") + "-->" + std::string(target);
    if (dest.WithRQ)
        name += "," + shifted("Q") + "-->" + std::string(OperandName(TOperand::RQ));
    if (dest.Output == TOutput::RonA)
        name += "," + std::string(OperandName(TOperand::RonA)) + "-->" + std::string(OutputName);
    return name;
}

template <std::size_t N>
std::array<std::string_view, N> Views(const std::array<std::string, N>& texts)
{
    std::array<std::string_view, N> views;
    for (std::size_t i = 0; i < N; ++i)
        views[i] = texts[i];
    return views;
}

// Operand pairs R,S by I0-2.
const std::array<std::string, 8> OperandPairTexts = [] {
    std::array<std::string, 8> texts;
    for (std::size_t code = 0; code < texts.size(); ++code)
        texts[code]
            = std::string(OperandName(OperandSources[code].R)) + "," + std::string(OperandName(OperandSources[code].S));
    return texts;
}();

const std::array<std::string, 8> DestinationTexts = [] {
    std::array<std::string, 8> texts;
    for (std::size_t code = 0; code < texts.size(); ++code)
        texts[code] = DestinationName(Destinations[code]);
    return texts;
}();

}  // namespace

// ALU functions by I3-5: the decode line's names, which the grid writes with blanks.
const std::array<std::string_view, 8> FunctionNames = [] {
    std::array<std::string_view, 8> names;
    for (std::size_t code = 0; code < names.size(); ++code)
        names[code] = AluFunctions[code].Text.View();
    return names;
}();

const std::array<std::string_view, 8> OperandNames = Views(OperandPairTexts);

const std::array<std::string_view, 8> DestinationNames = Views(DestinationTexts);

// Sequencer codes by CA: their mnemonics, as the grid names them.
const std::array<std::string_view, 16> SequencerNames = [] {
    std::array<std::string_view, 16> names;
    for (std::size_t code = 0; code < names.size(); ++code)
        names[code] = SequencerCodes[code].Mnemonic;
    return names;
}();

namespace {

constexpr TNumberField D{"D"};
constexpr TNumberField B{"B"};
constexpr TNumberField A{"A"};
constexpr TNumberField AR{"AR"};

const TCodedField Function{"ALU function", "CO", "C0", FunctionNames};
const TCodedField Operands{"operand pair", "M0", "M0", OperandNames};
const TCodedField Destination{"destination", "M1", "M1", DestinationNames};
const TCodedField Sequencer{"sequencer code", "CA", "", SequencerNames};

const TListingField Fields[] = {
    {offsetof(TMicroWord, D), &D, nullptr},          {offsetof(TMicroWord, B), &B, nullptr},
    {offsetof(TMicroWord, A), &A, nullptr},          {offsetof(TMicroWord, CO), nullptr, &Function},
    {offsetof(TMicroWord, M0), nullptr, &Operands},  {offsetof(TMicroWord, M1), nullptr, &Destination},
    {offsetof(TMicroWord, CA), nullptr, &Sequencer}, {offsetof(TMicroWord, AR), &AR, nullptr},
};
static_assert(std::size(Fields) == sizeof(TMicroWord));

}  // namespace

std::span<const TListingField> ListingFields() { return Fields; }
