// Where the boxes of every stock form land on its page: each inside the printable page and none over
// another, so that no printed certificate hides one box under the next.

#include "forms/builtin/StockForms.h"
#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr int kResolution = 100; // device units per inch

TEST(StockFormLayouts, EveryBoxLiesOnThePageAndCoversNoOther)
{
    for (const CStockFormTable* table :
         {&AnimalStockForms(), &MatingStockForms(), &TrialMatingStockForms()}) {
        for (int i = 0; i < table->GetCount(); ++i) {
            const CTemplateTableEntry& entry = table->GetEntries()[i];
            SCOPED_TRACE(entry.m_pszDisplayName);
            CDocForm form;
            ASSERT_TRUE(form.FromText(entry.m_pszTemplateText));
            // Paper is counted in whole inches, so portrait is 800 by 1100 units and landscape
            // 1100 by 800.
            const bool landscape = form.m_settings.m_printerPaperName == "Default-Landscape";
            const int width = (landscape ? 11 : 8) * kResolution, height = (landscape ? 8 : 11) * kResolution;
            CResolutionOnlyDevice device(kResolution, kResolution);
            ASSERT_TRUE(form.Layout(0, device, width, height, kLayoutKeepSpecifiedHeights));
            EXPECT_EQ(form.m_layout.pageCount, 1);
            // The printable size is read only after Layout has succeeded, and box rectangles are
            // measured from its top left corner.
            const CRect page(0, 0, form.m_layout.printableWidth, form.m_layout.printableHeight);
            for (int a = 0; a < form.GetBoxCount(); ++a) {
                const CFormBox& box = *form.GetBox(a);
                const CRect& rect = box.m_layoutRect;
                // An empty rectangle intersects nothing, so without this check a collapsed box
                // would pass the overlap test below.
                EXPECT_FALSE(rect.IsRectEmpty()) << box.m_geometry.m_name;
                CRect inside;
                // Clipping to the page leaves a rectangle unchanged only if it lies wholly inside;
                // on a page 750 wide, a box from 700 to 800 would be cut at 750 and differ.
                inside.IntersectRect(rect, page);
                EXPECT_EQ(inside, rect) << box.m_geometry.m_name;
                // Starting after a compares each pair once. Boxes may touch, since 0 to 100 and
                // 100 to 200 share no area.
                for (int b = a + 1; b < form.GetBoxCount(); ++b) {
                    CRect overlap;
                    EXPECT_FALSE(overlap.IntersectRect(rect, form.GetBox(b)->m_layoutRect))
                        << box.m_geometry.m_name << " and " << form.GetBox(b)->m_geometry.m_name;
                }
            }
        }
    }
}

} // namespace
