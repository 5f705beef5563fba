/*
 * Runs the properties dialog modally on a document of known name and size. The reaction handed to
 * WhenDialogShows reads the controls and presses OK, and the expectations compare what it read
 * after DoModal has returned.
 */
#include "ui/document/gui/DatabasePropertiesDlg.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "resources/backups.h"
#include "store/document/DatabaseDocument.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

class CWrittenDocument : public CDatabaseDocument
{
public:
    // Sets the inherited size directly, so the dialog has a size to report without any file being
    // written.
    explicit CWrittenDocument(DWORD size) { m_nFileSize = size; }
};

TEST(DatabasePropertiesDlg, ShowsTheNameAndTheDetails)
{
    CWrittenDocument doc(5000);
    doc.SetPathName("/home/breeder/Herd.cav");
    CString name, details;
    DWORD detailsStyle = 0;
    // Registered before DoModal, which does not return until the dialog is closed, so the reading
    // and the OK have to come from here.
    WhenDialogShows([&](CDialog* shown) {
        name = ControlText(shown, IDC_DB_PROPERTIES_NAME);
        details = ControlText(shown, IDC_DB_PROPERTIES_DETAILS);
        detailsStyle = shown->GetDlgItem(IDC_DB_PROPERTIES_DETAILS)->GetStyle();
        SaveShot(shown, "database_properties");
        ClickButton(shown, IDOK);
    });
    CDatabasePropertiesDlg dlg(doc);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(name, "/home/breeder/Herd.cav");
    EXPECT_EQ(details, " File size was 5Kb when last written\r\n\r\n");
    // A line for each record type is more than the box holds: the details scroll, and are not edited.
    constexpr DWORD kScrollingText = ES_MULTILINE | ES_READONLY | WS_VSCROLL;
    EXPECT_EQ(detailsStyle & kScrollingText, kScrollingText);
}

} // namespace
