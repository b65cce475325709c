#include "CodeMeanings.h"
#include "Unit11.h"

// The pieces are the decode texts of the word's code rows.
TDecodeLine DecodeCommand(const TMachineState& state, int i)
{
    const TMicroWord& word = state.ProgMem[i & 15];
    const TOperandSource& source = OperandSources[word.M0 & 7];

    // Each cut is the longest the line can be after that piece.
    TDecodeLine line;
    line.AppendCut(Destinations[word.M1 & 7].Text.View(), 20);
    line.AppendCut(" = ", 23);
    line.AppendCut(source.RText.View(), 31);
    line.AppendCut("{", 32);
    line.AppendCut(AluFunctions[word.CO & 7].Text.View(), 40);
    line.AppendCut("}", 41);
    line.AppendCut(source.SText.View(), 49);
    line.AppendCut("  ", 51);
    line.AppendCut(SequencerCodes[word.CA & 15].Text.View(), 59);
    return line;
}
