// Arguments the runner cannot act on: one line on stderr with the reason and the usage, nothing
// on stdout, exit status 2. Arguments are quoted back without raw bytes that are not UTF-8.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TraceRun.h"

namespace {

struct TBadArguments {
    std::vector<std::string> Args;
    std::string Message;
};

const std::string Usage
    = " (usage: ventrik-trace [FILE.rom ...] [--state HEX] [--set NAME=BITS ...] [--steps N] [--until-halt] "
      "[--expect NAME=BITS ...] [--csv | --dump] [--explain [--lang ru|en]])\n";

void ExpectUsageErrors(const std::vector<TBadArguments>& cases)
{
    const TTraceFolder folder;
    for (const auto& c : cases) {
        const TRun run = folder.Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_EQ(run.Out, "") << c.Message;
        EXPECT_EQ(run.Err, "ventrik-trace: " + c.Message + Usage);
    }
}

}  // namespace

TEST(TraceArguments, BadArgumentsPrintWhyWithTheUsageAndExitWithTwo)
{
    const std::string number = "--steps needs a whole number from 0 to 18446744073709551615, not ";
    const std::string explainOneTrace
        = "--explain tells the steps of one trace, as text or CSV: not with --expect, several files, --lab or --dump";
    ExpectUsageErrors({
        {{}, "no file and no --state given"},
        {{""}, "empty file name"},
        {{"countdown.rom", "--steps"}, "--steps needs a value"},
        {{"countdown.rom", "--steps", "-1"}, number + "'-1'"},
        {{"countdown.rom", "--steps", "1x"}, number + "'1x'"},
        {{"countdown.rom", "--steps", ""}, number + "''"},
        {{"countdown.rom", "--steps", "18446744073709551616"}, number + "'18446744073709551616'"},
        {{"countdown.rom", "--steps", "1", "--steps", "2"}, "--steps given twice"},
        {{"countdown.rom", "--csv", "--dump"}, "--csv and --dump exclude each other and are given once"},
        {{"countdown.rom", "--csv", "--csv"}, "--csv and --dump exclude each other and are given once"},
        {{"countdown.rom", "--verbose"}, "unknown option --verbose"},
        {{"countdown.rom", "--"}, "unknown option --"},
        {{"--state"}, "--state needs a value"},
        {{"--state", "00"}, "--state needs 310 hex digits, not 2"},
        {{"--state", StackRecord + "0"}, "--state needs 310 hex digits, not 311"},
        {{"--state", StackRecord.substr(0, 309) + "g"}, "--state: 'g' is not a hex digit"},
        {{"--state", StackRecord, "--state", StackRecord}, "--state given twice"},
        {{"countdown.rom", "--until-halt", "--until-halt"}, "--until-halt given twice"},
        {{"countdown.rom", "--set"}, "--set needs a value"},
        {{"countdown.rom", "--set", "RON1"}, "--set needs NAME=BITS, not 'RON1'"},
        {{"countdown.rom", "--set", "=1"}, "--set: no register named ''"},
        {{"countdown.rom", "--set", "RON16=1"}, "--set: no register named 'RON16'"},
        {{"countdown.rom", "--set", "ron1=1"}, "--set: no register named 'ron1'"},
        {{"countdown.rom", "--set", "Flags=1"}, "--set: no register named 'Flags'"},
        {{"countdown.rom", "--set", "RON1="}, "--set RON1: '' is not one to four binary digits"},
        {{"countdown.rom", "--set", "RON1=10101"}, "--set RON1: '10101' is not one to four binary digits"},
        {{"countdown.rom", "--set", "RON1=0012"}, "--set RON1: '0012' is not one to four binary digits"},
        {{"countdown.rom", "--set", "RON1= 1"}, "--set RON1: ' 1' is not one to four binary digits"},
        {{"countdown.rom", "--set", "RON1=1=1"}, "--set RON1: '1=1' is not one to four binary digits"},
        {{"countdown.rom", "--set", "SP=100"}, "--set SP: '100' does not fit in 2 bits"},
        {{"countdown.rom", "--set", "Z=10"}, "--set Z: '10' does not fit in 1 bit"},
        {{"countdown.rom", "--set", "RQ=1", "--set", "RQ=0"}, "--set RQ given twice"},
        {{"countdown.rom", "--expect"}, "--expect needs a value"},
        {{"countdown.rom", "--expect", "Stack4=1"}, "--expect: no register named 'Stack4'"},
        {{"countdown.rom", "--expect", "G=0011"}, "--expect G: '0011' does not fit in 1 bit"},
        {{"countdown.rom", "--expect", "PC=0", "--expect", "PC=0"}, "--expect PC given twice"},
        {{"--state", StackRecord, "--expect", "PC=0"}, "--expect needs a file"},
        {{"countdown.rom", "--expect", "PC=0", "--dump"}, "--dump takes one file and no --expect"},
        {{"countdown.rom", "call.rom", "--dump"}, "--dump takes one file and no --expect"},
        {{"countdown.rom", "--explain", "--explain"}, "--explain given twice"},
        {{"countdown.rom", "--explain", "--dump"}, explainOneTrace},
        {{"countdown.rom", "call.rom", "--explain"}, explainOneTrace},
        {{"countdown.rom", "--explain", "--expect", "PC=0"}, explainOneTrace},
        {{"countdown.rom", "--lang", "en"}, "--lang needs --explain or --compare"},
        {{"countdown.rom", "--explain", "--lang", "de"}, "--lang needs ru or en, not 'de'"},
        {{"countdown.rom", "--explain", "--lang", "ru", "--lang", "en"}, "--lang given twice"},
    });
}

TEST(TraceArguments, QuotedArgumentsEscapeBytesThatAreNotUtf8)
{
    ExpectUsageErrors({
        // --steps with the byte FF in place of the t.
        {{"countdown.rom",
          "--s\xff"
          "eps"},
         "unknown option --s\\xffeps"},
        // 1 followed by é in Latin-1.
        {{"countdown.rom", "--steps", "1\xe9"},
         "--steps needs a whole number from 0 to 18446744073709551615, not '1\\xe9'"},
        // The first byte of a two-byte Cyrillic letter, alone.
        {{"--state", StackRecord.substr(0, 309) + "\xd0"}, "--state: '\\xd0' is not a hex digit"},
        // RON1= and the terminal's clear-screen sequence: Escape, [2J.
        {{"countdown.rom", "--set", "RON1=\x1b[2J"}, "--set RON1: '\\x1b[2J' is not one to four binary digits"},
        // RON1=П (Cyrillic capital Pe, valid UTF-8) is quoted as it is.
        {{"countdown.rom", "--set", "RON1=\xd0\x9f"}, "--set RON1: '\xd0\x9f' is not one to four binary digits"},
        // RОN1 with a Cyrillic О.
        {{"countdown.rom", "--set", "R\xd0\x9eN1=1"}, "--set: no register named 'R\xd0\x9eN1'"},
    });

    const TTraceFolder folder;
    // caf followed by é in Latin-1, a byte that is not UTF-8.
    const std::string latin1 = "caf\xe9.rom";
    const TRun trace = folder.Run({latin1});
    EXPECT_EQ(trace.Status, 2);
    EXPECT_EQ(trace.Err, "ventrik-trace: caf\\xe9.rom: File not found\n");
    const TRun grade = folder.Run({latin1, "countdown.rom", "--steps", "0", "--csv"});
    EXPECT_EQ(grade.Status, 2);
    EXPECT_EQ(grade.Out,
              "file,result,steps,halted,error\n"
              "caf\\xe9.rom,error,,,File not found\n"
              "countdown.rom,pass,0,no,\n");
}
