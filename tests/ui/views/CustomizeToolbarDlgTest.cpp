// The Customize Toolbar dialog drives the toolbar: adding, removing, moving, Reset and Close.

#include "ui/views/CustomizeToolbarDlg.h"

#include "platform/base/Resource.h"
#include "platform/gui/ListBox.h"
#include "resources/views.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScriptBlob.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/views/CustomizableToolBar.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const ToolbarButtonDef kDlgToolDefs[] = {
    {42001, TBSTYLE_BUTTON, 0}, {42002, TBSTYLE_BUTTON, 0}, {0, TBSTYLE_SEP, 0}, {42003, TBSTYLE_BUTTON, 0}};

// The loop ends when GetButton fails for the first index past the last button, so it needs no
// count.
std::vector<int> BarCommands(const CToolBar& bar)
{
    std::vector<int> ids;
    TBBUTTON button;
    for (int i = 0; bar.GetButton(i, button); ++i)
        ids.push_back(button.idCommand);
    return ids;
}

// The cast is unchecked, so nID must be the id of a list box in the open dialog.
CListBox* DlgList(CDialog* open, UINT nID)
{
    return static_cast<CListBox*>(open->GetDlgItem(int(nID)));
}

TEST(CustomizeToolbarDlg, ButtonsAreAddedMovedRemovedAndTidiedOnClose)
{
    const std::vector<unsigned char> blob =
        CompileScriptToBlob("3320 MENU\nBEGIN\n    POPUP \"&Record\"\n    BEGIN\n"
                            "        MENUITEM \"&New Animal\\tCtrl+N\", 42001\n"
                            "        MENUITEM \"&Pedigree\", 42002\n"
                            "        MENUITEM \"&Find...\", 42003\n    END\nEND\n");
    const CResourceModule module(blob.data(), blob.size());
    ASSERT_TRUE(RegisterMenuTexts(3320, module.GetHandle()));
    CViewTestFrame frame;
    CCustomizableToolBar bar;
    ASSERT_TRUE(bar.Create(frame.Get()));
    bar.SetButtons(kDlgToolDefs, int(std::size(kDlgToolDefs)));
    // Hiding 42002 before the reset leaves it off the bar but still defined, which gives the
    // dialog a button to offer.
    const UINT hidden[] = {42002};
    bar.SetHiddenCommands(hidden, 1);
    bar.Reset();
    ASSERT_EQ((std::vector<int>{42001, 0, 42003}), BarCommands(bar));

    int availableAtStart = 0;
    CCustomizeToolbarDlg dialog(bar, frame.Get());
    // The steps are handed over before DoModal, which does not return until the click on IDCANCEL
    // at their end closes the dialog.
    WhenDialogShows([&](CDialog* open) {
        // The separator and the one button not on the toolbar.
        availableAtStart = DlgList(open, IDC_CT_AVAILABLE)->GetCount();
        DlgList(open, IDC_CT_AVAILABLE)->SetCurSel(1);
        DlgList(open, IDC_CT_CURRENT)->SetCurSel(0);
        // Add puts the chosen button in front of the one selected in the current list. Row 1 of
        // the available list is 42002, as the separator holds row 0.
        ClickButton(open, IDC_CT_ADD);       // 42002, 42001, 0, 42003
        // Nothing is selected anew in between: the move acts on row 0, where 42002 has just
        // arrived.
        ClickButton(open, IDC_CT_MOVE_DOWN); // 42001, 42002, 0, 42003
        SaveShot(open, "customize_toolbar");
        DlgList(open, IDC_CT_CURRENT)->SetCurSel(3);
        ClickButton(open, IDC_CT_REMOVE); // 42001, 42002, 0
        // Row 0 is the separator, which stays on offer although the bar already has one. Added in
        // front of row 2, it meets the separator there and makes the pair that closing has to
        // tidy.
        DlgList(open, IDC_CT_AVAILABLE)->SetCurSel(0);
        DlgList(open, IDC_CT_CURRENT)->SetCurSel(2);
        ClickButton(open, IDC_CT_ADD); // 42001, 42002, 0, 0
        ClickButton(open, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(2, availableAtStart);
    // Close tidies the two separators that met into one (a trailing one stays).
    EXPECT_EQ((std::vector<int>{42001, 42002, 0}), BarCommands(bar));
}

TEST(CustomizeToolbarDlg, FloatingToolbarKeepsItsButtonsAndResetBringsBackTheDefinitions)
{
    CViewTestFrame frame;
    CCustomizableToolBar bar;
    ASSERT_TRUE(bar.Create(frame.Get()));
    bar.SetButtons(kDlgToolDefs, int(std::size(kDlgToolDefs)));
    bar.Reset();
    // Taken off the bar directly, not through the dialog, so that the later Reset has 42001 to
    // bring back.
    bar.DeleteButton(0);
    bar.m_bFloating = TRUE;
    CCustomizeToolbarDlg dialog(bar, frame.Get());
    std::vector<int> afterRemove;
    WhenDialogShows([&](CDialog* open) {
        DlgList(open, IDC_CT_CURRENT)->SetCurSel(0);
        ClickButton(open, IDC_CT_REMOVE);
        // Copied while the dialog is open, because the reset that follows would hide whether
        // Remove had been refused. Being afloat blocks the removal but not the reset.
        afterRemove = BarCommands(bar);
        ClickButton(open, IDC_CT_RESET);
        ClickButton(open, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ((std::vector<int>{42002, 0, 42003}), afterRemove);
    EXPECT_EQ((std::vector<int>{42001, 42002, 0, 42003}), BarCommands(bar));
}

} // namespace
