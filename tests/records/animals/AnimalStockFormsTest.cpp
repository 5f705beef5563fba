// The animal record type's stock forms as a new database meets them: listed among its forms under their
// form names and among the templates under their template names, their texts fetched when needed.

#include "forms/builtin/StockForms.h"
#include "records/animals/AnimalSchema.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AnimalStockFormLists : ::testing::Test
{
    AnimalStockFormLists() { reg.Attach(table, AnimalSchema()); }

    CFormListType& List(BOOL forms)
    {
        return static_cast<CFormListType&>(forms ? reg.GetFormListType(kFormKindDocument)
                                                 : reg.GetTemplateListType(kFormKindDocument));
    }

    CRegisterTable table;
    CRegister reg;
};

TEST_F(AnimalStockFormLists, ANewDatabaseListsEveryStockFormUnderBothItsNames)
{
    CFormListType& forms = List(TRUE);
    CFormListType& templates = List(FALSE);
    forms.RemoveAll();
    forms.Refresh();
    templates.Refresh();
    // The built-in forms that carry a title come first.
    const CRecordSchema& schema = AnimalSchema();
    int titled = 0;
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument); ++i) {
        const CString& title = schema.GetBuiltInForm(kFormKindDocument, i).m_strTitle;
        titled += title.IsEmpty() ? 0 : 1;
        EXPECT_TRUE(title.IsEmpty() || forms.HasItem(title)) << title;
    }
    EXPECT_EQ(forms.GetCount(), titled + 42);
    for (int i = 0; i < AnimalStockForms().GetCount(); ++i) {
        const CTemplateTableEntry& entry = AnimalStockForms().GetEntries()[i];
        SCOPED_TRACE(entry.m_pszDisplayName);
        ASSERT_TRUE(forms.HasItem(entry.m_pszName));
        ASSERT_TRUE(templates.HasItem(entry.m_pszDisplayName));
        EXPECT_EQ(forms.GetPicture(entry.m_pszName), entry.m_nIcon);
        EXPECT_EQ(templates.GetPicture(entry.m_pszDisplayName), entry.m_nIcon);
        EXPECT_EQ(forms.GetItemText(entry.m_pszName), entry.m_pszTemplateText);
        EXPECT_EQ(reg.GetTemplateText(kFormKindDocument, entry.m_pszDisplayName), entry.m_pszTemplateText);
    }
    // Stock items are names only: a database stores none of their texts.
    EXPECT_EQ(forms.m_items["Pedigree - 5 G Split"], "");
}

TEST_F(AnimalStockFormLists, ANewDatabaseShowsAPedigreeFirstAndHoldsTheRecordDetailsForms)
{
    const struct
    {
        int kind;
        std::vector<CString> titles;
        CString absent;
    } kinds[] = {
        {kFormKindDocument,
         {"Admin", "General", "All Pictures", "Breed", "Genetics", "Health", "Transfer", "All Details",
          "Notes", "User Defined Fields"},
         "Picture #1"},
        {kFormKindText,
         {"Text Forms - Admin", "Text Forms - All Details", "Text Forms - General", "Text Forms - Breed",
          "Text Forms - Genetics", "Text Forms - Health", "Text Forms - Transfer", "Text Forms - Notes",
          "Text Forms - User Defined Fields"},
         "Text Forms - All Pictures"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        auto& forms = static_cast<CFormListType&>(reg.GetFormListType(k.kind));
        forms.RemoveAll();
        forms.Refresh();
        // Each kind's forms under its type's title, so that the two kinds' "Admin" stay apart.
        for (const CString& title : k.titles) {
            EXPECT_TRUE(forms.HasItem("Record Details - " + title)) << title;
            EXPECT_FALSE(forms.GetItemText("Record Details - " + title).IsEmpty()) << title;
        }
        EXPECT_FALSE(forms.HasItem("Record Details - " + k.absent));
    }
    const CString pedigree = "Pedigree - 3 G Copperplate - With Signature, Watermark";
    EXPECT_EQ(AnimalSchema().GetDefaultFormName(kFormKindDocument), pedigree);
    EXPECT_TRUE(List(TRUE).HasItem(pedigree));
}

} // namespace
