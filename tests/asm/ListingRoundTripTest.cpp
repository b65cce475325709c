// Every 128-byte program survives the listing and the assembler, bytes above 15 included, and
// every listing line carries its word's decode line.

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Listing.h"
#include "ListingParser.h"
#include "TextCodec.h"

namespace {

// Every fourth program draws whole bytes, so 200 programs give 50 of that kind. The count at the
// end relies on this.
constexpr int ProgramCount = 200;
// A fixed seed makes mt19937 draw the same programs on every run, so a failing listing can be
// reproduced.
constexpr unsigned Seed = 20261213;

// The programs: every fourth one draws whole bytes, the others the panel's values 0..15.
std::vector<TMachineState> RandomPrograms()
{
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> panelByte(0, 15);
    std::uniform_int_distribution<int> wholeByte(0, 255);
    std::vector<TMachineState> programs(ProgramCount);
    for (int n = 0; n < ProgramCount; ++n) {
        // ProgMem is filled as raw bytes, one draw per byte, so every field of every word gets a
        // random value.
        auto* bytes = reinterpret_cast<Byte*>(programs[n].ProgMem);
        for (std::size_t i = 0; i < sizeof programs[n].ProgMem; ++i)
            bytes[i] = static_cast<Byte>(n % 4 == 0 ? wholeByte(random) : panelByte(random));
    }
    return programs;
}

// getline splits at LF only. A text that ends in a line end gives no empty last line, which is
// what the count of 17 below needs.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST(ListingRoundTrip, RandomProgramsGiveBackTheirBytes)
{
    // This counts programs with at least one byte above 15. Panel programs can never have one. A
    // whole-byte program lacking one would need all 128 draws to fall in 0..15.
    int aboveFifteen = 0;
    for (const TMachineState& program : RandomPrograms()) {
        const auto* bytes = reinterpret_cast<const Byte*>(program.ProgMem);
        bool hasHigh = false;
        for (std::size_t i = 0; i < sizeof program.ProgMem; ++i)
            hasHigh = hasHigh || bytes[i] > 15;
        aboveFifteen += hasHigh;

        const std::string listing = WriteListing(program);
        // Only ProgMem is compared. The listing carries the words alone, not the rest of the
        // machine state.
        const TMachineState assembled = AssembleListing(listing);
        ASSERT_EQ(std::memcmp(assembled.ProgMem, program.ProgMem, sizeof program.ProgMem), 0) << listing;

        const std::vector<std::string> lines = Lines(listing);
        ASSERT_EQ(lines.size(), 17u) << listing;  // the heading comment and 16 words
        for (int word = 0; word < 16; ++word) {
            const std::string& line = lines[word + 1];
            const std::string number = std::to_string(word);
            // Word numbers are right-aligned in two columns: word 7 starts " 7", word 12 starts
            // "12".
            EXPECT_EQ(line.substr(0, 2), std::string(2 - number.size(), ' ') + number);
            // DecodeCommand yields Windows-1251 text. The listing must end each line with "; " and
            // that text converted to UTF-8.
            const std::string decode = "; " + Utf8FromCp1251(DecodeCommand(program, word).View());
            EXPECT_EQ(line.substr(line.size() - decode.size()), decode) << line;
        }
    }
    EXPECT_EQ(aboveFifteen, ProgramCount / 4);
}

TEST(ListingRoundTrip, EveryValueOfEveryFieldOnItsOwn)
{
    // Every byte of a word takes all 256 values on its own, 8 × 256 listings in all. The word
    // index value % 16 spreads them over the words: value 37 lands in word 5.
    for (std::size_t offset = 0; offset < sizeof(TMicroWord); ++offset) {
        for (int value = 0; value < 256; ++value) {
            TMachineState program{};
            InitMachine(program);
            reinterpret_cast<Byte*>(&program.ProgMem[value % 16])[offset] = static_cast<Byte>(value);
            const TMachineState assembled = AssembleListing(WriteListing(program));
            ASSERT_EQ(std::memcmp(assembled.ProgMem, program.ProgMem, sizeof program.ProgMem), 0)
                << "byte " << offset << " value " << value;
        }
    }
}

TEST(ListingRoundTrip, WordsNotGivenKeepTheDefaultWord)
{
    TMachineState cleared{};
    InitMachine(cleared);
    // The listing gives only word 7. It also has a comment line, a blank line, leading blanks, a
    // trailing comment and a CR LF line end.
    const TMachineState one = AssembleListing(
        "; a comment line\n\n"
        "  7 D=3 B=1 A=0 R+S+CO C0=1 D,0 M0=1 2F-->POH(B) M1=1 Jmp AR=12 ; trailing comment\r\n");
    for (int word = 0; word < 16; ++word) {
        if (word == 7)
            continue;
        EXPECT_EQ(std::memcmp(&one.ProgMem[word], &cleared.ProgMem[word], sizeof(TMicroWord)), 0) << word;
    }
    // The bit fields add 8 to a 3-bit code. R+S+CO is code 0, so with C0=1 its byte is 8. D,0 is
    // operand code 7, which with M0=1 gives 15. 2F-->POH(B) is code 7, giving 15 again. Jmp is
    // sequencer code 1.
    const Byte expected[] = {3, 1, 0, 8, 15, 15, 1, 12};  // C0 and both shift bits set
    EXPECT_EQ(std::memcmp(&one.ProgMem[7], expected, sizeof expected), 0);

    // A listing saved with a byte order mark, as some editors save UTF-8.
    const TMachineState marked = AssembleListing(
        "\xEF\xBB\xBF"
        "7 D=3 B=1 A=0 R+S+CO C0=1 D,0 M0=1 2F-->POH(B) M1=1 Jmp AR=12\n");
    // Skipping the UTF-8 byte order mark must give exactly the program assembled above.
    EXPECT_EQ(std::memcmp(marked.ProgMem, one.ProgMem, sizeof one.ProgMem), 0);
}
