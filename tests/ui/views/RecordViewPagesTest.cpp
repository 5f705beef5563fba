/*
 * Checks how a record that defines no pages of its own fills a tab container through the page
 * adder installed in CRecord. AddViewPages is called on the same container with no adder and then
 * after InstallRecordViewPages, so the one blank page found can come from the second call alone.
 */
#include "ui/views/RecordViewPages.h"

#include "store/records/Record.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/views/PlaceholderViews.h"
#include "ui/views/TabContainer.h"

#include <gtest/gtest.h>

namespace {

class CPlainViewRecord : public CRecord
{
public:
    CRecord* Clone() const override { return nullptr; }
};

TEST(RecordViewPages, ARecordTypeWithoutPagesOfItsOwnShowsOneUntitledFormPage)
{
    CViewTestFrame frame;
    CTestDocument doc;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    auto* container = new CTabContainer;
    ASSERT_TRUE(container->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame.Get(),
                                  AFX_IDW_PANE_FIRST, &context));
    CPlainViewRecord record;
    // Without the views library's page maker nothing is added.
    CRecord::SetFormPageAdder(nullptr);
    record.AddViewPages(*container, &context);
    EXPECT_EQ(container->GetPageCount(), 0);

    InstallRecordViewPages();
    record.AddViewPages(*container, &context);
    ASSERT_EQ(container->GetPageCount(), 1);
    CTabPage* page = container->GetPage(0);
    EXPECT_STREQ(page->m_strName, "");
    EXPECT_TRUE(page->m_pWnd->IsKindOf(RUNTIME_CLASS(CBlankPageView)));
    // The adder is static and would outlive this test, so it is taken out again.
    CRecord::SetFormPageAdder(nullptr);
}

} // namespace
