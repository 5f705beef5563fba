// The Record Details layouts of show records: the head every style shares, what each style adds, and
// the empty text of styles and kinds the type does not have.

#include "records/shows/ShowRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(ShowDetailsLayouts, EachStyleHoldsTheHeadAndItsOwnGroups)
{
    const CShowRecord show;
    const struct
    {
        int style;
        const char* holds;
        const char* lacks;
    } cases[] = {
        {0, "[m<History>]", "<Notes>"},    {1, "j<BOBJudgeFullName>", nullptr},
        {1, "[m<ShowLocation>]", nullptr}, {2, "j<BISJudgeFullName>", "<ShowManagerFullName>"},
        {2, "[m<Comments>]", "<History>"}, {3, "[m<Notes>]", "<Comments>"},
        {4, "[m<UserCount5>]", "<Notes>"},
    };
    for (const auto& c : cases) {
        for (const int kind : {0, 1}) {
            const CString text = show.GetDetailsFormSpec(kind, c.style, 0);
            EXPECT_GE(text.Find("<RavoShortTitledName>]"), 0) << c.style << kind;
            EXPECT_GE(text.Find("j<JudgeFullName>"), 0) << c.style << kind;
            EXPECT_GE(text.Find("[m<Points>]"), 0) << c.style << kind;
            EXPECT_GE(text.Find(c.holds), 0) << c.holds << kind;
            if (c.lacks) {
                EXPECT_LT(text.Find(c.lacks), 0) << c.lacks << kind;
            }
        }
    }
    for (const int style : {-1, 5})
        EXPECT_STREQ(show.GetDetailsFormSpec(0, style, 0), "") << style;
    EXPECT_STREQ(show.GetDetailsFormSpec(2, 0, 0), "");
}

} // namespace
