// The stock forms as the program shows them: with the ancestor tree element installed, every stored
// text reads with real tree elements in its ancestor boxes, and lays out and draws for a herd animal or a
// mating in the form view.

#include "forms/builtin/StockForms.h"
#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/DocForm.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/charts/gui/AncestorTreePainter.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tests/pedigree/charts/gui/StockFormHerd.h"
#include "tools/dbgen/HerdGenerator.h"
#include "forms/render/gui/FormBoxPainter.h"

#include <gtest/gtest.h>

namespace {

struct CTableCase
{
    const char* m_name;
    const CStockFormTable& m_table;
    int m_register;
};

class StockFormTrees : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_herd = MakeStockFormHerd().release(); }
    static void TearDownTestSuite()
    {
        delete s_herd;
        s_herd = nullptr;
    }
    void SetUp() override
    {
        InstallAncestorTreeElement();
        InstallAncestorTreePainter();
    }
    void TearDown() override
    {
        InstallBoxKindPainter('r', nullptr);
        InstallFormBoxMaker('r', nullptr);
    }
    static CHerdDatabase* s_herd;
};

CHerdDatabase* StockFormTrees::s_herd = nullptr;

std::vector<CTableCase> Tables()
{
    return {{"animals", AnimalStockForms(), kHerdAnimals},
            {"matings", MatingStockForms(), kHerdMatings},
            {"trial matings", TrialMatingStockForms(), kHerdMatings}};
}

TEST_F(StockFormTrees, EveryTextReadsItsAncestorBoxesAsTreeElements)
{
    for (const CTableCase& table : Tables()) {
        for (int i = 0; i < table.m_table.GetCount(); ++i) {
            const CTemplateTableEntry& entry = table.m_table.GetEntries()[i];
            SCOPED_TRACE(testing::Message() << table.m_name << " " << i + 1 << " " << entry.m_pszDisplayName);
            CDocForm form;
            ASSERT_TRUE(form.FromText(entry.m_pszTemplateText));
            for (int b = 0; b < form.GetBoxCount(); ++b) {
                if (form.GetBox(b)->GetKindLetter() != 'r') continue;
                const auto* tree = dynamic_cast<const CPedigreeTreeElement*>(form.GetBox(b));
                ASSERT_NE(tree, nullptr);
                // The number before "G" in the form's name is the tree's; the stud card's reverse has four.
                const CString name = entry.m_pszDisplayName;
                const int g = name.Find(" G ");
                EXPECT_EQ(tree->m_style.m_nGenerations, g > 0 ? name[g - 1] - '0' : 4);
            }
        }
    }
}

// Opens the form window's drawing to the test.
class CStockFormWnd : public CDocFormWnd
{
public:
    using CDocFormWnd::OnDraw;
};

TEST_F(StockFormTrees, EveryTextWithATreeLaysOutAndDrawsForARecord)
{
    int drawnTrees = 0;
    for (const CTableCase& table : Tables()) {
        CRegister& reg = s_herd->GetRegister(table.m_register);
        const int record = reg.m_allocated.GetHighestMember();
        for (int i = 0; i < table.m_table.GetCount(); ++i) {
            const CTemplateTableEntry& entry = table.m_table.GetEntries()[i];
            if (CString(entry.m_pszTemplateText).Find("Ancestors") < 0) continue;
            SCOPED_TRACE(testing::Message() << table.m_name << " " << i + 1 << " " << entry.m_pszDisplayName);
            CStockFormWnd window;
            ASSERT_TRUE(window.CreateEx(0, RegisterFormWindowClass(), "stock", WS_POPUP,
                                        CRect(0, 0, 800, 1000), nullptr, 0));
            window.SetFormText(entry.m_pszTemplateText, FALSE);
            window.SetRecord(&reg, record);
            ASSERT_NE(window.GetForm(), nullptr);
            const CRect page = window.GetPageRect(0);
            CDC memory;
            CBitmap bitmap;
            ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
            ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, page.right + 20, page.bottom + 20));
            CBitmap* previous = memory.SelectObject(&bitmap);
            window.OnDraw(&memory);
            memory.SelectObject(previous);
            for (int b = 0; b < window.GetForm()->GetBoxCount(); ++b) {
                const auto* tree = dynamic_cast<const CPedigreeTreeElement*>(window.GetForm()->GetBox(b));
                if (!tree) continue;
                EXPECT_EQ(tree->m_ancestorTexts.size(),
                          size_t(AncestorSlotCount(tree->m_style.m_nGenerations)));
                EXPECT_TRUE(tree->m_drawLayout.m_valid);
                ++drawnTrees;
            }
            window.DestroyWindow();
        }
    }
    EXPECT_EQ(drawnTrees, 24 + 6 + 3);
}

} // namespace
