// The Record Details layouts of matings and trial matings: what each style holds, in both kinds, and
// the empty text of styles and kinds the types do not have.

#include "records/matings/MatingRecord.h"
#include "records/matings/TrialMatingRecord.h"

#include <gtest/gtest.h>

namespace {

bool Holds(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

TEST(MatingDetailsLayouts, EachStyleHoldsTheParentsAndItsOwnGroups)
{
    const CMatingRecord mating;
    const CTrialMatingRecord trial;
    const struct
    {
        const CRecord* record;
        int style;
        const char* holds;
        const char* lacks;
    } cases[] = {
        {&mating, 0, "[m<History>]", "<Notes>"},
        {&mating, 1, "[u<FatherOwnerWebsite>]", nullptr},
        {&mating, 1, "<RegLitterMate15ShortTitledName>]", nullptr},
        {&mating, 1, "j<Diet>", nullptr},
        {&mating, 2, "[m<Notes>]", "<UserCount5>"},
        {&mating, 3, "[m<UserCount5>]", "<History>"},
        {&trial, 0, "[m<History>]", "<StartDate>"},
        {&trial, 1, "j<MotherOwnerFullName>", "<Diet>"},
        {&trial, 1, "[m<MotherRegNo>]", "LitterMate"},
        {&trial, 2, "[m<Notes>]", "<UserCount5>"},
        {&trial, 3, "[m<UserCount5>]", "<Notes>"},
    };
    for (const auto& c : cases) {
        for (const int kind : {0, 1}) {
            const CString text = c.record->GetDetailsFormSpec(kind, c.style, 0);
            EXPECT_TRUE(Holds(text, "<FatherShortTitledName>")) << c.style << kind;
            EXPECT_TRUE(Holds(text, c.holds)) << c.holds << kind;
            if (c.lacks) {
                EXPECT_FALSE(Holds(text, c.lacks)) << c.lacks << kind;
            }
        }
    }
    // The children in the text form: the label right-aligned in the width of the longest, which
    // "~Child~ ~For~ ~Registration~ #15" is among the admin lines.
    const CString admin = mating.GetDetailsFormSpec(1, 0, 0);
    EXPECT_TRUE(Holds(
        admin, "[e,[m[33r~Child~ ~For~ ~Registration~ #15:]] %\r\n,[m<RegLitterMate15ShortTitledName>]]"))
        << admin;
}

TEST(MatingDetailsLayouts, UnknownStylesAndKindsGiveTheEmptyText)
{
    const CMatingRecord mating;
    const CTrialMatingRecord trial;
    for (const CRecord* record :
         {static_cast<const CRecord*>(&mating), static_cast<const CRecord*>(&trial)}) {
        for (const int style : {-1, 4})
            EXPECT_STREQ(record->GetDetailsFormSpec(1, style, 0), "") << style;
        EXPECT_STREQ(record->GetDetailsFormSpec(2, 1, 0), "");
    }
}

} // namespace
