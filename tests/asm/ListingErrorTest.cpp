// What a listing that cannot be assembled reports: the line, the column (in characters) and
// what was expected there.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ListingParser.h"

namespace {

// A correct word line to cut or spoil.
const std::string Good = "3 D=1 B=1 A=1 R+S+CO C0=0 D,POH(A) M0=0 F-->POH(B) M1=0 Jnz AR=0";

struct TBadListing {
    const char* Name;
    std::string Text;
    int Line;
    int Column;
    std::string Message;
};

const TBadListing BadListings[] = {
    {"UnknownMnemonic", "; header\n\n3 D=1 B=1 A=1 R+S+CO C0=0 D,POH(A) M0=0 F-->POH(B) M1=0 Jnp AR=0", 3, 57,
     "unknown sequencer code \"Jnp\"; expected one of Jnz Jmp Jnxt Jadr Clnz Call Ret Jsp Jsnz Push Pop Jsnc4 Jz "
     "Jf3 Jovr Jc4, or CA=0..255"},
    {"UnknownFunction", "0 D=0 B=0 A=0 R+S C0=0", 1, 15,
     "unknown ALU function \"R+S\"; expected one of R+S+CO S-R-1+CO R-S-1+CO RvS R*S /R*S R(+)S /R/(+)/S, or "
     "CO=0..255"},
    {"CyrillicLookAlike", "0 D=0 B=0 A=0 R*S C0=0 \xD0\xA0OH(A),PQ M0=0", 1, 24,
     "unknown operand pair \"\xD0\xA0OH(A),PQ\" (the names are written in Latin letters); expected one of "
     "POH(A),PQ POH(A),POH(B) 0,PQ 0,POH(B) 0,POH(A) D,POH(A) D,PQ D,0, or M0=0..255"},
    {"UnknownDestination", "0 D=0 B=0 A=0 R*S C0=0 D,0 M0=0 F-->POH(A) M1=0", 1, 33,
     "unknown destination \"F-->POH(A)\"; expected one of F-->PQ F-->Y F-->POH(B),POH(A)-->Y F-->POH(B) "
     "F/2-->POH(B),Q/2-->PQ F/2-->POH(B) 2F-->POH(B),2Q-->PQ 2F-->POH(B), or M1=0..255"},
    {"CarryInOutOfRange", "0 D=0 B=0 A=0 R*S C0=2", 1, 19, "expected C0=0..1, found \"C0=2\""},
    {"LetterOInCarryIn", "0 D=0 B=0 A=0 R*S CO=1", 1, 19, "expected C0=0..1, found \"CO=1\""},
    {"NumberTooLarge", "0 D=256", 1, 3, "expected D=0..255, found \"D=256\""},
    {"FieldsOutOfOrder", "0 B=0 D=0", 1, 3, "expected D=0..255, found \"B=0\""},
    {"NotANumber", "0 D=x", 1, 3, "expected D=0..255, found \"D=x\""},
    {"WordNumberTooLarge", "16 D=0", 1, 1, "expected a word number 0..15, found \"16\""},
    {"WordNumberMissing", "D=0", 1, 1, "expected a word number 0..15, found \"D=0\""},
    {"LineEndsEarly", "  5 D=0 B=0 A=0", 1, 16,
     "expected the ALU function, one of R+S+CO S-R-1+CO R-S-1+CO RvS R*S /R*S R(+)S /R/(+)/S, or CO=0..255, found "
     "the end of the line"},
    {"BitMissing", "5 D=0 B=0 A=0 R*S C0=0 D,0 M0=0 F-->Y M1=0 Jnxt AR=0\n6 D=0 B=0 A=0 CO=4 D,0 ; the bit", 2, 23,
     "expected M0=0..1, found the end of the line"},
    {"WholeByteTakesNoBit", "5 D=0 B=0 A=0 CO=200 C0=0", 1, 22,
     "unknown operand pair \"C0=0\"; expected one of POH(A),PQ POH(A),POH(B) 0,PQ 0,POH(B) 0,POH(A) D,POH(A) D,PQ "
     "D,0, or M0=0..255"},
    {"ExtraField", Good + " AR=1", 1, 66, "unexpected \"AR=1\" after the last field; expected the end of the line"},
    {"WordGivenTwice", Good + "\n\n 3 D=0", 3, 2, "word 3 is given twice, first on line 1"},
    {"ControlCharacterQuoted", "0 D=0 B=0 A=0 R*S\x01 C0=0", 1, 15,
     "unknown ALU function \"R*S\\x01\"; expected one of R+S+CO S-R-1+CO R-S-1+CO RvS R*S /R*S R(+)S /R/(+)/S, or "
     "CO=0..255"},
};

void PrintTo(const TBadListing& bad, std::ostream* out) { *out << bad.Name; }

class BadListing : public testing::TestWithParam<TBadListing> {};

}  // namespace

TEST_P(BadListing, NamesLineColumnAndWhatWasExpected)
{
    const TBadListing& bad = GetParam();
    try {
        AssembleListing(bad.Text);
        FAIL() << "assembled";
    } catch (const EListingError& error) {
        EXPECT_EQ(error.Line, bad.Line);
        EXPECT_EQ(error.Column, bad.Column);
        EXPECT_EQ(error.what(),
                  "line " + std::to_string(bad.Line) + ", column " + std::to_string(bad.Column) + ": " + bad.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Listing, BadListing, testing::ValuesIn(BadListings),
                         [](const testing::TestParamInfo<TBadListing>& info) { return info.param.Name; });
