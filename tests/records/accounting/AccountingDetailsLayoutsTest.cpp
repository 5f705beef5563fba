// The Record Details layouts of accounting records: the head every style shares, the VAT and non-VAT
// details, and the empty text of styles the type does not have.

#include "records/accounting/AccountingRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountingDetailsLayouts, EachStyleHoldsTheHeadAndItsOwnGroups)
{
    const CAccountingRecord record;
    const struct
    {
        int style;
        const char* holds;
        const char* lacks;
    } cases[] = {
        {0, "[m<History>]", "<Notes>"},
        {1, "[m<VATRate>]", nullptr},
        {1, "r~Gross~ Income:]] %\r\n,[m<GrossIncome>]", nullptr},
        {2, "[m<GrossIncome>]", "<VATRate>"},
        {2, "~Income~:]] %\r\n,[m<GrossIncome>]", nullptr},
        {3, "[m<Notes>]", "<Description>"},
        {4, "[m<UserCount5>]", "<Notes>"},
    };
    for (const auto& c : cases) {
        const CString text = record.GetDetailsFormSpec(1, c.style, 0);
        EXPECT_GE(text.Find("j<LicUserFullName>"), 0) << c.style;
        EXPECT_GE(text.Find("[m<Ctgory>]"), 0) << c.style;
        EXPECT_GE(text.Find(c.holds), 0) << c.holds;
        if (c.lacks) {
            EXPECT_LT(text.Find(c.lacks), 0) << c.lacks;
        }
        EXPECT_GE(record.GetDetailsFormSpec(0, c.style, 0).Find("{T"), 0) << c.style;
    }
    for (const int style : {-1, 5})
        EXPECT_STREQ(record.GetDetailsFormSpec(1, style, 0), "") << style;
}

} // namespace
