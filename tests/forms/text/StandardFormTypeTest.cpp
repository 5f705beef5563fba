// The "Merge" form type: its template of nine stacked page boxes, the page-count styles and the pages a
// new form keeps.

#include "forms/text/StandardFormType.h"

#include "forms/model/DocForm.h"
#include "forms/model/FormBox.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A missing entry is reported but does not stop the test here; the empty text is returned to the
// caller, whose own assertion on FromText follows.
CString FixedTemplate(const CStandardFormType& type)
{
    CString text;
    EXPECT_TRUE(type.m_entryTexts.Lookup("Fixed", text));
    return text;
}

TEST(StandardFormType, TheFixedTemplateStacksNinePageBoxes)
{
    const CStandardFormType merge("Merge");
    EXPECT_EQ(merge.m_defaultChoice.m_strLayoutName, "Fixed");
    EXPECT_EQ(merge.m_strTitle, "Merge");
    EXPECT_EQ(merge.m_nWizardDialogId, 524u);
    EXPECT_EQ(merge.m_nDefaultImageIndex, 84);
    EXPECT_EQ(merge.GetWizardTitle(TRUE), "Form Wizard");

    CDocForm form;
    ASSERT_TRUE(form.FromText(FixedTemplate(merge)));
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Portrait");
    ASSERT_EQ(form.GetBoxCount(), 9);
    // The boxes form a chain: the first stands at the start of the page, and each later one hangs
    // below the box before it.
    for (int n = 0; n < 9; ++n) {
        const CFormBox& box = *form.GetBox(n);
        EXPECT_EQ(box.GetKindLetter(), 'z');
        EXPECT_EQ(std::string(box.m_geometry.m_name), "Page " + std::to_string(n + 1));
        EXPECT_EQ(box.m_geometry.m_x.m_anchor, kAnchorPageStart);
        if (n == 0) {
            EXPECT_EQ(box.m_geometry.m_y.m_anchor, kAnchorPageStart);
        } else {
            EXPECT_EQ(box.m_geometry.m_y.m_anchor, kAnchorAfterBox) << n;
            // The anchor names its box by id, not by position, so the id is turned back into an
            // index: the box at index 3 must refer to the one at index 2.
            EXPECT_EQ(form.FindIndexById(UINT(box.m_geometry.m_y.m_refBoxId)), n - 1) << n;
        }
    }
}

// The number of pages is the style id less the first id, plus one: with first id 0, style 2 keeps
// 2 - 0 + 1 = 3 pages. In the last case style 0 lies below the first id 1, names no page count,
// and all nine pages stay.
TEST(StandardFormType, ANewFormKeepsThePagesItsStyleNames)
{
    struct
    {
        int firstId;
        int styleId;
        int pages;
    } cases[] = {
        {0, 0, 1}, {0, 8, 9}, {0, 2, 3}, {1, 1, 1}, {1, 9, 9}, {1, 0, 9},
    };
    for (const auto& c : cases) {
        CStandardFormType merge("Merge");
        CRecordSchema schema;
        // This must come before AdjustForm, which needs the first id to turn a style id into a
        // number of pages.
        merge.AddPageItems(CStandardFormType::kMaxPages, c.firstId, schema);
        CDocForm form;
        ASSERT_TRUE(form.FromText(FixedTemplate(merge)));
        merge.AdjustForm(nullptr, form, c.styleId, 0);
        EXPECT_EQ(form.GetBoxCount(), c.pages) << c.firstId << " " << c.styleId;
        // Pages are dropped from the end, so the last box left bears the number of pages kept.
        EXPECT_EQ(std::string(form.GetBox(form.GetBoxCount() - 1)->m_geometry.m_name),
                  "Page " + std::to_string(c.pages));
    }

    CStandardFormType merge("Merge");
    CRecordSchema schema;
    merge.AddPageItems(CStandardFormType::kMaxPages, 1, schema);
    CDWordArray ids;
    CStringArray names;
    // The styles are filed in the schema under the class of the form type. With first id 1 the ids
    // equal the page counts, 1 to 9, and the one-page style is the default.
    schema.GetFormStyles(merge.GetRuntimeClass(), ids, names);
    ASSERT_EQ(names.GetSize(), 9);
    EXPECT_EQ(names[0], "1 page");
    EXPECT_EQ(ids[0], 1u);
    EXPECT_EQ(names[1], "2 pages");
    EXPECT_EQ(ids[8], 9u);
    EXPECT_EQ(merge.m_defaultChoice.m_nStyleId, 1);
}

} // namespace
