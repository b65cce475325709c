#pragma once
// A step told in words, in a language of the catalogue, made from its description alone:
//     Word 3: RON(5) = RON(3) + RQ + 0 = 0110; C4=0 OVR=0 F3=0 Z=0, StReg not loaded;
//     Jnz: StReg Z=0, condition met, jump to word 7
// the word executed; what the ALU computed, where the result went and how it was shifted; the
// flags and whether they reached StReg; the sequencer's code, the condition it tested, its stack
// action and the word the next step executes. The words come from the catalogue, the names of
// the codes, registers and flags from the engine's tables; the signs between them are the same
// in every language.

#include <string>

#include "Catalogue.h"
#include "StepDescription.h"

std::u16string StepSentence(const TStepDescription& step, TLanguage language);
