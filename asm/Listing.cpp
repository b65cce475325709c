/*
 * Renders program memory as aligned text. The first line is a ";" comment naming each field. Then
 * comes one line per word: its right-aligned number, each byte written by FieldText, and the
 * word's decode line after ";". Every column is padded to FieldWidth plus FieldGap, so each field
 * lines up under its heading.
 */
#include "Listing.h"

#include <algorithm>
#include <string_view>

#include "ListingFields.h"
#include "TextCodec.h"

namespace {

constexpr std::size_t FieldGap = 2;
constexpr std::size_t WordNumberWidth = 2;
constexpr std::size_t WordColumnWidth = WordNumberWidth + FieldGap;
// Room for the widest whole byte, "255".
constexpr std::size_t ByteDigits = 3;  // 255

std::size_t LongestName(const TCodedField& field)
{
    std::size_t longest = 0;
    for (const std::string_view name : field.Names)
        longest = std::max(longest, name.size());
    return longest;
}

// The width of a field's widest text: a name and its bit, or the whole byte.
std::size_t FieldWidth(const TListingField& field)
{
    if (field.Number)
        return field.Number->Name.size() + 1 + ByteDigits;
    const TCodedField& coded = *field.Coded;
    // A name plus " C0=1": 1 + 2 + 2 for the blank, bit name and "=n". The result is the larger of
    // this and "CO=255".
    const std::size_t named = LongestName(coded) + (coded.BitName.empty() ? 0 : 1 + coded.BitName.size() + 2);
    return std::max(named, coded.ByteName.size() + 1 + ByteDigits);
}

std::string Assignment(std::string_view name, Byte value) { return std::string(name) + "=" + std::to_string(value); }

std::string FieldText(const TListingField& field, Byte value)
{
    // A byte above 15, which the panel cannot show, is marked as the whole byte given on purpose.
    if (field.Number)
        return Assignment(field.Number->Name, value) + (value > FieldMax ? "!" : "");
    const TCodedField& coded = *field.Coded;
    if (value > FieldMax)
        return Assignment(coded.ByteName, value);
    // CodeMask is 7 for eight names and 15 for CA, so bit 3 of CO, M0 and M1 is dropped from the
    // name. Because value is at most 15, value >> 3 below is only 0 or 1.
    std::string text(coded.Names[value & coded.CodeMask()]);
    if (!coded.BitName.empty()) {
        // Padding to the longest name lines up the bit assignments of all sixteen lines.
        text.resize(LongestName(coded), ' ');
        text += " " + Assignment(coded.BitName, value >> BitShift);
    }
    return text;
}

// A marked byte takes one column of the gap after it.
void AppendPadded(std::string& line, const std::string& text, std::size_t width)
{
    line += text;
    // For D the width is 1 + 1 + 3 = 5. "D=7" gets 4 blanks; "D=200!" (6 characters) gets 5 + 2 -
    // 6 = 1.
    line.append(width + FieldGap - text.size(), ' ');
}

}  // namespace

std::string WriteListing(const TMachineState& state)
{
    // The heading starts with ";", so assembling the listing skips it as a comment.
    std::string listing = ";";
    listing.append(WordColumnWidth - 1, ' ');
    for (const TListingField& field : ListingFields()) {
        const std::string_view name = field.Number ? field.Number->Name : field.Coded->ByteName;
        AppendPadded(listing, std::string(name), FieldWidth(field));
    }
    listing += "decode line\n";
    for (int word = 0; word < 16; ++word) {
        std::string line = std::to_string(word);
        // Pads the number to two columns, so "3" becomes " 3".
        line.insert(0, WordNumberWidth - line.size(), ' ');
        line.append(FieldGap, ' ');
        // The field offsets index the word's raw bytes, so every byte is written, including values
        // the panel cannot show.
        const auto* bytes = reinterpret_cast<const Byte*>(&state.ProgMem[word]);
        for (const TListingField& field : ListingFields())
            AppendPadded(line, FieldText(field, bytes[field.Offset]), FieldWidth(field));
        listing += line + "; " + Utf8FromCp1251(DecodeCommand(state, word).View()) + "\n";
    }
    return listing;
}
