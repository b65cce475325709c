#include "Unit11.h"

namespace {

using TName = TShortString<8>;
using TDestinationText = TShortString<20>;

// The tables are written as UTF-16 and stored as Windows-1251. Every \u escape below is a
// Cyrillic letter (\u0420, \u041E, \u041D, \u0410, \u0412); every plain letter is Latin. The mix of
// look-alikes is the trainer's own and is kept letter for letter.

// Operand names by I0-2, R then S. The letter in brackets is Cyrillic in rows 0 and 1, Latin in
// rows 3 to 5.
constexpr TName RNames[8] = {
    TName(u"\u0420\u041E\u041D(\u0410)"),
    TName(u"\u0420\u041E\u041D(\u0410)"),
    TName(u"0"),
    TName(u"0"),
    TName(u"0"),
    TName(u"D"),
    TName(u"D"),
    TName(u"D"),
};

constexpr TName SNames[8] = {
    TName(u"\u0420Q"),
    TName(u"\u0420\u041E\u041D(\u0412)"),
    TName(u"\u0420Q"),
    TName(u"\u0420\u041E\u041D(B)"),
    TName(u"\u0420\u041E\u041D(A)"),
    TName(u"\u0420\u041E\u041D(A)"),
    TName(u"\u0420Q"),
    TName(u"0"),
};

// Function names by I3-5; "CO" is Latin C and the letter O, for the carry-in C0 (the trainer's own).
constexpr TName FunctionNames[8] = {
    TName(u"R+S+CO"), TName(u"S-R-1+CO"), TName(u"R-S-1+CO"), TName(u"RvS"),
    TName(u"R*S"),    TName(u"/R*S"),     TName(u"R(+)S"),    TName(u"/R/(+)/S"),
};

// Destination texts by I6-8.
constexpr TDestinationText DestinationTexts[8] = {
    TDestinationText(u"PQ=F"),
    TDestinationText(u"Y=F"),
    TDestinationText(u"\u0420\u041E\u041D(B)=F"),
    TDestinationText(u"\u0420\u041E\u041D(B)=F"),
    TDestinationText(u"\u0420\u041E\u041D(B)=F/2,PQ=PQ/2"),
    TDestinationText(u"\u0420\u041E\u041D(B)=F/2"),
    TDestinationText(u"\u0420\u041E\u041D(B)=F*2,PQ=PQ*2"),
    TDestinationText(u"\u0420\u041E\u041D(B)=F*2"),
};

// Sequencer mnemonics by CA.
constexpr TName Mnemonics[16] = {
    TName(u"Jnz AR"), TName(u"Jmp AR"), TName(u"Jnxt"),    TName(u"Jadr"),   TName(u"Clnz AR"), TName(u"Call AR"),
    TName(u"Ret"),    TName(u"Jsp"),    TName(u"Jsnz"),    TName(u"Push"),   TName(u"Pop"),     TName(u"Jsnc4"),
    TName(u"Jz AR"),  TName(u"Jf3 AR"), TName(u"Jovr AR"), TName(u"Jc4 AR"),
};

}  // namespace

TDecodeLine DecodeCommand(const TMachineState& state, int i)
{
    const TMicroWord& word = state.ProgMem[i & 15];
    const Byte source = word.M0 & 7;

    // Each cut is the longest the line can be after that piece.
    TDecodeLine line;
    line.AppendCut(DestinationTexts[word.M1 & 7].View(), 20);
    line.AppendCut(" = ", 23);
    line.AppendCut(RNames[source].View(), 31);
    line.AppendCut("{", 32);
    line.AppendCut(FunctionNames[word.CO & 7].View(), 40);
    line.AppendCut("}", 41);
    line.AppendCut(SNames[source].View(), 49);
    line.AppendCut("  ", 51);
    line.AppendCut(Mnemonics[word.CA & 15].View(), 59);
    return line;
}
