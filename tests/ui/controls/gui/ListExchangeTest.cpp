/*
 * Creates a dialog from an in-memory template and checks what the list exchange functions do to
 * its controls: making one combo box anew, setting fonts, and moving trimmed texts between member
 * strings and rows. Creating the dialog runs OnInitDialog, which notes the first combo box window
 * and then calls the base class, whose data exchange attaches the controls, fills them and loads
 * the texts. The tests then look at the windows, or change selections and strings and call
 * UpdateData in either direction. The work area is a setting outside the fixture, so it is set
 * before the dialog is created and put back after each test.
 */
#include "tests/support/DialogTemplates.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/SystemParameters.h"
#include "ui/controls/gui/StandardItemHeight.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

enum : int
{
    IDC_LABEL = 10,
    IDC_KIND,
    IDC_PROPERTIES,
    IDC_PLAIN,
    IDC_EDITABLE,
    IDC_LIST,
};

// A dialog with the list controls of a chooser: an own-store combo box between its label and its
// button, a combo box of the framework's, an editable combo box and a list box of the program's.
class CChooserDialog : public CDialog
{
public:
    // Set before the dialog is created, because the exchange that runs during creation goes by
    // this flag when it decides whether to replace the combo box window.
    CChooserDialog() { m_kind.m_bOwnStore = TRUE; }

    CMyComboBox m_kind;
    CMyComboBox m_editable;
    CMyListBox m_list;
    // The blanks and the small letter matter: loading has to trim the text to "banana" and still
    // find the row "Banana".
    CString m_strKind = " banana ";
    // No row has this text, so loading it takes the fallback path.
    CString m_strPlain = "Lop";
    CString m_strEditable = "Lop";
    CString m_strList = "Roan ";
    // The row to select when a text is not found: 0 takes the first row, -1 leaves the selection
    // alone.
    int m_nFallback = 0;
    HWND m_hWndKindBefore = nullptr;
    CRect m_kindBefore;

protected:
    BOOL OnInitDialog() override
    {
        // Noted before the base class runs, because its exchange destroys this window and puts
        // another in its place.
        CWnd* kind = GetDlgItem(IDC_KIND);
        m_hWndKindBefore = kind->m_hWnd;
        kind->GetWindowRect(&m_kindBefore);
        // GetWindowRect gives screen coordinates; the test compares in client coordinates.
        ScreenToClient(&m_kindBefore);
        // This combo box has no member variable, so it gets its rows here. They must exist before
        // the base class loads m_strPlain, or there would be no row 0 to fall back to.
        auto* plain = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PLAIN));
        for (const char* text : {"Agouti", "Dutch", "Rex"})
            plain->AddString(text);
        return CDialog::OnInitDialog();
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        // The controls are attached before any text is exchanged, since the rows are added through
        // the members and the texts are then looked up in those rows.
        DDX_ComboCtrl(pDX, IDC_KIND, m_kind);
        DDX_ComboCtrl(pDX, IDC_EDITABLE, m_editable);
        DDX_CtrlWithFont(pDX, IDC_LIST, m_list);
        // Only the first load fills the lists. A later UpdateData(FALSE) finds rows in m_kind and
        // skips this, so rows are not doubled and selections survive.
        if (!pDX->m_bSaveAndValidate && m_kind.GetCount() == 0) {
            // Added out of order on purpose: the sorted rows are apple, Banana, cherry, which puts
            // the loaded "banana" at row 1. Each row gets image 56.
            for (const char* text : {"cherry", "Banana", "apple"})
                m_kind.AddString(text, 56);
            for (const char* text : {"Agouti", "Dutch", "Rex"})
                m_editable.AddString(text);
            for (const char* text : {"Agouti", "Roan", "Self"})
                m_list.AddString(text);
        }
        DDX_ComboText(pDX, IDC_KIND, m_strKind, m_nFallback);
        DDX_ComboText(pDX, IDC_PLAIN, m_strPlain, m_nFallback);
        DDX_ComboText(pDX, IDC_EDITABLE, m_strEditable, m_nFallback);
        DDX_ListBoxText(pDX, IDC_LIST, m_strList, m_nFallback);
    }
};

CDialogTemplate ChooserTemplate()
{
    // The order of the items is the tab order: the kind combo box stands between the label and the
    // button, and the test expects its replacement there too.
    return MakeTemplate(
        WS_POPUP | WS_CAPTION, 240, 200, "Chooser",
        {
            TemplateItem(0x82, IDC_LABEL, 0, 7, 7, 60, 8, "&Kind:"),
            TemplateItem(0x85, IDC_KIND, CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | WS_TABSTOP, 70, 5,
                         100, 60),
            TemplateItem(0x80, IDC_PROPERTIES, WS_TABSTOP, 175, 5, 50, 14, "&Properties"),
            TemplateItem(0x85, IDC_PLAIN, CBS_DROPDOWNLIST | WS_TABSTOP, 70, 25, 100, 60),
            TemplateItem(0x85, IDC_EDITABLE, CBS_DROPDOWN | WS_TABSTOP, 70, 45, 100, 60),
            TemplateItem(0x83, IDC_LIST, LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 70, 65, 100, 60),
        });
}

class ListExchangeTest : public ::testing::Test
{
protected:
    void TearDown() override { SetWorkAreaForTests(CRect()); }

    CChooserDialog m_dialog;
};

TEST_F(ListExchangeTest, OwnStoreComboIsMadeAnewInItsPlaceWithALongList)
{
    // High enough that the work area does not limit the dropped list, so its height depends on the
    // row height alone.
    SetWorkAreaForTests(CRect(0, 0, 1600, 1200));
    ASSERT_TRUE(m_dialog.CreateIndirect(ChooserTemplate()));
    CMyComboBox& kind = m_dialog.m_kind;
    EXPECT_NE(kind.m_hWnd, m_dialog.m_hWndKindBefore);
    EXPECT_FALSE(IsWindow(m_dialog.m_hWndKindBefore));
    EXPECT_EQ(kind.GetDlgCtrlID(), IDC_KIND);
    EXPECT_EQ(kind.GetParent(), &m_dialog);
    const DWORD style = kind.GetStyle();
    // The mask holds both owner-draw styles, so the check also fails if the template's
    // CBS_OWNERDRAWFIXED is carried over.
    EXPECT_EQ(style & (CBS_OWNERDRAWVARIABLE | CBS_OWNERDRAWFIXED | WS_VSCROLL),
              CBS_OWNERDRAWVARIABLE | WS_VSCROLL);
    // The 3 masks the two low bits that hold the combo box type; all of them are set for
    // CBS_DROPDOWNLIST.
    EXPECT_EQ(style & (3 | CBS_SORT | WS_TABSTOP | WS_VISIBLE),
              CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | WS_VISIBLE);
    EXPECT_EQ(kind.GetFont(), GetDialogFont());
    // Same place in the tab order: after its label, before its button.
    EXPECT_EQ(kind.GetWindow(GW_HWNDPREV), m_dialog.GetDlgItem(IDC_LABEL));
    EXPECT_EQ(kind.GetWindow(GW_HWNDNEXT), m_dialog.GetDlgItem(IDC_PROPERTIES));

    CRect dropped;
    kind.GetDroppedControlRect(&dropped);
    m_dialog.ScreenToClient(&dropped);
    EXPECT_EQ(dropped.TopLeft(), m_dialog.m_kindBefore.TopLeft());
    EXPECT_EQ(dropped.Width(), m_dialog.m_kindBefore.Width());
    // The list has room for 15 rows although only three are added.
    EXPECT_EQ(dropped.Height(), 15 * GetStandardItemHeight());

    // Filled after it was made anew, it sorts its own rows.
    EXPECT_EQ(kind.GetCount(), 3);
    CString text;
    kind.GetItemText(0, text);
    EXPECT_EQ(text, "apple");
    EXPECT_EQ(kind.GetItemImage(0), 56);

    // Without the own store the combo box stays the window it was, with the dialog font.
    EXPECT_EQ(m_dialog.m_editable.GetFont(), GetDialogFont());
    EXPECT_EQ(m_dialog.m_editable.GetStyle() & CBS_OWNERDRAWVARIABLE, 0u);
    EXPECT_EQ(m_dialog.m_list.GetFont(), GetDialogFont());
}

TEST_F(ListExchangeTest, ListOfTheRemadeComboIsNoHigherThanTheWorkArea)
{
    // The area is 100 pixels high but starts at 500, so using its bottom edge instead of its
    // height would fail. With rows of 16 pixels, 15 rows need 240 and are cut to 100.
    SetWorkAreaForTests(CRect(0, 500, 800, 600));
    ASSERT_TRUE(m_dialog.CreateIndirect(ChooserTemplate()));
    CRect dropped;
    m_dialog.m_kind.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), std::min(100, 15 * GetStandardItemHeight()));
}

TEST_F(ListExchangeTest, TextsAreTrimmedAndFoundOrFallBack)
{
    ASSERT_TRUE(m_dialog.CreateIndirect(ChooserTemplate()));
    // Loading trimmed the caller's texts and selected the equal rows, whatever their case.
    EXPECT_EQ(m_dialog.m_strKind, "banana");
    EXPECT_EQ(m_dialog.m_kind.GetCurSel(), 1);
    EXPECT_EQ(m_dialog.m_strList, "Roan");
    EXPECT_EQ(m_dialog.m_list.GetCurSel(), 1);
    // Texts that no row has: the drop-down list takes the fallback row, the editable one the text.
    auto* plain = dynamic_cast<CComboBox*>(m_dialog.GetDlgItem(IDC_PLAIN));
    EXPECT_EQ(plain->GetCurSel(), 0);
    CString text;
    m_dialog.m_editable.GetWindowText(text);
    EXPECT_EQ(text, "Lop");

    // Saving reads the selected texts.
    m_dialog.m_kind.SetCurSel(2);
    plain->SetCurSel(2);
    // A typed text that no row has: saving trims it and keeps it.
    m_dialog.m_editable.SetWindowText("  Himalayan ");
    m_dialog.m_list.SetCurSel(2);
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ(m_dialog.m_strKind, "cherry");
    EXPECT_EQ(m_dialog.m_strPlain, "Rex");
    EXPECT_EQ(m_dialog.m_strEditable, "Himalayan");
    EXPECT_EQ(m_dialog.m_strList, "Self");

    // No fallback: the selections stay as they were.
    m_dialog.m_nFallback = -1;
    m_dialog.m_strKind = "durian";
    m_dialog.m_strPlain = "Lop";
    m_dialog.m_strList = "Lilac";
    // m_kind is not empty now, so this load only looks up the new texts. None is found, and with a
    // fallback of -1 row 2 stays selected in each.
    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    EXPECT_EQ(m_dialog.m_kind.GetCurSel(), 2);
    EXPECT_EQ(plain->GetCurSel(), 2);
    EXPECT_EQ(m_dialog.m_list.GetCurSel(), 2);
    // Row -1 clears the selection, so the save below has no row to read a text from.
    m_dialog.m_list.SetCurSel(-1);
    m_dialog.m_kind.SetCurSel(-1);
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ(m_dialog.m_strList, "");
    EXPECT_EQ(m_dialog.m_strKind, "");
}

} // namespace
