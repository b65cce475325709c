/*
 * Prints the assembler's --help text and its version line. The help is fixed text with a table in
 * the middle: for each coded field, the byte name and every name its codes take. Those names come
 * from the same ListingFields() tables that the listing writer prints, so the help lists exactly
 * the names a listing uses.
 */
#include "AsmHelp.h"

#include "AsmOptions.h"
#include "ListingFields.h"

namespace {

// The leading blanks line this usage form up under the one after "usage: ", since AsmUsage and a
// newline are printed just before it.
constexpr const char* HelpIntro = R"(       ventrik-asm --help | --version

Turns a listing into a microprogram file, and a microprogram file into its listing.

  SOURCE             the listing to assemble; "-" reads standard input
  -o FILE.rom        the program to write, replaced whole only once the listing is read
                     without error; SOURCE's name with .rom when not given
  --listing FILE.rom print the listing of the program on standard output
  --help, --version  this text; the version

A listing is UTF-8 text (at most 1 MiB) with one line per word: its number 0..15, then the
word's eight fields in the order of its bytes, separated by blanks. ";" starts a comment;
the listing prints each word's decode line there. Blank lines are allowed, lines end in LF
or CR LF, and words not given keep the default word of a cleared machine; a listing gives
at least one word.

  D=n B=n A=n        data and the register addresses, 0..15 (decimal)
  CO                 the ALU function, then the carry-in C0=0 or C0=1 (the digit zero)
  M0                 the operand pair R,S, then the shift bit M0=0 or M0=1
  M1                 the destination, then the shift bit M1=0 or M1=1
  CA                 the sequencer code
  AR=n               the jump address, 0..15

A file may hold a byte above 15, which the panel cannot show: D=n!, B=n!, A=n! and AR=n!
give the whole byte (0..255), and so do CO=n, M0=n, M1=n and CA=n in place of a name and
its bit. The listing writes such bytes so.

)";

constexpr const char* HelpExample = R"(
Word 3: RON1 := D + RON1 with D = 1, then jump to word 0 unless Z was set:

   3  D=1 B=1 A=1  R+S+CO C0=0  D,POH(A) M0=0  F-->POH(B) M1=0  Jnz AR=0

Exit status: 0 done; 2 wrong arguments, a file that cannot be read or written, or an error
in the listing, told on stderr as FILE:LINE:COLUMN: what was expected there. Nothing is
written then. A --listing of a file that is not 128 bytes long warns on stderr.
)";

}  // namespace

void WriteAsmHelp(std::ostream& out)
{
    out << AsmUsage << '\n' << HelpIntro;
    // Number fields have no names, so they are skipped; only CO, M0, M1 and CA get a line.
    for (const TListingField& field : ListingFields()) {
        if (!field.Coded)
            continue;
        // Gives a line such as "  CA:" followed by that field's sixteen mnemonics, or eight names
        // for the three fields that also carry a bit.
        out << "  " << field.Coded->ByteName << ":";
        for (const std::string_view name : field.Coded->Names)
            out << ' ' << name;
        out << '\n';
    }
    // The example and exit-status text end the help, after the name table.
    out << HelpExample;
}

// VENTRIK_VERSION must be defined at build time; the line reads "ventrik-asm " and then that
// value.
void WriteAsmVersion(std::ostream& out) { out << "ventrik-asm " << VENTRIK_VERSION << '\n'; }
