// The Record Details layouts of vaccinations and vet records: what each style holds, in both kinds,
// and the empty text of styles the types do not have.

#include "records/health/VaccinationRecord.h"
#include "records/health/VetRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(HealthDetailsLayouts, EachStyleHoldsTheHeadAndItsOwnGroups)
{
    const CVaccinationRecord vaccination;
    const CVetRecord vet;
    const struct
    {
        const CRecord* record;
        int style;
        const char* holds;
        const char* lacks;
    } cases[] = {
        {&vaccination, 0, "[m<History>]", "<Notes>"},
        {&vaccination, 1, "[m<BatchNumbers8>]", "<Fee>"},
        {&vaccination, 1, "j<VetFullName>", nullptr},
        {&vaccination, 2, "[m<Notes>]", "<VetFullName>"},
        {&vaccination, 3, "[m<UserCount5>]", "<History>"},
        {&vet, 0, "[m<VisitDate>]", "<Notes>"},
        {&vet, 1, "[m<Fee>]", "<Type>"},
        {&vet, 1, "[m<RavoRegNo>]", nullptr},
        {&vet, 3, "[m<UserCount5>]", "<Fee>"},
    };
    for (const auto& c : cases) {
        for (const int kind : {0, 1}) {
            const CString text = c.record->GetDetailsFormSpec(kind, c.style, 0);
            EXPECT_GE(text.Find("<RavoShortTitledName>"), 0) << c.style << kind;
            EXPECT_GE(text.Find(c.holds), 0) << c.holds << kind;
            if (c.lacks) {
                EXPECT_LT(text.Find(c.lacks), 0) << c.lacks << kind;
            }
        }
    }
    // The first and last sets of vaccines, labelled by their numbers.
    const CString text = vaccination.GetDetailsFormSpec(1, 1, 0);
    EXPECT_GE(text.Find("~VaccineType~ (1):]] %\r\n,[m<Type>]]"), 0);
    EXPECT_GE(text.Find("~VaccineBrand~ (8):]] %\r\n,[m<VaccineBrand8>]]"), 0);
    for (const CRecord* record :
         {static_cast<const CRecord*>(&vaccination), static_cast<const CRecord*>(&vet)})
        for (const int style : {-1, 4})
            EXPECT_STREQ(record->GetDetailsFormSpec(0, style, 0), "") << style;
}

} // namespace
