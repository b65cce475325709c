#pragma once
// A counted text of fixed capacity: a length byte and up to Capacity one-byte characters
// (Windows-1251). Its capacity is part of the formats that hold it, so it is never a
// std::string.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TextCodec.h"

template <std::size_t Capacity>
struct TShortString {
    static_assert(Capacity <= 255);

    std::uint8_t Length = 0;
    std::array<char, Capacity> Chars{};

    constexpr TShortString() = default;

    // The text of a table entry, written in the source as UTF-16 and stored as Windows-1251.
    constexpr explicit TShortString(std::u16string_view text)
    {
        for (char16_t c : text) {
            if (Length == Capacity)
                break;
            Chars[Length++] = EncodeCp1251Char(c);
        }
    }

    constexpr std::string_view View() const { return {Chars.data(), Length}; }

    // Appends text, then keeps at most maxLength characters (never more than the capacity).
    // The bytes past the new length keep whatever they held.
    constexpr void AppendCut(std::string_view text, std::size_t maxLength)
    {
        const std::size_t limit = maxLength < Capacity ? maxLength : Capacity;
        for (char c : text) {
            if (Length >= limit)
                break;
            Chars[Length++] = c;
        }
    }
};
