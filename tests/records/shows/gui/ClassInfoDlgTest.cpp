/*
 * Works the class details dialog through its controls, as a user would, and checks the class that
 * comes out. Run puts a class into the dialog, shows it modally, hands it to the test's callback
 * and copies the class back. The callback has to close the dialog, since Run waits in DoModal
 * until then. The tests cover an accepted change, a refused blank name and a command filter that
 * disables a button.
 */
#include "records/shows/gui/ClassInfoDlg.h"
#include "resources/show_entry.h"
#include "tests/records/shows/gui/ShowTestRegisters.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/CommandFilter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct ClassInfoDialog : CShowTestRegisters
{
    // Runs the dialog on `info` with `act` once it shows; the result, the dialog's class in `info`.
    INT_PTR Run(CClassInfo& info, const std::function<void(CClassInfoDlg&)>& act)
    {
        CClassInfoDlg dialog(nullptr, &contacts, nullptr, 0);
        dialog.m_info = info;
        WhenDialogShows([&](CDialog*) { act(dialog); });
        const INT_PTR result = dialog.DoModal();
        // Copied back after Cancel as well as after OK; the returned result tells which it was.
        info = dialog.m_info;
        return result;
    }
};

TEST_F(ClassInfoDialog, TheClassComesBackTrimmedWithTheSexChosen)
{
    CClassInfo info;
    info.name = "Adult";
    info.type = "Self";
    info.sex = CClassInfo::kFemale;
    info.sponsor = "Hay & Co";
    EXPECT_EQ(Run(info,
                  [](CClassInfoDlg& dialog) {
                      dialog.SetDlgItemText(IDC_CLASS_INFO_NAME, "  Adult Bucks ");
                      // CheckDlgButton sets one button and leaves the others alone, so the old
                      // choice has to be cleared by hand before the new one is set.
                      dialog.CheckDlgButton(IDC_CLASS_INFO_SEX_FEMALE, BST_UNCHECKED);
                      dialog.CheckDlgButton(IDC_CLASS_INFO_SEX_MALE, BST_CHECKED);
                      SaveShot(&dialog, "class_info");
                      ClickButton(&dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(info.name, "Adult Bucks");
    EXPECT_EQ(info.type, "Self");
    EXPECT_EQ(info.sex, CClassInfo::kMale);
    // Type and sponsor were not touched in the dialog, so they must come back as they went in, the
    // ampersand included.
    EXPECT_EQ(info.sponsor, "Hay & Co");
    // No judge was set, so the class must still hold the value for no contact.
    EXPECT_EQ(info.judge, CClassInfo::kNoContact);
}

TEST_F(ClassInfoDialog, AnEmptyNameIsRefusedAndTheDialogStaysOpen)
{
    CClassInfo info;
    info.name = "Adult";
    // Collects the messages the dialog puts up and answers them with OK, so the refusal can be
    // read afterwards.
    CMessageRecorder recorder(IDOK);
    bool stayedOpen = false;
    EXPECT_EQ(Run(info,
                  [&](CClassInfoDlg& dialog) {
                      // Three spaces are not an empty string, but they trim to one, so OK must
                      // refuse them.
                      dialog.SetDlgItemText(IDC_CLASS_INFO_NAME, "   ");
                      ClickButton(&dialog, IDOK);
                      // Read right after the refused OK, because the Cancel that follows closes
                      // the dialog and lets Run return.
                      stayedOpen = dialog.IsWindowVisible() != FALSE;
                      ClickButton(&dialog, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, "Please enter between 1 and 32767 characters.");
}

// Blocks Class Types..., as a mode of the program may.
class CClassTypesBlocker : public CCommandFilter
{
public:
    // Refuses whatever id it is asked about; which commands it affects is settled where it is
    // registered.
    BOOL IsEnabled(UINT) override { return FALSE; }
};

TEST_F(ClassInfoDialog, ClassTypesIsEnabledUnlessAFilterSaysOtherwise)
{
    for (const bool blocked : {false, true}) {
        CClassTypesBlocker filter;
        if (blocked) CCommandFilter::AddIds(&filter, IDC_CLASS_INFO_TYPES);
        // Starts as the opposite of the expected value, so the test fails if the callback does not
        // run.
        BOOL enabled = !blocked;
        CClassInfo info;
        Run(info, [&](CClassInfoDlg& dialog) {
            // The button is first put in the wrong state, so the update has to change it. With the
            // filter it starts enabled and must end disabled; without the filter it is the other
            // way round.
            dialog.GetDlgItem(IDC_CLASS_INFO_TYPES)->EnableWindow(blocked);
            dialog.UpdateDialogControls(&dialog, FALSE);
            enabled = dialog.GetDlgItem(IDC_CLASS_INFO_TYPES)->IsWindowEnabled();
            ClickButton(&dialog, IDCANCEL);
        });
        EXPECT_EQ(enabled, !blocked) << blocked;
    }
}

} // namespace
