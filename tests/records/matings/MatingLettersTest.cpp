// The agreements and letters of matings and trial matings: their texts by style, their types under the
// parents' letter heads, and the stock forms a new database lists.

#include "records/matings/MatingLetters.h"

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/LetterFormWizard.h"
#include "records/matings/MatingSchema.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MatingLetters, EachStyleHasItsTextAndTrialMatingsHaveNoAgreement)
{
    // A backward search that starts at position 0 can match only there, so a result of 0 means
    // that the text begins with these words.
    EXPECT_EQ(
        std::string(GetMatingAgreementText(0)).rfind("\r\nI have agreed to be bound by the following:", 0),
        0u);
    EXPECT_NE(std::string(GetMatingAgreementText(0)).find("<MotherOwnerAddress>"), std::string::npos);
    // The doubled backslash in this literal is a single one in the text, directly before the code
    // and inside the {b+} and {b-} marks.
    EXPECT_NE(std::string(GetMatingAgreementText(1)).find("{b+}\\<FatherBreederFullName>{b-}"),
              std::string::npos);
    EXPECT_EQ(std::string(GetMatingLetterText(0)).rfind("\r\n<$Date>\r\n\r\nThis is an example", 0), 0u);
    EXPECT_NE(std::string(GetTrialMatingLetterText(1)).find("trial mating records"), std::string::npos);
    // Both letter functions share one signature, so a loop can check that a style number past
    // their two texts gives an empty text.
    for (CString (*text)(int) : {GetMatingLetterText, GetTrialMatingLetterText})
        EXPECT_TRUE(text(2).IsEmpty());
    EXPECT_TRUE(GetMatingAgreementText(2).IsEmpty()) << "the blank agreement";
    // Style numbers do not carry over between the kinds: 0 is the example letter of a mating but
    // the blank letter of a trial mating.
    EXPECT_TRUE(GetTrialMatingLetterText(0).IsEmpty()) << "the blank letter";
}

TEST(MatingLetters, TheTypesListTheirStylesAndShowTheParentsPictures)
{
    struct
    {
        const CRecordSchema& (*schema)();
        const char* type;
        std::vector<std::string> styles;
    } cases[] = {
        {MatingSchema, "Agreement", {"Mating Agreement", "Blank", "New"}},
        {MatingSchema, "Letter", {"Blank", "Sample"}},
        {TrialMatingSchema, "Letter", {"Sample", "Blank"}},
    };
    for (const auto& c : cases) {
        const CRecordSchema& schema = c.schema();
        SCOPED_TRACE(std::string(schema.m_strTypeName) + " " + c.type);
        // The cast gives null both for a missing type and for one of another class, so the
        // assertion below covers both before the pointer is used.
        const auto* letter =
            dynamic_cast<const CLetterFormWizard*>(schema.FindFormType(kFormKindDocument, c.type));
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->GetEntryCount(), 9) << "the layouts with the parents' pictures";
        EXPECT_TRUE(letter->HasEntry(SubstitutedTerms("Logo & ~Father~ & ~Mother~ Picture boxes")));
        CDWordArray ids;
        CStringArray names;
        // Styles are looked up by the type's runtime class, not by its name. Agreement and Letter
        // share a schema yet expect different lists, so they need classes of their own.
        schema.GetFormStyles(letter->GetRuntimeClass(), ids, names);
        std::vector<std::string> styles;
        for (const CString& name : names)
            styles.emplace_back(name);
        EXPECT_EQ(styles, c.styles);
    }
    const CBuiltInForm* agreement =
        MatingSchema().FindBuiltInForm(kFormKindDocument, "Agreement - Mating Agreement");
    ASSERT_NE(agreement, nullptr);
    EXPECT_STREQ(agreement->m_strTitle, "Agreements - Mating Agreement");

    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, MatingSchema());
    const auto& forms = static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument));
    int image = -1;
    CString text;
    // The form is made as text and parsed back, so the check covers what a new database would
    // store, from the listed name to the body box.
    ASSERT_TRUE(forms.MakeStockFormByName(0, "Agreement - Mating Agreement", image, text));
    CDocForm form;
    ASSERT_TRUE(form.FromText(text));
    const auto* body = dynamic_cast<const CContentsBox*>(form.FindTextBox());
    ASSERT_NE(body, nullptr);
    // The form holds its text with the terms already replaced, so the raw agreement text has to go
    // through the same substitution before the two are compared.
    EXPECT_EQ(body->m_format.m_text, SubstitutedTerms(GetMatingAgreementText(0)));
}

} // namespace
