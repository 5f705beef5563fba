/*
 * Checks that the property dialog and the property sheet take their default caption from the
 * form-or-template flag, and that a caption set later on the dialog replaces it.
 */
#include "forms/designer/gui/FormPropertyWindows.h"

#include "resources/asks.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(FormPropertyWindows, TheDialogNamesWhatItEditsUntilItsCallerCaptionsIt)
{
    EXPECT_EQ(CFormPropertyDlg(nullptr, IDD_TEXT_ENTRY, nullptr, TRUE).GetCaption(), "Form Properties");
    CFormPropertyDlg dialog(nullptr, IDD_TEXT_ENTRY, nullptr, FALSE);
    EXPECT_EQ(dialog.GetCaption(), "Template Properties");
    dialog.SetCaptionF("%s", "Printer/Paper");
    EXPECT_EQ(dialog.GetCaption(), "Printer/Paper");
}

TEST(FormPropertyWindows, TheSheetEndsItsInitialisationWithTheCaptionOfItsFlag)
{
    for (BOOL isForm : {TRUE, FALSE}) {
        CFormPropertySheet sheet(nullptr, "Anything", nullptr, isForm);
        CFormPropertyPage page(nullptr, IDD_TEXT_ENTRY, isForm);
        sheet.AddPage(&page);
        CString caption;
        // DoModal blocks until the sheet closes, so the callback is registered first, reads the
        // caption while the sheet is open and then ends it. "Anything" must be gone by then.
        WhenDialogShows([&](CDialog* open) {
            caption = sheet.GetCaption();
            open->EndDialog(IDCANCEL);
        });
        sheet.DoModal();
        EXPECT_EQ(caption, isForm ? "Form Properties" : "Template Properties");
    }
}

} // namespace
