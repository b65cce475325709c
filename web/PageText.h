#pragma once
// Texts crossing between the module and the page: UTF-16 both ways.

#include <cstdlib>
#include <string>

// Takes over a NUL-terminated UTF-16 text that the page allocated in the module's heap.
inline std::u16string TakePageText(char16_t* text)
{
    std::u16string taken(text);
    std::free(text);
    return taken;
}
