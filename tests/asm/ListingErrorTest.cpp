// What a listing that cannot be assembled reports: the line, the column (in characters) and
// what was expected there, with a hint where the mistake is a usual one; and the texts that
// are no listing at all.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ListingParser.h"

namespace {

// A correct word line to cut or spoil.
const std::string Good = "3 D=1 B=1 A=1 R+S+CO C0=0 D,POH(A) M0=0 F-->POH(B) M1=0 Jnz AR=0";

// One listing that must fail to assemble. Name becomes the test's name, Text is what
// AssembleListing gets, and Line and Column give where the error must be reported, both counted
// from 1. Message must equal the error's what() text exactly.
struct TBadListing {
    const char* Name;
    std::string Text;
    std::size_t Line;
    std::size_t Column;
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
    // The same name saved in Windows-1251: its Cyrillic letter is one byte that is no UTF-8.
    {"Windows1251Text", "0 D=0 B=0 A=0 R*S C0=0 \xD0OH(A),PQ M0=0", 1, 24,
     "unknown operand pair \"\\xd0OH(A),PQ\" (the listing is not UTF-8 text, perhaps Windows-1251; save it as "
     "UTF-8); expected one of POH(A),PQ POH(A),POH(B) 0,PQ 0,POH(B) 0,POH(A) D,POH(A) D,PQ D,0, or M0=0..255"},
    {"Utf16WithItsMark",
     std::string("\xFF\xFE"
                 "0\0 \0D\0=\0"
                 "0\0",
                 12),
     1, 1, "the listing is UTF-16 text; save it as UTF-8"},
    {"Utf16WithoutAMark", std::string("\n0\0 \0D\0", 7), 2, 2,
     "a zero byte, as UTF-16 text has; save the listing as UTF-8"},
    {"LineEndsOfCrAlone", "; header\r 0 D=0 B=0 A=0 R*S C0=0 D,0 M0=0 F-->Y M1=0 Jnxt AR=0\r", 1, 9,
     "a line end of CR alone; save the listing with LF or CR LF line ends"},
    {"Empty", "", 1, 1, "the listing gives no word; a word's line starts with its number 0..15"},
    {"OnlyComments", "; a listing\n\n  ; of nothing\n", 1, 1,
     "the listing gives no word; a word's line starts with its number 0..15"},
    {"UnknownDestination", "0 D=0 B=0 A=0 R*S C0=0 D,0 M0=0 F-->POH(A) M1=0", 1, 33,
     "unknown destination \"F-->POH(A)\"; expected one of F-->PQ F-->Y F-->POH(B),POH(A)-->Y F-->POH(B) "
     "F/2-->POH(B),Q/2-->PQ F/2-->POH(B) 2F-->POH(B),2Q-->PQ 2F-->POH(B), or M1=0..255"},
    {"CarryInOutOfRange", "0 D=0 B=0 A=0 R*S C0=2", 1, 19, "expected C0=0..1, found \"C0=2\""},
    {"LetterOInCarryIn", "0 D=0 B=0 A=0 R*S CO=1", 1, 19,
     "expected C0=0..1, found \"CO=1\"; C0 is written with the digit 0, not the letter O"},
    {"LetterOInShiftBit", "0 D=0 B=0 A=0 R*S C0=1 D,0 MO=1", 1, 28,
     "expected M0=0..1, found \"MO=1\"; M0 is written with the digit 0, not the letter O"},
    // A value the panel cannot show is taken only where the line marks it as the whole byte.
    {"ValueAboveFifteen", "0 D=0 B=16", 1, 7,
     "expected B=0..15, found \"B=16\"; the panel shows 0..15, B=16! stores the whole byte"},
    {"JumpAddressAboveFifteen", "0 D=0 B=0 A=0 R*S C0=0 D,0 M0=0 F-->Y M1=0 Jmp AR=20", 1, 48,
     "expected AR=0..15, found \"AR=20\"; the panel shows 0..15, AR=20! stores the whole byte"},
    {"WholeByteAboveAByte", "0 D=256!", 1, 3, "expected D=0..255!, found \"D=256!\""},
    {"BinaryDigits", "0 D=0011", 1, 3,
     "expected D=0..15, found \"D=0011\"; numbers are decimal: the binary 0011 is D=3"},
    {"BinaryDigitsWithALeadingZero", "0 D=5 B=010", 1, 7,
     "expected B=0..15, found \"B=010\"; numbers are decimal: the binary 010 is B=2"},
    {"BinaryDigitsAboveFifteen", "0 D=101", 1, 3,
     "expected D=0..15, found \"D=101\"; numbers are decimal: the binary 101 is D=5; the panel shows 0..15, "
     "D=101! stores the whole byte"},
    {"NumberTooLarge", "0 D=256", 1, 3, "expected D=0..15, found \"D=256\""},
    {"FieldsOutOfOrder", "0 B=0 D=0", 1, 3, "expected D=0..15, found \"B=0\""},
    {"PanelsOrder", "0 AR=0 Jnxt F-->Y M1=0 D,0 M0=0 R*S C0=0 A=0 B=0 D=0", 1, 3,
     "expected D=0..15, found \"AR=0\"; a listing gives the fields in the order of the word's bytes, D B A CO M0 "
     "M1 CA AR, not in the panel's order, which starts from AR"},
    {"NotANumber", "0 D=x", 1, 3, "expected D=0..15, found \"D=x\""},
    {"LongTokenCut", "0 D=0 B=0 A=0 " + std::string(1 << 20, 'x'), 1, 15,
     "unknown ALU function \"" + std::string(40, 'x')
         + "\"... (1048576 bytes); expected one of R+S+CO S-R-1+CO R-S-1+CO RvS R*S /R*S R(+)S /R/(+)/S, or "
           "CO=0..255"},
    {"WordNumberTooLarge", "16 D=0", 1, 1, "expected a word number 0..15, found \"16\""},
    {"WordNumberMissing", "D=0", 1, 1, "expected a word number 0..15, found \"D=0\""},
    {"LineEndsEarly", "  5 D=0 B=0 A=0", 1, 16,
     "expected the ALU function, one of R+S+CO S-R-1+CO R-S-1+CO RvS R*S /R*S R(+)S /R/(+)/S, or CO=0..255, found "
     "the end of the line"},
    {"BitMissing", "5 D=0 B=0 A=0 R*S C0=0 D,0 M0=0 F-->Y M1=0 Jnxt AR=0\r\n6 D=0 B=0 A=0 CO=4 D,0 ; the bit", 2, 23,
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

// GoogleTest finds this overload by argument lookup in the same namespace. A case is then printed
// by its Name rather than as raw bytes, which matters for LongTokenCut with its text of over a
// megabyte.
void PrintTo(const TBadListing& bad, std::ostream* out) { *out << bad.Name; }

// The fixture adds nothing: each test reads its whole case from GetParam().
class BadListing : public testing::TestWithParam<TBadListing> {};

}  // namespace

TEST_P(BadListing, NamesLineColumnAndWhatWasExpected)
{
    const TBadListing& bad = GetParam();
    // Any outcome other than an EListingError fails the test. A listing that assembles fails here,
    // and an exception of another type escapes to GoogleTest and is reported as an error.
    try {
        AssembleListing(bad.Text);
        FAIL() << "assembled";
    } catch (const EListingError& error) {
        EXPECT_EQ(error.Line, bad.Line);
        EXPECT_EQ(error.Column, bad.Column);
        // Comparing std::string with the const char* from what() checks the full message, so a
        // changed hint or a cut-down expected-names list also fails.
        EXPECT_EQ(error.what(), bad.Message);
    }
}

// Test names come from the Name fields. They must therefore stay distinct and made only of letters
// and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Listing, BadListing, testing::ValuesIn(BadListings),
                         [](const testing::TestParamInfo<TBadListing>& info) { return info.param.Name; });
