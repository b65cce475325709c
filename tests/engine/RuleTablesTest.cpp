// The ALU's and the destination's tables hold what their rules give on any record: every bit a
// rule reads is part of its table's index.

#include <gtest/gtest.h>

#include "RandomRecords.h"
#include "RuleTables.h"

namespace {

constexpr int RecordCount = 2000;

}  // namespace

TEST(RuleTables, AluTableAgreesWithItsRuleOnArbitraryRecords)
{
    RandomRecords records;
    for (int n = 0; n < RecordCount; ++n) {
        const TMachineState state = records.Next();
        const Byte R = records.NextByte();
        const Byte S = records.NextByte();
        const TAluResult rule = AluRule(state, R, S);
        const TAluResult table = AluLookup(state, R, S);
        ASSERT_EQ(table.F, rule.F) << "record " << n;
        ASSERT_EQ(table.Flags, rule.Flags) << "record " << n;
    }
}

TEST(RuleTables, StoreTableAgreesWithItsRuleOnArbitraryRecords)
{
    RandomRecords records;
    for (int n = 0; n < RecordCount; ++n) {
        const TMachineState state = records.Next();
        const Byte F = records.NextByte();
        const TStored rule = StoreRule(state, F);
        const TStored table = StoreLookup(state, F);
        ASSERT_EQ(table.RonB, rule.RonB) << "record " << n;
        ASSERT_EQ(table.RQ, rule.RQ) << "record " << n;
    }
}
