// A program's link: "rom=" and the 128 bytes of program memory in base64url, read as a file of
// those bytes is read.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Errors.h"
#include "InOutError.h"
#include "ProgramLink.h"
#include "RandomRecords.h"

namespace {

// Bytes 0, 1, ..., 127 as program memory, and their link.
TMachineState Counting()
{
    TMachineState state{};
    auto* bytes = reinterpret_cast<Byte*>(state.ProgMem);
    for (int i = 0; i < 128; ++i)
        bytes[i] = static_cast<Byte>(i);
    return state;
}
const std::string CountingLink
    = "rom=AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0-P0BBQkNERUZHSElKS0xN"
      "Tk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn8";

bool SameProgram(const TMachineState& a, const TMachineState& b)
{
    return std::memcmp(a.ProgMem, b.ProgMem, sizeof a.ProgMem) == 0;
}

}  // namespace

TEST(ProgramLink, IsBase64urlOfProgramMemoryWithoutPadding)
{
    EXPECT_EQ(ProgramLink(Counting()), CountingLink);
    // Bytes 255, 254, ..., 128 use the two letters that standard base64 would write as "+" and "/".
    TMachineState high{};
    auto* bytes = reinterpret_cast<Byte*>(high.ProgMem);
    for (int i = 0; i < 128; ++i)
        bytes[i] = static_cast<Byte>(255 - i);
    const std::string link = ProgramLink(high);
    EXPECT_EQ(link.substr(0, 12), "rom=__79_Pv6");
    EXPECT_EQ(link.size(), 4u + 171u);
}

// Every byte whole both ways, and the machine cleared as Open clears it.
TEST(ProgramLink, OpensTheProgramItWasMadeOfOnACleanMachine)
{
    RandomRecords random;
    for (int round = 0; round < 50; ++round) {
        const TMachineState program = random.Next();
        TMachineState state = random.Next();
        LoadProgramLink(state, ProgramLink(program));
        EXPECT_TRUE(SameProgram(state, program)) << round;
        TMachineState cleared;
        InitMachine(cleared);
        std::memcpy(cleared.ProgMem, program.ProgMem, sizeof cleared.ProgMem);
        EXPECT_EQ(std::memcmp(&state, &cleared, sizeof state), 0) << round;
    }
}

// As a file's bytes after the first 128 are never read, and padding is welcome.
TEST(ProgramLink, TakesTheFirst128BytesOfALongerLinkAndPaddingAtItsEnd)
{
    const struct {
        const char* Row;
        std::string Link;
    } cases[] = {
        {"one digit more", CountingLink + "A"},  // 172 digits: 129 bytes
        {"bytes more", CountingLink + "gICA"},
        {"padding", CountingLink + "="},
        {"two padding", CountingLink + "=="},
    };
    for (const auto& c : cases) {
        TMachineState state;
        InitMachine(state);
        LoadProgramLink(state, c.Link);
        EXPECT_TRUE(SameProgram(state, Counting())) << c.Row;
    }
}

TEST(ProgramLink, ABadOrShortLinkFailsAsOpenFailsAndChangesNothing)
{
    const std::string digits = CountingLink.substr(4);
    const struct {
        const char* Row;
        std::string Link;
        int Code;
        const char* Message;
    } cases[] = {
        {"nothing after the prefix", "rom=", ReadBeyondEndCode, "Read beyond end of file"},
        {"a byte short", "rom=" + digits.substr(0, 170), ReadBeyondEndCode, "Read beyond end of file"},
        {"cut after a lone digit", "rom=" + digits.substr(0, 169), ReadBeyondEndCode, "Read beyond end of file"},
        {"half of it", "rom=" + digits.substr(0, 85), ReadBeyondEndCode, "Read beyond end of file"},
        {"standard base64's plus", "rom=" + digits.substr(0, 100) + "+" + digits.substr(101), InvalidFilenameCode,
         "Invalid filename"},
        {"standard base64's slash", "rom=" + digits.substr(0, 100) + "/" + digits.substr(101), InvalidFilenameCode,
         "Invalid filename"},
        {"a percent escape", "rom=%41" + digits, InvalidFilenameCode, "Invalid filename"},
        {"a blank", "rom= " + digits, InvalidFilenameCode, "Invalid filename"},
        {"padding inside", "rom=" + digits.substr(0, 100) + "=" + digits.substr(101), InvalidFilenameCode,
         "Invalid filename"},
        {"three padding", CountingLink + "===", InvalidFilenameCode, "Invalid filename"},
        {"another key", "ROM=" + digits, InvalidFilenameCode, "Invalid filename"},
        {"another parameter after it", CountingLink + "&lang=en", InvalidFilenameCode, "Invalid filename"},
    };
    RandomRecords random;
    for (const auto& c : cases) {
        TMachineState state = random.Next();
        const TMachineState before = state;
        try {
            LoadProgramLink(state, c.Link);
            ADD_FAILURE() << c.Row << ": no error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, c.Code) << c.Row;
            EXPECT_STREQ(error.what(), c.Message) << c.Row;
        }
        EXPECT_EQ(std::memcmp(&state, &before, sizeof state), 0) << c.Row;
    }
}

TEST(ProgramLink, IsALinkWhateverFollowsItsPrefix)
{
    EXPECT_TRUE(IsProgramLink("rom="));
    EXPECT_TRUE(IsProgramLink("rom=!"));
    EXPECT_FALSE(IsProgramLink(""));
    EXPECT_FALSE(IsProgramLink("rom"));
    EXPECT_FALSE(IsProgramLink("example=first"));
    EXPECT_FALSE(IsProgramLink("Rom=AAAA"));
}
