// The Ancestors and Descendants document form types: one layout per report variant, and a new form whose
// "Text" box holds the heading for the record and the report field of the chosen variant and number of
// generations.

#include "pedigree/reports/AncestorsFormType.h"

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/reports/AncestorsReportSettings.h"
#include "pedigree/reports/DescendantsFormType.h"
#include "pedigree/reports/DescendantsReportSettings.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

// A wizard accepted with a layout and a number of generations.
class CAcceptedWizard : public CDocFormTypeWizard, public CGenerationsWizard
{
public:
    CAcceptedWizard(LPCTSTR layout, int generations) : m_layout(layout) { m_count.m_nCount = generations; }
    CFormChoice GetFormChoice() const override { return {m_layout, -1}; }
    CPrintSettings GetPageSettings() const override
    {
        CPrintSettings settings;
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
    int variant = -1;
    ASSERT_TRUE(type.m_entryOptionValues.Lookup("Ancestors Analysis - By % Of Blood", variant));
    EXPECT_EQ(variant, kAncestorsAnalysisReport + kAncestorsReportKinds * 3);
    ASSERT_TRUE(type.m_entryOptionValues.Lookup("Zavedudodi Info", variant));
    EXPECT_EQ(variant, kZavedudodiReport);
}

TEST(AncestorsFormType, ANewAnalysisByBloodOfEightGenerationsHoldsItsReportField)
{
    CAncestorsDocFormType type("<FullTitledName>");
    const CAcceptedWizard wizard("Ancestors Analysis - By % Of Blood", 8);
    CDocForm form;
    type.BuildForm(0, nullptr, form, &wizard, 0);
    const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
    ASSERT_TRUE(box);
    const CString text = box->m_format.m_text;
    EXPECT_EQ(text.Find("<FullTitledName> - "), 0) << LPCTSTR(text);
    const CString field = "\r\n\r\n{fDocument Table}<AncestorAnalysis,Blood,8>";
    EXPECT_EQ(text.Right(field.GetLength()), field) << LPCTSTR(text);
    EXPECT_EQ(text.Find('~'), -1) << "terms substituted";
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Landscape");
}

TEST(AncestorsFormType, RegisteredAsADocumentFormTypeOfTheSchema)
{
    CRecordSchema schema;
    RegisterAncestorsFormTypes(schema, "<FatherShortTitledName> x <MotherShortTitledName>");
    auto* type = dynamic_cast<CAncestorsDocFormType*>(schema.FindFormType(kFormKindDocument, "Ancestors"));
    ASSERT_TRUE(type);
    EXPECT_EQ(type->m_strRecordTitle, "<FatherShortTitledName> x <MotherShortTitledName>");
}

TEST(DescendantsFormType, EachStyleInEachSortWithItsFieldForOneToThirtyGenerations)
{
    CDescendantsDocFormType type("<FullTitledName>");
    EXPECT_EQ(type.m_strName, "Descendants");
    EXPECT_EQ(type.m_nMinGenerations, 1);
    EXPECT_EQ(type.m_nMaxGenerations, 30);
    EXPECT_EQ(type.GetEntryCount(), kDescendantsReportStyles * kDescendantsReportSorts);
    const CAcceptedWizard wizard("Reverse Pedigree - By Name", 4);
    CDocForm form;
    type.BuildForm(0, nullptr, form, &wizard, 0);
    const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
    ASSERT_TRUE(box);
    const CString field = "{fDocument Table}<ReversePedigree,Name,4>";
    EXPECT_EQ(box->m_format.m_text.Right(field.GetLength()), field) << LPCTSTR(box->m_format.m_text);
    EXPECT_EQ(box->m_format.m_text.Find("<FullTitledName> - "), 0);
}

} // namespace
