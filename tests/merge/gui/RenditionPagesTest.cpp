/*
 * Works three property pages for merge renditions in a real modal sheet and checks that the
 * controls and the edited part agree. A test fills a part, OnPage shows its page, and the test's
 * callback operates the controls while the sheet is up. UpdateData(TRUE) carries the controls into
 * the part, which is read again after the sheet has closed.
 */
#include "merge/gui/MergeFieldPartDlg.h"
#include "merge/gui/RenditionMultiTextDlg.h"
#include "merge/gui/RenditionTextDlg.h"

#include "merge/RenditionBool.h"
#include "merge/RenditionMultiText.h"
#include "merge/RenditionText.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/ComboBox.h"
#include "resources/merge_renditions.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Shows the part's page in a sheet and runs `act` on it while it is on screen.
void OnPage(CMergeFieldPart& part, const char* shot, const std::function<void(CMergeFieldPartDlg&)>& act)
{
    InstallMergePartPages();
    std::unique_ptr<CMergeFieldPartDlg> page(part.CreateEditDialog());
    // A failed assertion leaves only this function, so the calling test still runs its later
    // checks.
    ASSERT_NE(nullptr, page);
    // Declared after the page, so the sheet, which holds a plain pointer to it, is destroyed
    // first.
    CMyPropertySheet sheet("Output");
    sheet.AddPage(page.get());
    // Registered before DoModal, which returns only once the dialog has ended. IDCANCEL passes by
    // the OK exchange, so the part changes through the UpdateData calls in `act`.
    WhenDialogShows([&](CDialog* dialog) {
        SaveShot(page.get(), shot);
        act(*page);
        dialog->EndDialog(IDCANCEL);
    });
    sheet.DoModal();
}

BOOL Enabled(CWnd& page, int id)
{
    return page.GetDlgItem(id)->IsWindowEnabled();
}
} // namespace

TEST(RenditionPages, FlagGraphicPageShowsAndStoresTheThreeGraphics)
{
    CRenditionBool rendition;
    // Set before the page exists, so the selection seen below must have been loaded from the part.
    rendition.m_nNotGivenGraphic = kGraphicEncircle;
    OnPage(rendition, "rendition-bool", [&](CMergeFieldPartDlg& page) {
        auto* notGiven = static_cast<CComboBox*>(page.GetDlgItem(IDC_RENDITION_BOOL_NOT_GIVEN));
        EXPECT_EQ(6, notGiven->GetCount());
        EXPECT_EQ(kGraphicEncircle, notGiven->GetCurSel());
        // The list position doubles as the graphic's value, which lets the constant select the
        // entry.
        static_cast<CComboBox*>(page.GetDlgItem(IDC_RENDITION_BOOL_TRUE))->SetCurSel(kGraphicBlackout);
        EXPECT_TRUE(page.UpdateData(TRUE));
    });
    EXPECT_EQ(kGraphicBlackout, rendition.m_nTrueGraphic);
    EXPECT_EQ(kGraphicEncircle, rendition.m_nNotGivenGraphic);
}

TEST(RenditionPages, TextPageChecksCellMeasurementsOnlyForCharacterCells)
{
    MeasurementUnits = 0;
    CRenditionText rendition;
    OnPage(rendition, "rendition-text", [&](CMergeFieldPartDlg& page) {
        EXPECT_FALSE(Enabled(page, IDC_RENDITION_TEXT_SIZE));
        // A disabled edit still takes text from code, so a bad entry can stand in it.
        page.SetDlgItemText(IDC_RENDITION_TEXT_SIZE, "wide");
        EXPECT_TRUE(page.UpdateData(TRUE)); // Normal: the bad entry keeps the old size
        EXPECT_EQ(0.25, rendition.m_cellSize.ToDouble());

        ClickButton(&page, IDC_RENDITION_TEXT_CELLS);
        EXPECT_TRUE(Enabled(page, IDC_RENDITION_TEXT_SIZE));
        EXPECT_TRUE(Enabled(page, IDC_RENDITION_TEXT_GAP_LABEL));
        page.SetDlgItemText(IDC_RENDITION_TEXT_SIZE, "wide");
        page.m_nValidateOnExchange = 0;
        EXPECT_TRUE(page.UpdateData(TRUE)); // leaving the page: no checks
        EXPECT_EQ(kTextCells, rendition.m_nFlags);
        page.m_nValidateOnExchange = 1;
        // The message is modal and would block UpdateData, so its answer is arranged before the
        // failing exchange.
        std::shared_ptr<bool> watch = WhenDialogShows([](CDialog* message) { message->EndDialog(IDOK); });
        page.SetDlgItemText(IDC_RENDITION_TEXT_SIZE, "wide");
        EXPECT_FALSE(page.UpdateData(TRUE));
        *watch = true;
        page.SetDlgItemText(IDC_RENDITION_TEXT_SIZE, "0.5");
        page.SetDlgItemText(IDC_RENDITION_TEXT_NOT_GIVEN, "n/a");
        static_cast<CComboBox*>(page.GetDlgItem(IDC_RENDITION_TEXT_CASE))->SetCurSel(1);
        EXPECT_TRUE(page.UpdateData(TRUE));
    });
    EXPECT_EQ(0.5, rendition.m_cellSize.ToDouble());
    EXPECT_EQ("n/a", rendition.m_strTextIfNotGiven);
    EXPECT_EQ(1, rendition.m_nCaseConversion);
}

TEST(RenditionPages, MultilinePageEnablesByModeAndStoresOneModeBit)
{
    CRenditionMultiText rendition;
    // Two mode bits at once: the page shows the cells mode and leaves the lined one unchecked.
    rendition.m_nFlags = kMultiTextCells | kMultiTextLined | kMultiTextJoinLines;
    OnPage(rendition, "rendition-multitext", [&](CMergeFieldPartDlg& page) {
        EXPECT_EQ(UINT(BST_CHECKED), page.IsDlgButtonChecked(IDC_RENDITION_MULTI_CELLS));
        EXPECT_EQ(UINT(BST_UNCHECKED), page.IsDlgButtonChecked(IDC_RENDITION_MULTI_LINED));
        EXPECT_TRUE(Enabled(page, IDC_RENDITION_MULTI_WIDTH));
        EXPECT_TRUE(Enabled(page, IDC_RENDITION_MULTI_JOIN_TEXT));

        ClickButton(&page, IDC_RENDITION_MULTI_LINED);
        EXPECT_FALSE(Enabled(page, IDC_RENDITION_MULTI_WIDTH));
        EXPECT_TRUE(Enabled(page, IDC_RENDITION_MULTI_HEIGHT));
        EXPECT_TRUE(Enabled(page, IDC_RENDITION_MULTI_WORD_WRAP));
        ClickButton(&page, IDC_RENDITION_MULTI_NORMAL);
        EXPECT_FALSE(Enabled(page, IDC_RENDITION_MULTI_HEIGHT));
        EXPECT_FALSE(Enabled(page, IDC_RENDITION_MULTI_WORD_WRAP));
        // The box started checked because of kMultiTextJoinLines, so this click clears it and
        // disables its text.
        ClickButton(&page, IDC_RENDITION_MULTI_JOIN);
        EXPECT_FALSE(Enabled(page, IDC_RENDITION_MULTI_JOIN_TEXT));
        ClickButton(&page, IDC_RENDITION_MULTI_LINED);
        EXPECT_TRUE(page.UpdateData(TRUE));
    });
    // Plain equality shows that the cells and join bits are gone, not merely that the lined bit is
    // set.
    EXPECT_EQ(kMultiTextLined, rendition.m_nFlags);
}
