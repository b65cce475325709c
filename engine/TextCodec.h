#pragma once
// The program's one text codec: Windows-1251, the code page of every text of the program's
// own, and its mapping to Unicode; the one UTF-8 decoder and encoder; and the escaping of
// texts for a terminal and for a CSV file. Standard library only: the engine's decode tables,
// the report file, the form, the window and the command-line tools all use it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Unicode of the bytes 0x80..0xFF. 0x98 is left undefined by the code page; it maps to
// U+0098 so that every byte survives a round trip.
inline constexpr std::array<char16_t, 128> Cp1251HighHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\u20AC', u'\u2030',
    u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', u'\u0452', u'\u2018', u'\u2019', u'\u201C',
    u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C',
    u'\u045B', u'\u045F', u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', u'\u00B0', u'\u00B1',
    u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', u'\u0451', u'\u2116', u'\u0454', u'\u00BB',
    u'\u0458', u'\u0405', u'\u0455', u'\u0457', u'\u0410', u'\u0411', u'\u0412', u'\u0413', u'\u0414', u'\u0415',
    u'\u0416', u'\u0417', u'\u0418', u'\u0419', u'\u041A', u'\u041B', u'\u041C', u'\u041D', u'\u041E', u'\u041F',
    u'\u0420', u'\u0421', u'\u0422', u'\u0423', u'\u0424', u'\u0425', u'\u0426', u'\u0427', u'\u0428', u'\u0429',
    u'\u042A', u'\u042B', u'\u042C', u'\u042D', u'\u042E', u'\u042F', u'\u0430', u'\u0431', u'\u0432', u'\u0433',
    u'\u0434', u'\u0435', u'\u0436', u'\u0437', u'\u0438', u'\u0439', u'\u043A', u'\u043B', u'\u043C', u'\u043D',
    u'\u043E', u'\u043F', u'\u0440', u'\u0441', u'\u0442', u'\u0443', u'\u0444', u'\u0445', u'\u0446', u'\u0447',
    u'\u0448', u'\u0449', u'\u044A', u'\u044B', u'\u044C', u'\u044D', u'\u044E', u'\u044F',
};

// One UTF-16 unit to its Windows-1251 byte; "?" for a character the code page lacks
// (a surrogate half included).
constexpr char EncodeCp1251Char(char16_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    for (std::size_t i = 0; i < Cp1251HighHalf.size(); ++i)
        if (Cp1251HighHalf[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Unicode text to Windows-1251 bytes: one byte a character, "?" for every character the code
// page lacks (a surrogate pair is one character and one "?").
std::string EncodeCp1251(std::u16string_view text);

// Windows-1251 bytes to Unicode text.
std::u16string DecodeCp1251(std::string_view bytes);

// The character at the start of bytes (not empty) and the number of bytes it takes. Length 0
// where the bytes do not start a well-formed UTF-8 character (an overlong form, a surrogate,
// a value above U+10FFFF, a stray continuation byte, a sequence cut short).
struct TUtf8Char {
    char32_t Code;
    std::size_t Length;
};
TUtf8Char DecodeUtf8Char(std::string_view bytes);

// The offset of the first byte of bytes that is not part of a well-formed UTF-8 character, or
// bytes.size() when all of it is UTF-8.
std::size_t FirstNonUtf8(std::string_view bytes);

// Appends the UTF-8 form of one character (at most U+10FFFF, not a surrogate).
void AppendUtf8(std::string& out, char32_t c);

// Windows-1251 bytes as UTF-8, for a terminal or a CSV file.
std::string Utf8FromCp1251(std::string_view bytes);

// The bytes of an argument or a file name as they may be written to a terminal or a CSV file:
// valid UTF-8 stays as it is; a byte that is not part of a valid UTF-8 character, a control
// character below 0x20, 0x7F and the backslash itself are written as \xNN (two lowercase hex
// digits); a character that a terminal or a spreadsheet would act on or hide instead of
// showing it (a C1 control, a line or paragraph separator, a format character such as a
// bidirectional override or isolate or a zero-width character) as \u{N}, its code in
// lowercase hex.
std::string PrintableText(std::string_view bytes);

// One cell of a CSV file, safe for a spreadsheet that splits fields on commas and for one that
// splits them on semicolons (the usual separator where the decimal mark is a comma). A text
// that would start a formula (its first character other than a blank is =, +, - or @) starts
// with an apostrophe, as spreadsheets write such a text themselves; a text that holds a comma,
// a semicolon, a quotation mark or a line end goes in quotation marks, each of its quotation
// marks doubled.
std::string CsvField(std::string_view text);
