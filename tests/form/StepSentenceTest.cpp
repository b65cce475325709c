// A step in words, from its description: the result and where it went, the flags and StReg, and
// the sequencer's condition, stack and next word, in English for every kind of code and in
// Russian byte for byte.

#include <gtest/gtest.h>

#include <functional>

#include "TextCodec.h"
#include "StepSentence.h"
#include "TestBytes.h"

namespace {

// The record a step starts from: the default program with word `Word` set up by the case.
TMachineState Before(const std::function<void(TMachineState&)>& setUp)
{
    TMachineState state{};
    InitMachine(state);
    setUp(state);
    return state;
}

// A word in stored order.
TMicroWord Word(Byte D, Byte B, Byte A, Byte CO, Byte M0, Byte M1, Byte CA, Byte AR)
{
    return {D, B, A, CO, M0, M1, CA, AR};
}

struct TCase {
    const char* Name;
    std::function<void(TMachineState&)> SetUp;
    std::u16string English;
};

}  // namespace

TEST(StepSentence, TellsEachKindOfCodeInEnglish)
{
    const TCase cases[] = {
        {"default word: the output alone, StReg loaded, next word", [](TMachineState&) {},
         u"Word 0: VS1Out = D AND 0 = 0000; C4=0 OVR=0 F3=0 Z=1, loaded into StReg; Jnxt: next word 1"},
        {"sum into RON(B), a condition met",
         [](TMachineState& s) {
             s.ProgMem[3] = Word(0, 5, 3, 0, 0, 3, 0, 7);  // RON(B) := RON(A) + RQ + C0; Jnz
             s.PC = 3;
             s.RON[3] = 2;
             s.RQ = 4;
         },
         u"Word 3: RON(5) = RON(3) + RQ + 0 = 0110; C4=0 OVR=0 F3=0 Z=0, StReg not loaded; "
         u"Jnz: StReg Z=0, condition met, jump to word 7"},
        {"RQ written, a condition not met",
         [](TMachineState& s) {
             s.ProgMem[0] = Word(9, 0, 0, 8 | 2, 6, 0, 12, 5);  // RQ := D - RQ - 1 + 1; Jz
             s.RQ = 3;
         },
         u"Word 0: RQ = D - RQ - 1 + 1 = 0110; C4=1 OVR=1 F3=0 Z=0, StReg not loaded; "
         u"Jz: StReg Z=0, condition not met, next word 1"},
        {"RON(A) on the output, a call",
         [](TMachineState& s) {
             s.ProgMem[0] = Word(0, 1, 2, 3, 3, 2, 5, 9);  // RON(B) := 0 OR RON(B), VS1Out := RON(A); Call
             s.RON[1] = 12;
             s.RON[2] = 5;
             s.SP = 3;
         },
         u"Word 0: RON(1) = 0 OR RON(1) = 1100, VS1Out = RON(2) = 0101; C4=1 OVR=1 F3=1 Z=0, loaded into StReg; "
         u"Call: push 1, jump to word 9"},
        {"arithmetic right shift with RQ, a return",
         [](TMachineState& s) {
             s.ProgMem[0] = Word(12, 4, 0, 3, 8 | 7, 8 | 4, 6, 0);  // D OR 0, shifted with RQ; Ret
             s.RQ = 1;
             s.SP = 1;
             s.Stack[0] = 14;
         },
         u"Word 0: RON(4) = (D OR 0)/2 = 1110, RQ = RQ/2 = 0000 (arithmetic shift); C4=1 OVR=1 F3=1 Z=0, "
         u"loaded into StReg; Ret: pop 14, jump to word 14"},
        {"left rotation alone, the top of the stack",
         [](TMachineState& s) {
             s.ProgMem[0] = Word(9, 6, 0, 0, 8 | 7, 7, 7, 0);  // D + 0 + 0, RON(B) rotated left; Jsp
             s.SP = 2;
             s.Stack[1] = 11;
         },
         u"Word 0: RON(6) = (D + 0 + 0)*2 = 0011 (cyclic shift); C4=0 OVR=0 F3=1 Z=0, loaded into StReg; "
         u"Jsp: top of stack 11, jump to word 11"},
        {"a push", [](TMachineState& s) { s.ProgMem[0].CA = 9; },
         u"Word 0: VS1Out = D AND 0 = 0000; C4=0 OVR=0 F3=0 Z=1, loaded into StReg; Push: push 1, next word 1"},
        {"word 0 whatever AR holds",
         [](TMachineState& s) {
             s.ProgMem[4].CA = 3;  // Jadr
             s.ProgMem[4].AR = 6;
             s.PC = 4;
         },
         u"Word 4: VS1Out = D AND 0 = 0000; C4=0 OVR=0 F3=0 Z=1, loaded into StReg; Jadr: jump to word 0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EncodeCp1251(StepSentence(DescribeStep(Before(c.SetUp)), TLanguage::English)),
                  EncodeCp1251(c.English));
    }
}

TEST(StepSentence, IsTheCataloguesRussianByteForByte)
{
    const struct {
        const char* Name;
        std::function<void(TMachineState&)> SetUp;
        std::string Bytes;
    } cases[] = {
        // "Слово 0: РОН(5) = РОН(3) + PQ + 0 = 0110; C4=0 OVR=0 F3=0 Z=0, StReg не загружается; Jnz: в
        // StReg Z=0, условие выполнено, переход на слово 7" (РОН Cyrillic, PQ Latin)
        {"a sum, a condition met",
         [](TMachineState& s) {
             s.ProgMem[0] = Word(0, 5, 3, 0, 0, 3, 0, 7);
             s.RON[3] = 2;
             s.RQ = 4;
         },
         HexBytes("D1 EB EE E2 EE 20 30 3A 20 D0 CE CD 28 35 29 20 3D 20 D0 CE CD 28 33 29 20 2B 20 50 51 20 2B 20 30 "
                  "20 3D 20 30 31 31 30 3B 20 43 34 3D 30 20 4F 56 52 3D 30 20 46 33 3D 30 20 5A 3D 30 2C 20 53 74 "
                  "52 65 67 20 ED E5 20 E7 E0 E3 F0 F3 E6 E0 E5 F2 F1 FF 3B 20 4A 6E 7A 3A 20 E2 20 53 74 52 65 67 "
                  "20 5A 3D 30 2C 20 F3 F1 EB EE E2 E8 E5 20 E2 FB EF EE EB ED E5 ED EE 2C 20 EF E5 F0 E5 F5 EE E4 "
                  "20 ED E0 20 F1 EB EE E2 EE 20 37")},
        // "Слово 3: РОН(2) = (РОН(2) - 0 - 1 + 1)/2 = 1011, PQ = PQ/2 = 0001 (циклический сдвиг через
        // пару); C4=0 OVR=0 F3=0 Z=0, StReg не загружается; Jsnz: в StReg Z=1, условие не выполнено,
        // 9 из стека, следующее слово 4"
        {"a shift through the pair, the top dropped",
         [](TMachineState& s) {
             s.ProgMem[3] = Word(0, 2, 6, 8 | 1, 3, 8 | 4, 8, 0);
             s.PC = 3;
             s.RON[2] = 6;
             s.RQ = 3;
             s.SP = 1;
             s.Stack[0] = 9;
             s.StReg = 1;
         },
         HexBytes("D1 EB EE E2 EE 20 33 3A 20 D0 CE CD 28 32 29 20 3D 20 28 D0 CE CD 28 32 29 20 2D 20 30 20 2D 20 31 "
                  "20 2B 20 31 29 2F 32 20 3D 20 31 30 31 31 2C 20 50 51 20 3D 20 50 51 2F 32 20 3D 20 30 30 30 31 "
                  "20 28 F6 E8 EA EB E8 F7 E5 F1 EA E8 E9 20 F1 E4 E2 E8 E3 20 F7 E5 F0 E5 E7 20 EF E0 F0 F3 29 3B "
                  "20 43 34 3D 30 20 4F 56 52 3D 30 20 46 33 3D 30 20 5A 3D 30 2C 20 53 74 52 65 67 20 ED E5 20 E7 "
                  "E0 E3 F0 F3 E6 E0 E5 F2 F1 FF 3B 20 4A 73 6E 7A 3A 20 E2 20 53 74 52 65 67 20 5A 3D 31 2C 20 F3 "
                  "F1 EB EE E2 E8 E5 20 ED E5 20 E2 FB EF EE EB ED E5 ED EE 2C 20 39 20 E8 E7 20 F1 F2 E5 EA E0 2C "
                  "20 F1 EB E5 E4 F3 FE F9 E5 E5 20 F1 EB EE E2 EE 20 34")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EncodeCp1251(StepSentence(DescribeStep(Before(c.SetUp)), TLanguage::Russian)), c.Bytes);
    }
}
