#include "MessageLines.h"

std::u16string MessageLines(std::u16string_view text)
{
    std::u16string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c != u'\n' && c != u'\r') {
            lines += c;
            continue;
        }
        lines += u'\n';
        // The other character of a pair belongs to the same break.
        if (i + 1 < text.size() && text[i + 1] != c && (text[i + 1] == u'\n' || text[i + 1] == u'\r'))
            ++i;
    }
    return lines;
}
