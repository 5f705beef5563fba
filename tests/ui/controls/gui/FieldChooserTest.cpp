// The field chooser: entries moved between the lists by the buttons and double clicks, in their
// order, and the Up and Down buttons enabled by the selection.

#include "ui/controls/gui/FieldChooser.h"

#include "platform/gui/DialogStyles.h"
#include "platform/gui/ListBox.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/MyDialog.h"

#include <gtest/gtest.h>

namespace {

// The ids run on from 1100 in steps of one. The dialog hands them to the chooser by position, so
// the order of the arguments is what ties a control to its role.
enum : UINT
{
    kFieldsAvail = 1100,
    kFieldsIncl,
    kFieldsAdd,
    kFieldsRemove,
    kFieldsUp,
    kFieldsDown,
};

// Extended selection lets several entries move at once. There is no LBS_SORT, so rows stay in the
// order in which they were put in, which the tests below rely on.
constexpr DWORD kChooserListStyle =
    WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT;

// A layout dialog with lists A and B and no list C.
class CFieldLayoutDialog : public CMyDialog
{
public:
    // Class 0x83 is the list box and 0x80 the button in a Win32 dialog template. Positions are in
    // dialog units, with the buttons in the gap between the two lists.
    static CDialogTemplate Template()
    {
        return MakeTemplate(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 220, 110, "Export Layout",
                            {TemplateItem(0x83, kFieldsAvail, kChooserListStyle, 7, 7, 80, 96),
                             TemplateItem(0x80, kFieldsAdd, WS_TABSTOP, 92, 20, 36, 14, "&Add >"),
                             TemplateItem(0x80, kFieldsRemove, WS_TABSTOP, 92, 38, 36, 14, "< &Remove"),
                             TemplateItem(0x80, kFieldsUp, WS_TABSTOP, 92, 60, 36, 14, "&Up"),
                             TemplateItem(0x80, kFieldsDown, WS_TABSTOP, 92, 78, 36, 14, "&Down"),
                             TemplateItem(0x83, kFieldsIncl, kChooserListStyle, 133, 7, 80, 96)});
    }

    CFieldChooser m_chooser;

protected:
    // The zeros stand in the places of controls this dialog does not have. The same eleven ids, in
    // the same order, go to Prepare and SubclassControls below.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CMyDialog::DoDataExchange(pDX);
        m_chooser.DoDataExchange(pDX, kFieldsAvail, kFieldsIncl, kFieldsAdd, kFieldsRemove, kFieldsUp,
                                 kFieldsDown, 0, 0, 0, 0, 0);
    }
    // The base class goes first, as in MFC, where it runs the first data exchange; the chooser is
    // prepared and its controls subclassed after that.
    BOOL OnInitDialog() override
    {
        CMyDialog::OnInitDialog();
        m_chooser.Prepare(kFieldsAvail, kFieldsIncl, kFieldsAdd, kFieldsRemove, kFieldsUp, kFieldsDown, 0, 0,
                          0, 0, 0);
        return m_chooser.SubclassControls(kFieldsAvail, kFieldsIncl, kFieldsAdd, kFieldsRemove, kFieldsUp,
                                          kFieldsDown, 0, 0, 0, 0, 0);
    }
};

class FieldChooserTest : public ::testing::Test
{
protected:
    // The dialog is modeless, so a test can work on it step by step. The available list starts as
    // Name 0, Sex 1, Colour 2, Born 3.
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateIndirect(CFieldLayoutDialog::Template()));
        m_dialog.ShowWindow(SW_SHOW);
        for (const char* field : {"Name", "Sex", "Colour", "Born"})
            Avail().AddString(field);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CMyListBox& Avail() { return m_dialog.m_chooser.m_listAvail; }
    CMyListBox& Incl() { return m_dialog.m_chooser.m_listIncl; }
    static std::vector<std::string> Rows(CMyListBox& list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetItemText(i, text);
            rows.emplace_back(LPCTSTR(text));
        }
        return rows;
    }
    // Row -1 addresses all rows, so the old selection is cleared first. A selection set by code
    // sends the parent no notification, hence the explicit Update, without which the buttons would
    // keep their earlier state.
    void Select(CMyListBox& list, std::initializer_list<int> rows)
    {
        list.SetSel(-1, FALSE);
        for (const int row : rows)
            list.SetSel(row, TRUE);
        list.m_enabler.Update();
    }
    bool Enabled(UINT id) { return m_dialog.GetDlgItem(int(id))->IsWindowEnabled() != FALSE; }

    CFieldLayoutDialog m_dialog;
};

// Rows are picked as 3, 0, 2 but arrive as Name, Colour, Born: the order in the list counts, not
// the order of selection.
TEST_F(FieldChooserTest, SelectedEntriesMoveInTheirOrderAndBack)
{
    Select(Avail(), {3, 0, 2});
    ClickButton(&m_dialog, kFieldsAdd);
    EXPECT_EQ((std::vector<std::string>{"Name", "Colour", "Born"}), Rows(Incl()));
    EXPECT_EQ((std::vector<std::string>{"Sex"}), Rows(Avail()));
    SaveShot(&m_dialog, "field_chooser");

    // Row 1 of the included list is now Colour, which goes back below Sex.
    Select(Incl(), {1});
    ClickButton(&m_dialog, kFieldsRemove);
    EXPECT_EQ((std::vector<std::string>{"Name", "Born"}), Rows(Incl()));
    EXPECT_EQ((std::vector<std::string>{"Sex", "Colour"}), Rows(Avail()));
}

TEST_F(FieldChooserTest, UpAndDownFollowTheSelectionAndTheCount)
{
    Select(Avail(), {0});
    ClickButton(&m_dialog, kFieldsAdd);
    // One entry: neither moves.
    Select(Incl(), {0});
    EXPECT_FALSE(Enabled(kFieldsUp));
    EXPECT_FALSE(Enabled(kFieldsDown));

    // Name has already left, so rows 0 and 1 are Sex and Colour, and they are added below Name.
    Select(Avail(), {0, 1});
    ClickButton(&m_dialog, kFieldsAdd);
    ASSERT_EQ((std::vector<std::string>{"Name", "Sex", "Colour"}), Rows(Incl()));
    // The first row can only go down and the last only up. Moving Sex up from row 2 then swaps it
    // with Colour.
    Select(Incl(), {0});
    EXPECT_FALSE(Enabled(kFieldsUp));
    EXPECT_TRUE(Enabled(kFieldsDown));
    Select(Incl(), {2});
    EXPECT_TRUE(Enabled(kFieldsUp));
    EXPECT_FALSE(Enabled(kFieldsDown));
    ClickButton(&m_dialog, kFieldsUp);
    EXPECT_EQ((std::vector<std::string>{"Name", "Colour", "Sex"}), Rows(Incl()));
}

TEST_F(FieldChooserTest, AnEntryThatCannotBeAddedStays)
{
    // With no target list OnItem answers 0, and the entry is left where it is.
    CChooserSelectCommand toNowhere(nullptr);
    EXPECT_EQ(0u, toNowhere.OnItem(0, "Name", -1, 0));
    CChooserSelectCommand copy(&Incl());
    // Here 0 does not mean failure: the next check finds Name in the list. OnItem on a working
    // target instead answers that the source row is to be deleted and the next one selected.
    EXPECT_EQ(0u, copy.Execute(0, "Name", -1, 7));
    EXPECT_EQ((std::vector<std::string>{"Name"}), Rows(Incl()));
    EXPECT_EQ(DWORD(ICallbackBase::ItemDeleteAndSelectNext), copy.OnItem(1, "Sex", -1, 8));
}

} // namespace
