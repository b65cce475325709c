// Arbitrary text as a listing. It either assembles, and then its program's listing assembles to
// the same 128 bytes, or it fails with a line and a column that lie inside the text.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "Listing.h"
#include "ListingParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TMachineState program{};
    try {
        program = AssembleListing(text);
    } catch (const EListingError& error) {
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error.Line < 1 || error.Line > lines || error.Column < 1 || error.Column > size + 1)
            std::abort();
        return 0;
    }
    const TMachineState again = AssembleListing(WriteListing(program));
    if (std::memcmp(again.ProgMem, program.ProgMem, sizeof program.ProgMem) != 0)
        std::abort();
    return 0;
}
