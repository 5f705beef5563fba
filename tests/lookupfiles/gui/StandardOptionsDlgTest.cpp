// The standard set's option dialog: its caption and entries, the long prompt wrapping inside it, and
// what the user's choice gives back.

#include "lookupfiles/gui/StandardOptionsDlg.h"

#include "lookupfiles/StandardRecordSet.h"
#include "platform/gui/WindowPicture.h"
#include "platform/gui/Wnd.h"
#include "resources/lookup.h"
#include "resources/text_dialogs.h"
#include "store/document/LookupDatabaseFiles.h"
#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/DialogUiServices.h"
#include "ui/dialogs/ProgressWnd.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

// GetWindowRect answers in screen coordinates and ScreenToClient moves both corners into the
// parent's client area, so rectangles from here can be compared with each other and with
// GetClientRect. The control has to exist, since the pointer from GetDlgItem is used without a
// check.
CRect RectIn(CWnd* parent, int id)
{
    CRect rect;
    parent->GetDlgItem(id)->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

} // namespace

TEST(StandardOptionsDlg, ShowsTheOptionsUnderTheWholePromptAndGivesBackTheChoice)
{
    InstallLookupTestServices();
    RefreshSystemColours();
    CScratchFolder folder;
    SetLookupDataFolderForTests(folder.Path());
    InstallLookupDialogs();
    CStandardRecordSet set(StandardBreedColumns(), IDR_LOOKUP_STANDARD_BREEDS, IDS_LOOKUP_BREEDS_PROMPT);
    // The database is handed the address of the set, so the set is declared first and is destroyed
    // after it.
    CTestBreedDatabase db(&set);

    CString caption;
    std::vector<CString> entries;
    CRect prompt, list, dialogRect;
    bool firstRowInked = false;
    // SelectOptions returns only when the dialog has closed, so this callback must be registered
    // before that call. It copies what it reads into the locals above, because the controls can no
    // longer be asked afterwards.
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        auto* listBox = static_cast<CListBox*>(open->GetDlgItem(IDC_MULTI_LIST));
        for (int row = 0; row < listBox->GetCount(); ++row) {
            CString text;
            listBox->GetText(row, text);
            entries.push_back(text);
        }
        prompt = RectIn(open, IDC_MULTI_PROMPT);
        list = RectIn(open, IDC_MULTI_LIST);
        open->GetClientRect(&dialogRect);
        listBox->SetSel(0, TRUE);
        listBox->SetSel(2, TRUE);
        // The first row, unselected in the list's own colours, shows its text: some pixel differs from
        // the row's background.
        listBox->SetSel(0, FALSE);
        const QImage rows = WindowPicture(*listBox);
        // The sample comes from near the right edge of the first row, two pixels in, where a short
        // entry leaves only the background.
        const QRgb background = rows.pixel(rows.width() - 2, 1);
        // The scan covers the left half of the first row. The row height is scaled from list units
        // to picture pixels: with an item height of 16 and a picture twice as high as the list, 32
        // pixel lines are searched. The maximum with 1 keeps an empty list rectangle from dividing
        // by zero.
        for (int x = 0; x < rows.width() / 2 && !firstRowInked; ++x)
            for (int y = 0; y < listBox->GetItemHeight(0) * rows.height() / std::max(1, list.Height()); ++y)
                firstRowInked = firstRowInked || rows.pixel(x, y) != background;
        // Row 0 was deselected only for the pixel test; with row 2 still selected, OK now gives
        // back options 0 and 2.
        listBox->SetSel(0, TRUE);
        SaveShot(open, "lookup_standard_options");
        ClickButton(open, IDOK);
    });
    CStringArray selected;
    set.SelectOptions(selected, db);

    EXPECT_EQ(caption, CString("Select Options - Breed Database"));
    EXPECT_TRUE(firstRowInked) << "the rows of a list that keeps its own texts draw them";
    const CStringArray& options = set.GetOptions();
    ASSERT_EQ(int(entries.size()), int(options.GetSize()));
    for (size_t i = 0; i < entries.size(); ++i) {
        CString entry;
        entry.Format("%s (%d)", LPCTSTR(options[INT_PTR(i)]), set.GetOptionCounts()[i]);
        EXPECT_EQ(entries[i], entry) << i;
    }
    // The prompt has grown to hold its lines, the list stands below it, and both inside the dialog.
    EXPECT_GT(prompt.Height(), 40);
    EXPECT_GE(list.top, prompt.bottom);
    EXPECT_LE(list.bottom, dialogRect.bottom);
    ASSERT_EQ(selected.GetSize(), 2);
    EXPECT_EQ(selected[0], options[0]);
    EXPECT_EQ(selected[1], options[2]);
    SetLookupDataFolderForTests(nullptr);
}

namespace {

// A progress window that takes its picture halfway through the first use.
class CShotProgressWnd : public CProgressWnd
{
public:
    void SetMessage(LPCTSTR text) override
    {
        // The base class sets the text first, and the pending messages are pumped before the
        // picture, so that the shot shows the new count already painted.
        CProgressWnd::SetMessage(text);
        if (CString(text) != "600/1200") return;
        PumpMessages();
        CRect window;
        GetWindowRect(&window);
        m_nWidth = window.Width();
        SaveShot(this, "lookup_first_use_progress");
    }
    // Static, because the window belongs to the code that loads the database, and the test reads
    // the width after the load.
    static int m_nWidth;
};
int CShotProgressWnd::m_nWidth = 0;

class CShotUiServices : public CDialogUiServices
{
public:
    CShotUiServices() { SetUiServices(this); }
    ~CShotUiServices() override { SetUiServices(nullptr); }
    std::unique_ptr<CProgressDisplay> CreateProgressDisplay() override
    {
        return std::make_unique<CShotProgressWnd>();
    }
};

} // namespace

TEST(LookupFirstUse, ProgressWindowCountsTheRowsAdded)
{
    InstallLookupTestServices();
    CScratchFolder folder;
    SetLookupDataFolderForTests(folder.Path());
    CShotUiServices ui;
    std::string table;
    for (int n = 0; n < 1200; ++n)
        table += "Cavies\tBreed " + std::to_string(n) + "\n";
    CStandardRecordSet set(StandardBreedColumns(), CString(table.c_str()), "");
    CTestBreedDatabase db(&set);
    db.Load();
    EXPECT_EQ(db.GetLookupRegister().GetRecordCount(), 1200);
    // The width is set only when the message reads exactly 600/1200, so a positive value proves
    // that the window was used and that the count passed the halfway row.
    EXPECT_GT(CShotProgressWnd::m_nWidth, 0);
    SetLookupDataFolderForTests(nullptr);
}
