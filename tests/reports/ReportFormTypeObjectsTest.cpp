// The Ancestors, Descendants and Breedings form types: one layout per report variant, and a new form
// whose text holds the heading for the record and the report field of the chosen variant (and number of
// generations).

#include "reports/AncestorsFormType.h"

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/TextForm.h"
#include "reports/AncestorsReportSettings.h"
#include "reports/BreedingsFormType.h"
#include "reports/DescendantsFormType.h"
#include "reports/DescendantsReportSettings.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// A wizard accepted with a layout and a number of generations.
class CAcceptedWizard : public CDocFormTypeWizard, public CGenerationsWizard
{
public:
    // BuildForm receives a single wizard pointer, so the generation count travels as a second base
    // of the same object. The layout text must equal one of the type's entry names, since that
    // name selects the variant.
    CAcceptedWizard(LPCTSTR layout, int generations) : m_layout(layout) { m_count.m_nCount = generations; }
    CFormChoice GetFormChoice() const override { return {m_layout, -1}; }
    CPrintSettings GetPageSettings() const override
    {
        CPrintSettings settings;
        // A paper name that differs from an untouched form's settings makes it visible whether the
        // wizard's page settings reach the built form.
        settings.m_printerPaperName = "Default-Landscape";
        return settings;
    }
    const CGenerationCount& GetGenerationCount() const override { return m_count; }

    CString m_layout;
    CGenerationCount m_count;
};

TEST(AncestorsFormType, EachVariantIsALayoutOfItsOwnOption)
{
    CAncestorsDocFormType type("<FullTitledName>");
    EXPECT_EQ(type.m_strName, "Ancestors");
    EXPECT_EQ(type.m_nMinGenerations, 2);
    EXPECT_EQ(type.m_nMaxGenerations, 32);
    EXPECT_EQ(type.m_generations.m_nCount, 4);
    // Three kinds in six sorts and the Zavedudodi kind by name only.
    EXPECT_EQ(type.GetEntryCount(), 19);
    // Starts at -1, which is no variant, so a lookup that left it unset would show.
    int variant = -1;
    ASSERT_TRUE(type.m_entryOptionValues.Lookup("Ancestors Analysis - By % Of Blood", variant));
    // A variant number is kind + number of kinds * sort, and blood is sort 3. The same scheme
    // makes a kind sorted by name, sort 0, equal to the bare kind, as the next lookup shows.
    EXPECT_EQ(variant, kAncestorsAnalysisReport + kAncestorsReportKinds * 3);
    ASSERT_TRUE(type.m_entryOptionValues.Lookup("Zavedudodi Info", variant));
    EXPECT_EQ(variant, kZavedudodiReport);
}

TEST(AncestorsFormType, ANewAnalysisByBloodOfEightGenerationsHoldsItsReportField)
{
    CAncestorsDocFormType type("<FullTitledName>");
    const CAcceptedWizard wizard("Ancestors Analysis - By % Of Blood", 8);
    CDocForm form;
    // Flags of 0 ask for the complete form including its text box, and no record is needed because
    // the field codes stay unresolved in the text.
    type.BuildForm(0, nullptr, form, &wizard, 0);
    const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
    ASSERT_TRUE(box);
    const CString text = box->m_format.m_text;
    EXPECT_EQ(text.Find("<FullTitledName> - "), 0) << LPCTSTR(text);
    const CString field = "\r\n\r\n{fDocument Table}<AncestorAnalysis,Blood,8>";
    // Comparing the tail proves that the field is the last thing in the box, after a blank line,
    // whatever wording the heading has.
    EXPECT_EQ(text.Right(field.GetLength()), field) << LPCTSTR(text);
    // Term names are written between tildes, so one left over would mean a term that was not
    // replaced.
    EXPECT_EQ(text.Find('~'), -1) << "terms substituted";
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Landscape");
}

// Both kinds register under the same name, so a lookup needs kind and name together. Registering
// the descendants types afterwards must leave the ancestors types in place.
TEST(AncestorsFormType, RegisteredAsADocumentAndATextFormTypeOfTheSchema)
{
    CRecordSchema schema;
    RegisterAncestorsFormTypes(schema, "<FatherShortTitledName> x <MotherShortTitledName>");
    RegisterDescendantsFormTypes(schema, "<FullTitledName>");
    // The casts check the concrete class, which matters because the schema hands back form types
    // through a common base.
    auto* document =
        dynamic_cast<CAncestorsDocFormType*>(schema.FindFormType(kFormKindDocument, "Ancestors"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->m_strRecordTitle, "<FatherShortTitledName> x <MotherShortTitledName>");
    auto* text = dynamic_cast<CAncestorsTextFormType*>(schema.FindFormType(kFormKindText, "Ancestors"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetEntryCount(), document->GetEntryCount());
    EXPECT_EQ(text->m_nWizardDialogId, 845u);
    // The text report is the document report's markup with its terms substituted.
    CTextForm form;
    CGenerationCount six;
    six.m_nCount = 6;
    // Variant 1 at 6 generations is only a sample; the point is that both form types produce
    // identical text, so a change to one must be made in the other or in what they share.
    EXPECT_EQ(text->GetReportText(nullptr, form, 1, six, ""),
              document->GetReportText(nullptr, form, 1, six, ""));
    EXPECT_TRUE(dynamic_cast<CDescendantsTextFormType*>(schema.FindFormType(kFormKindText, "Descendants")));
    EXPECT_TRUE(
        dynamic_cast<CDescendantsDocFormType*>(schema.FindFormType(kFormKindDocument, "Descendants")));
}

TEST(DescendantsFormType, EachStyleInEachSortWithItsFieldForOneToThirtyGenerations)
{
    CDescendantsDocFormType type("<FullTitledName>");
    EXPECT_EQ(type.m_strName, "Descendants");
    EXPECT_EQ(type.m_nMinGenerations, 1);
    EXPECT_EQ(type.m_nMaxGenerations, 30);
    // Unlike the ancestors type, this one offers the full grid of styles and sorts, with no style
    // limited to a single sort.
    EXPECT_EQ(type.GetEntryCount(), kDescendantsReportStyles * kDescendantsReportSorts);
    const CAcceptedWizard wizard("Reverse Pedigree - By Name", 4);
    CDocForm form;
    type.BuildForm(0, nullptr, form, &wizard, 0);
    const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
    ASSERT_TRUE(box);
    // The entry name maps to two parts of the field: the style gives the key ReversePedigree and
    // the sort gives Name, followed by the wizard's 4 generations.
    const CString field = "{fDocument Table}<ReversePedigree,Name,4>";
    EXPECT_EQ(box->m_format.m_text.Right(field.GetLength()), field) << LPCTSTR(box->m_format.m_text);
    EXPECT_EQ(box->m_format.m_text.Find("<FullTitledName> - "), 0);
}

// The plain Configure Form dialogs, accepted with a layout (a style for text forms).
class CAcceptedDocWizard : public CDocFormTypeWizard
{
public:
    // Carries no generation count, because a breedings report has no depth to choose: its field
    // holds only the number of the sort.
    explicit CAcceptedDocWizard(LPCTSTR layout) : m_layout(layout) {}
    CFormChoice GetFormChoice() const override { return {m_layout, -1}; }
    CPrintSettings GetPageSettings() const override { return CPrintSettings(); }
    CString m_layout;
};

class CAcceptedTextWizard : public CTextFormTypeWizard
{
public:
    // The text form counterpart: it supplies text options where the document wizard supplies page
    // settings, and its style string is matched against the entry names in the same way.
    explicit CAcceptedTextWizard(LPCTSTR style) : m_style(style) {}
    CFormChoice GetFormChoice() const override { return {m_style, -1}; }
    CTextFormOptions GetOptions() const override { return CTextFormOptions(); }
    CString m_style;
};

TEST(BreedingsFormType, EachSortOrderMakesItsReportFieldInDocumentAndTextForms)
{
    CRecordSchema schema;
    // TRUE registers the sorts meant for a single animal; a pairing's forms are registered with
    // FALSE and are titled differently.
    RegisterBreedingsFormTypes(schema, "<FullTitledName>", TRUE);
    auto* document =
        dynamic_cast<CBreedingsDocFormType*>(schema.FindFormType(kFormKindDocument, "Breedings"));
    auto* text = dynamic_cast<CBreedingsTextFormType*>(schema.FindFormType(kFormKindText, "Breedings"));
    // Both pointers come from dynamic_cast and are used right away, so the test has to stop here
    // if either is null.
    ASSERT_TRUE(document && text);
    EXPECT_EQ(document->GetEntryCount(), 6);
    EXPECT_EQ(text->GetEntryCount(), 6);
    EXPECT_EQ(document->m_nWizardDialogId, 566u) << "the plain Configure Form dialog without a preview";

    // Entry names are held with their terms already replaced, so the layout must be substituted
    // the same way before it can match.
    const CString byMother = SubstitutedTerms("By ~Mother~ then ~DOB~ then ~Father~");
    const CAcceptedDocWizard docWizard(byMother);
    CDocForm form;
    document->BuildForm(0, nullptr, form, &docWizard, 0);
    const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
    ASSERT_TRUE(box);
    // The whole text is compared here, not just its tail. The 3 is the sort chosen by name above,
    // and the text form must arrive at the same string.
    EXPECT_EQ(box->m_format.m_text, "<FullTitledName> - Breedings\r\n\r\n{fDocument Table}<Breedings,3>");

    CTextForm textForm;
    const CAcceptedTextWizard textWizard(byMother);
    text->BuildForm(0, nullptr, textForm, &textWizard, 0);
    EXPECT_EQ(textForm.m_strText, "<FullTitledName> - Breedings\r\n\r\n{fDocument Table}<Breedings,3>");
    // 0 means no maximum line length, so the rows of the table are not broken.
    EXPECT_EQ(textForm.m_options.m_nMaxLineLength, 0);
    // Bit 0 of the flags: the layout alone.
    CDocForm layoutOnly;
    document->BuildForm(1, nullptr, layoutOnly, &docWizard, 0);
    EXPECT_EQ(layoutOnly.GetBoxCount(), 0);
}

} // namespace
