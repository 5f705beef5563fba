#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/AnimalListFormTypes.h"
#include "forms/text/TextForm.h"
#include "records/contacts/ContactAnimalList.h"
#include "records/contacts/ContactSchema.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CString NumberedList(LPCTSTR title, int number)
{
    CString text;
    text.Format("~Animal~ list %d of %s", number, title);
    return text;
}

// A wizard of no animal list type.
class CForeignWizard : public CFormTypeWizard
{
public:
    CFormChoice GetFormChoice() const override { return {"Fixed", 3}; }
};

TEST(ContactAnimalListForms, NamedByTheBreedersWordForAnimals)
{
    // The other tests read the words as they were.
    struct CWordsKept
    {
        const CString animal = SubstitutedTerms("~Animal~");
        const CString animals = SubstitutedTerms("~Animals~");
        ~CWordsKept()
        {
            AddTerm("Animal", animal, 0);
            AddTerm("Animals", animals, 0);
        }
    } kept;
    AddTerm("Animal", "Cavy", 0);
    AddTerm("Animals", "Cavies", 0);
    CAnimalsDocFormType document(NumberedList);
    CAnimalsTextFormType text("<FullName>", NumberedList);
    EXPECT_EQ(document.m_strName, "Cavies");
    EXPECT_EQ(document.m_strTitle, "Cavies - Document Forms");
    EXPECT_EQ(text.m_strName, "Cavies");
    EXPECT_EQ(text.m_strTitle, "Cavies");
    for (const CFormType* type :
         {static_cast<const CFormType*>(&document), static_cast<const CFormType*>(&text)}) {
        EXPECT_EQ(type->m_strWizardCaption, "Cavies %sWizard");
        EXPECT_EQ(type->GetWizardTitle(TRUE), "Cavies Wizard");
        EXPECT_EQ(type->GetWizardTitle(FALSE), "Cavies Template Wizard");
    }

    // "Fixed": one full-page contents box "Text" on the landscape paper.
    const std::unique_ptr<CConfigItem> made(document.CreateForm());
    document.BuildFormFromChoice(0, nullptr, *made, {"Fixed", 3}, 0);
    auto* form = dynamic_cast<CDocForm*>(made.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_settings.m_printerPaperName, "Default-Landscape");
    ASSERT_EQ(form->GetBoxCount(), 1);
    auto* box = dynamic_cast<CContentsBox*>(form->FindTextBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_format.m_text, "Cavy list 3 of ");

    CTextForm listed;
    text.BuildFormFromChoice(0, nullptr, listed, {"Fixed", 5}, 0);
    EXPECT_EQ(listed.m_strText, "Cavy list 5 of <FullName>");
    EXPECT_EQ(listed.m_options.m_nMaxLineLength, 0);
    EXPECT_EQ(listed.m_options.m_strTitle, "<FullName>");

    // Bit 0 asks for the number alone; a dialog of another class writes nothing.
    CTextForm numberOnly;
    text.BuildFormFromChoice(1, nullptr, numberOnly, {"Fixed", 5}, 0);
    EXPECT_TRUE(numberOnly.m_strText.IsEmpty());
    const CForeignWizard foreign;
    CTextForm untouched;
    untouched.m_strText = "kept";
    text.BuildForm(0, nullptr, untouched, &foreign, 0);
    EXPECT_EQ(untouched.m_strText, "kept");
    CDocForm plain;
    document.BuildForm(0, nullptr, plain, &foreign, 0);
    EXPECT_EQ(plain.GetBoxCount(), 0);
}

TEST(ContactAnimalListForms, TheContactOffersEachListAndSortWithTwoSamples)
{
    const CRecordSchema& schema = ContactSchema();
    const CString word = SubstitutedTerms("~Animals~");
    auto* text = dynamic_cast<CAnimalsTextFormType*>(schema.FindFormType(kFormKindText, word));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(dynamic_cast<CAnimalsDocFormType*>(schema.FindFormType(kFormKindDocument, word)), nullptr);

    const CBuiltInForm* owned = nullptr;
    int count = 0;
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindText); ++i) {
        const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindText, i);
        if (form.m_strFormTypeName != word) continue;
        ++count;
        // Named under the text type's title, apart from the document forms of the same lists.
        if (form.m_strTitle == SubstitutedTerms("~Animals~ - ~Animals~ Owned By")) owned = &form;
    }
    EXPECT_EQ(count, CContactAnimalListSpec::kKindCount * CContactAnimalListSpec::kSortCount);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->m_strName, word + " - Owned By - By Name");

    CString made;
    int imageIndex = -1;
    text->MakeFormFromChoice(0, nullptr, {owned->m_strTemplateName, owned->m_nTemplateNumber}, made,
                             imageIndex, 0);
    CTextForm form;
    ASSERT_TRUE(form.FromText(made));
    EXPECT_EQ(form.m_strText, GetAnimalListFormText("<FullName>", owned->m_nTemplateNumber));
}

} // namespace
