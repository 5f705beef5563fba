#include "forms/builtin/StockForms.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

// A record schema holding a stock form table, as a record type's definition hands it over.
struct CSchemaWith
{
    explicit CSchemaWith(const CStockFormTable& table)
    {
        m_schema.SetTemplateTable(table.GetEntries(), table.GetCount());
    }
    CRecordSchema m_schema;
};

TEST(StockFormTables, EachRecordTypeHasItsCountOfDocumentFormsAndNoOthers)
{
    for (const auto& [table, count] : {std::pair<const CStockFormTable&, int>{AnimalStockForms(), 42},
                                       {MatingStockForms(), 16},
                                       {TrialMatingStockForms(), 12}}) {
        const CSchemaWith type(table);
        EXPECT_EQ(type.m_schema.CountTemplateTableEntries(kFormKindDocument), count);
        EXPECT_EQ(type.m_schema.CountTemplateTableEntries(kFormKindText), 0);
        EXPECT_EQ(type.m_schema.CountTemplateTableEntries(kFormKindHtml), 0);
        for (int i = 0; i < table.GetCount(); ++i) {
            const CTemplateTableEntry& entry = table.GetEntries()[i];
            EXPECT_NE(CString(entry.m_pszTemplateText), "") << entry.m_pszDisplayName;
            EXPECT_NE(entry.m_nIcon, -1) << entry.m_pszDisplayName;
        }
    }
    const CRecordSchema withoutStockForms;
    EXPECT_EQ(withoutStockForms.CountTemplateTableEntries(kFormKindDocument), 0);
    EXPECT_EQ(withoutStockForms.GetBuiltInTemplateText(kFormKindDocument, "Stud Card - Reverse"), "");
    EXPECT_EQ(withoutStockForms.GetBuiltInTemplateText(kFormKindDocument, "Stud Card - Reverse", TRUE), "");
}

TEST(StockFormTables, OnlyTheSplitPedigreeNeedsTheNewerWindowsLevelWhichTheProgramReports)
{
    for (const CStockFormTable* table :
         {&AnimalStockForms(), &MatingStockForms(), &TrialMatingStockForms()}) {
        for (int i = 0; i < table->GetCount(); ++i) {
            const CTemplateTableEntry& entry = table->GetEntries()[i];
            const bool split = CString(entry.m_pszDisplayName) == "Pedigree - Custom - 5 G Split";
            EXPECT_EQ(entry.m_dwAvailability, split ? DWORD(kBuiltInNeedsLevel5) : 0u)
                << entry.m_pszDisplayName;
            EXPECT_TRUE(IsBuiltInItemAvailable(entry.m_dwAvailability));
        }
    }
    EXPECT_FALSE(IsBuiltInItemAvailable(kBuiltInNeedsLevel5, 4));
    EXPECT_EQ(AnimalStockForms().GetEntries()[2].m_nIcon, kStockIconPedigree);
}

TEST(StockFormTables, ANameSharedByRecordTypesNamesEachTypesOwnForm)
{
    const CSchemaWith animals(AnimalStockForms()), matings(MatingStockForms()),
        trialMatings(TrialMatingStockForms());
    const CString analysis = "Inbreeding Analysis - Coefficient To 8 G";
    const CString ofAnimals = animals.m_schema.GetBuiltInTemplateText(kFormKindDocument, analysis);
    const CString ofMatings = matings.m_schema.GetBuiltInTemplateText(kFormKindDocument, analysis);
    const CString ofTrialMatings = trialMatings.m_schema.GetBuiltInTemplateText(kFormKindDocument, analysis);
    EXPECT_NE(ofAnimals, "");
    EXPECT_NE(ofAnimals, ofMatings);
    EXPECT_NE(ofAnimals, ofTrialMatings);
    EXPECT_NE(ofMatings, ofTrialMatings);

    const CString watermark = "Pedigree - 4 G With Watermark";
    EXPECT_NE(animals.m_schema.GetBuiltInTemplateText(kFormKindDocument, watermark),
              matings.m_schema.GetBuiltInTemplateText(kFormKindDocument, watermark));
    EXPECT_EQ(trialMatings.m_schema.GetBuiltInTemplateText(kFormKindDocument, watermark), "");
    EXPECT_EQ(matings.m_schema.GetBuiltInTemplateText(kFormKindDocument, "Stud Card - Reverse"), "");
}

TEST(StockFormTables, AFormWithTwoNamesIsFoundByItsFormNameAndItsTemplateName)
{
    const CSchemaWith animals(AnimalStockForms());
    const CString text = AnimalStockForms().GetEntries()[2].m_pszTemplateText;
    EXPECT_EQ(animals.m_schema.GetBuiltInTemplateText(kFormKindDocument, "Pedigree - 5 G Split"), text);
    EXPECT_EQ(
        animals.m_schema.GetBuiltInTemplateText(kFormKindDocument, "Pedigree - Custom - 5 G Split", TRUE),
        text);
    EXPECT_EQ(animals.m_schema.GetBuiltInTemplateText(kFormKindDocument, "Pedigree - Custom - 5 G Split"),
              "");
}

} // namespace
