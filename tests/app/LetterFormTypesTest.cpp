// The letter types of the record types that have them: each its own styles, in order, with the sample
// letters listed under their titles.

#include "forms/text/LetterFormWizard.h"
#include "records/accounting/AccountingSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/diary/DiarySchema.h"
#include "records/health/VetSchema.h"
#include "records/shows/ShowSchema.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The style lists are compared in order: contacts put "Change of Address" first, while diary and
// accounting letters begin with "Blank" and show and vet letters with "Sample".
TEST(LetterFormTypes, EachLetterTypeListsItsOwnStylesAndTitlesItsSamples)
{
    struct
    {
        // Held as a function, so a schema is fetched when its case runs and not while the table is
        // built.
        const CRecordSchema& (*schema)();
        const char* type;
        std::vector<std::string> styles;
        const char* sample;
        const char* title;
    } cases[] = {
        {ContactSchema,
         "Letter",
         {"Change of Address", "Sample", "Blank"},
         "Letter - Sample",
         "Letter - Sample Letter"},
        {AppointmentSchema, "Letter", {"Blank", "Sample"}, "Letter - Sample", "Letter - Sample Letter"},
        {ShowSchema, "Letter", {"Sample", "Blank"}, "Letter - Sample", "Letter - Sample Letter"},
        {VetSchema, "Letter", {"Sample", "Blank"}, "Letter - Sample", "Letter - Sample Letter"},
        {AccountingSchema, "Letter", {"Blank", "Sample"}, "Letter - Sample", "Letter - Sample Letter"},
    };
    for (const auto& c : cases) {
        const CRecordSchema& schema = c.schema();
        SCOPED_TRACE(std::string(schema.m_strTypeName) + " " + c.type);
        // The cast gives null both when no type has this name and when the type is of another
        // class, so the one check below covers both.
        const auto* letter =
            dynamic_cast<const CLetterFormWizard*>(schema.FindFormType(kFormKindDocument, c.type));
        ASSERT_NE(letter, nullptr);
        CDWordArray ids;
        CStringArray names;
        // Styles are looked up by the runtime class of the form type, not by its name; the ids are
        // not needed here.
        schema.GetFormStyles(letter->GetRuntimeClass(), ids, names);
        std::vector<std::string> styles;
        for (const CString& name : names)
            styles.emplace_back(name);
        EXPECT_EQ(styles, c.styles);
        // A built-in form is found by its name, "Letter - Sample", but is listed under its title,
        // "Letter - Sample Letter".
        const CBuiltInForm* sample = schema.FindBuiltInForm(kFormKindDocument, c.sample);
        ASSERT_NE(sample, nullptr);
        EXPECT_STREQ(sample->m_strTitle, c.title);
    }

    // The accounting type's invoices and letters file their styles apart.
    const CRecordSchema& accounts = AccountingSchema();
    const CFormType* invoice = accounts.FindFormType(kFormKindDocument, "Invoice");
    const CFormType* letter = accounts.FindFormType(kFormKindDocument, "Letter");
    ASSERT_TRUE(invoice && letter);
    // Since styles are filed by runtime class, an invoice and a letter type of the same class
    // would each list the other's styles too.
    EXPECT_NE(invoice->GetRuntimeClass(), letter->GetRuntimeClass());
    CDWordArray ids;
    CStringArray names;
    accounts.GetFormStyles(invoice->GetRuntimeClass(), ids, names);
    // Stops the test before the fifth name is read from a shorter list.
    ASSERT_EQ(names.GetSize(), 5);
    EXPECT_EQ(names[0], "Receipt");
    EXPECT_EQ(names[4], "Sample");
    const CBuiltInForm* sample = accounts.FindBuiltInForm(kFormKindDocument, "Invoice - Sample");
    ASSERT_NE(sample, nullptr);
    EXPECT_STREQ(sample->m_strTitle, "Invoice - Sample Invoice");
}

} // namespace
