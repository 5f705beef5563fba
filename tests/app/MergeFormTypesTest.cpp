// Every record type offers the "Merge" form type with its nine page-count styles; show records number
// them from 1, the others from 0.

#include "forms/text/DocumentFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "records/accounting/AccountingSchema.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/diary/DiarySchema.h"
#include "records/health/VaccinationSchema.h"
#include "records/health/VetSchema.h"
#include "records/matings/MatingSchema.h"
#include "records/shows/ShowSchema.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The ids matter as well as the names: "1 page" has id 0 in most types but 1 for shows, so code
// that takes the id for a page count or a list position is wrong for some of them.
TEST(MergeFormTypes, EveryTypeListingThemOffersNinePagesFromItsFirstId)
{
    struct
    {
        const CRecordSchema& (*schema)();
        DWORD firstId;
    } cases[] = {
        {AnimalSchema, 0},     {AppointmentSchema, 0}, {ContactSchema, 0},
        {MatingSchema, 0},     {TrialMatingSchema, 0}, {ShowSchema, 1},
        {AccountingSchema, 0}, {VetSchema, 0},         {VaccinationSchema, 0},
    };
    for (const auto& c : cases) {
        const CRecordSchema& schema = c.schema();
        SCOPED_TRACE(std::string(schema.m_strTypeName));
        const CFormType* merge = schema.FindFormType(kFormKindDocument, "Merge");
        // Also fails when the type is missing, since the cast of a null pointer is null; the uses
        // of merge below rely on it.
        ASSERT_NE(dynamic_cast<const CStandardFormType*>(merge), nullptr);
        CDWordArray ids;
        CStringArray names;
        schema.GetFormStyles(merge->GetRuntimeClass(), ids, names);
        ASSERT_EQ(names.GetSize(), 9);
        EXPECT_EQ(names[0], "1 page");
        EXPECT_EQ(ids[0], c.firstId);
        EXPECT_EQ(names[8], "9 pages");
        // The ids run from 0 to 8, or from 1 to 9 for shows.
        EXPECT_EQ(ids[8], c.firstId + 8);
        // The default choice must be the first style's own id; a fixed 0 would miss it for shows.
        EXPECT_EQ(merge->m_defaultChoice.m_nStyleId, int(c.firstId));
    }
}

TEST(CustomDocumentForms, TheTypesOfOneAnimalsFormsComposeThemFromTheDefaultElements)
{
    for (const CRecordSchema& (*schema)() :
         {AccountingSchema, AppointmentSchema, VaccinationSchema, ShowSchema, VetSchema}) {
        const CRecordSchema& types = schema();
        SCOPED_TRACE(std::string(types.m_strTypeName));
        const auto* custom =
            dynamic_cast<const CDocumentFormWizard*>(types.FindFormType(kFormKindDocument, "Custom Form"));
        // Null stands for a missing type as well as for one of another class.
        ASSERT_NE(custom, nullptr);
        // Seven elements numbered from 0 have 6 as their highest number. The two figures belong
        // together, so a change to the default elements has to change both.
        EXPECT_EQ(custom->m_elements.GetSize(), 7);
        EXPECT_EQ(custom->m_nHighestElement, 6);
    }
}

} // namespace
