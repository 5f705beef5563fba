// The vet and vaccination letters and merge forms: the document form types in their order, the
// "Letter" type's two stock forms on its default layout, its layouts with the user's own
// name-and-address block, and the sample texts.

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "records/health/HealthLetters.h"
#include "records/health/VaccinationSchema.h"
#include "records/health/VetSchema.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row for each record type, so that the tests below run the same checks on both. The schema
// and the text are held as functions and called inside a test, so building this table at start-up
// does not build a schema.
struct CHealthLetterCase
{
    const CRecordSchema& (*schema)();
    CString (*text)(int index);
    // Compared as a prefix only: rfind with position 0 can match nowhere but at the start, so a
    // result of 0 means the text begins with it.
    const char* opening;
    // The whole sample's length in characters, with each \r\n counted as two. Any change to the
    // wording that alters the length must change this number too.
    size_t length;
};

const CHealthLetterCase kLetterCases[] = {
    {VetSchema, GetVetLetterText,
     "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or other document "
     "that is associated with vet records. ",
     2131},
    {VaccinationSchema, GetVaccinationLetterText,
     "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or other document "
     "that is associated with vaccination records. ",
     2154},
};

TEST(HealthLetters, TheSampleAndTheBlankLetterAreStockFormsOnTheDefaultLayout)
{
    for (const CHealthLetterCase& c : kLetterCases) {
        const CRecordSchema& schema = c.schema();
        SCOPED_TRACE(std::string(schema.m_strTypeName));
        for (const auto& [name, title] :
             {std::pair<const char*, const char*>{"Letter - Sample", "Letter - Sample Letter"},
              {"Letter - Blank", ""}}) {
            const CBuiltInForm* form = schema.FindBuiltInForm(kFormKindDocument, name);
            ASSERT_NE(form, nullptr) << name;
            EXPECT_STREQ(form->m_strTitle, title) << name;
        }
        // Declared before the register so that it is destroyed after it, since the register is
        // attached to it.
        CRegisterTable table;
        CRegister reg;
        reg.Attach(table, schema);
        const auto& forms = static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument));
        for (const auto& [name, sample] :
             {std::pair{"Letter - Sample", true}, std::pair{"Letter - Blank", false}}) {
            int image = -1;
            CString text;
            ASSERT_TRUE(forms.MakeStockFormByName(0, name, image, text)) << name;
            CDocForm form;
            ASSERT_TRUE(form.FromText(text)) << name;
            EXPECT_NE(form.FindBox("Logo"), nullptr) << name << ": the default layout, the logo box only";
            // The cast gives null both when there is no text box and when the box is of another
            // kind, so the one assertion covers both.
            const auto* body = dynamic_cast<const CContentsBox*>(form.FindTextBox());
            ASSERT_NE(body, nullptr) << name;
            // Checked both ways: the sample must begin with the opening and the blank form must
            // not. Not beginning with it would still allow other text, which is why the blank form
            // is also compared with the empty string.
            EXPECT_EQ(sample, std::string(body->m_format.m_text).rfind(c.opening, 0) == 0) << name;
            if (!sample) {
                EXPECT_EQ(std::string(body->m_format.m_text), "") << name;
            }
        }
    }
}

TEST(HealthLetters, TheLetterCustomAndMergeTypesFollowTheDocumentRecordDetails)
{
    for (const CHealthLetterCase& c : kLetterCases) {
        const CRecordSchema& schema = c.schema();
        SCOPED_TRACE(std::string(schema.m_strTypeName));
        std::vector<std::string> names;
        // The order of this array is itself under test: the names are compared as one list, so a
        // type added, dropped or moved fails here.
        const CObjectOwnerArray& types = schema.m_formTypes[kFormKindDocument];
        for (INT_PTR n = 0; n < types.GetSize(); ++n)
            names.emplace_back(static_cast<const CFormType*>(types[n])->m_strName);
        EXPECT_EQ(names, (std::vector<std::string>{"Record Details", "Letter", "Custom Form", "Merge"}));

        const CFormType* letter = schema.FindFormType(kFormKindDocument, "Letter");
        ASSERT_NE(letter, nullptr);
        CString withAddress;
        ASSERT_TRUE(letter->m_entryTexts.Lookup("Logo & Address boxes", withAddress));
        CDocForm form;
        ASSERT_TRUE(form.FromText(withAddress));
        const auto* address = dynamic_cast<const CContentsBox*>(form.FindBox("Name & Address"));
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(std::string(address->m_format.m_text).rfind("[\r\nj<$LicencedUserFullName>\r\n", 0), 0u);

        // Filled afresh by each of the three GetFormStyles calls below. The sizes expected go 2,
        // 1, 9, so a call that appended to what the arrays held would fail at the second one.
        CDWordArray ids;
        CStringArray styles;
        schema.GetFormStyles(letter->GetRuntimeClass(), ids, styles);
        ASSERT_EQ(styles.GetSize(), 2);
        EXPECT_EQ(styles[0], "Sample");
        // An id is not the style's position: "Sample" stands at position 0 with id 1.
        EXPECT_EQ(ids[0], 1u);
        EXPECT_EQ(styles[1], "Blank");
        const CFormType* custom = schema.FindFormType(kFormKindDocument, "Custom Form");
        ASSERT_NE(custom, nullptr);
        schema.GetFormStyles(custom->GetRuntimeClass(), ids, styles);
        ASSERT_EQ(styles.GetSize(), 1);
        EXPECT_EQ(styles[0], "FixedStyle");
        EXPECT_EQ(custom->m_strTitle, "Custom Forms");
        EXPECT_EQ(custom->GetEntryCount(), 0) << "the layouts are made on first use";
        const CFormType* merge = schema.FindFormType(kFormKindDocument, "Merge");
        ASSERT_NE(merge, nullptr);
        schema.GetFormStyles(merge->GetRuntimeClass(), ids, styles);
        ASSERT_EQ(styles.GetSize(), 9);
        EXPECT_EQ(styles[0], "1 page");
        // For merges the id is the number of pages less one, so "1 page" is 0 and "9 pages" is 8.
        EXPECT_EQ(ids[0], 0u);
        EXPECT_EQ(styles[8], "9 pages");
        EXPECT_EQ(ids[8], 8u);
    }
}

TEST(HealthLetters, OnlyTheSampleIndexHasAText)
{
    for (const CHealthLetterCase& c : kLetterCases) {
        const std::string sample(c.text(1));
        EXPECT_EQ(sample.rfind(c.opening, 0), 0u);
        EXPECT_EQ(sample.size(), c.length);
        // The examples are written as codes, not expanded, and the terms are left for the form to fill.
        for (const char* part : {"{b+}\\<VetFullName>{b-}", "{b+}\\<VetAddress>{b-}",
                                 "{b+}\\<RavoFullTitledName>{b-} is the ~fulltitledname~ of the ~animal~",
                                 "~customise~", "~Organise~", "~Animals~", "~aanimal~", "e. Look through"})
            EXPECT_NE(sample.find(part), std::string::npos) << part;
        // Index 0, one past the sample and a negative index each give an empty string instead of
        // failing.
        for (int index : {0, 2, -1})
            EXPECT_TRUE(c.text(index).IsEmpty()) << index;
    }
}

} // namespace
