// The text form view: the record shown through the chosen text form, its kind in the status bar, its
// commands enabled only over a laid-out text, and the items it adds to its context menu.

#include "forms/text/gui/TextFormView.h"

#include "forms/text/TextForm.h"
#include "forms/text/TextFormListType.h"
#include "forms/text/gui/TextFormPropertiesDlg.h"
#include "persist/ClipboardText.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/DC.h"
#include "platform/gui/Menu.h"
#include "resources/form_views.h"
#include "resources/text_forms.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "store/schema/FormType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the text form view inside a test frame, from choosing a record to copying its text and
// editing its form. A form named "Card" is stored in the register first, then the view is created
// and initialised, and SetRecord picks what it shows. The text commands wait for a layout, which
// the tests trigger themselves instead of waiting for a paint. kShownList is a non-null, aligned
// address with no object behind it, so it may be passed along and compared but not dereferenced.
CRecordIndex* const kShownList = reinterpret_cast<CRecordIndex*>(alignof(std::max_align_t));

class CEnabledState : public CCmdUI
{
public:
    void Enable(BOOL on) override { m_on = on; }
    // Starts at -1 to tell "Enable was not called" from FALSE: a command with no handler would
    // fail an EXPECT_FALSE.
    BOOL m_on = -1;
};

// Opens the view's protected menu step to the test.
class CMenuProbeView : public CTextFormView
{
public:
    using CTextFormView::AddContextMenuItems;
};

class TextFormView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_register.Attach(m_table, TestRegisterSchema());
        FillTestRegister(m_register, 3);
        CTextForm form;
        form.m_options.m_strTitle = "Card of <Name>";
        form.m_strText = "<Name>\r\nsecond line";
        // Stored before the view is given a record, since the view looks up its form among the
        // register's text forms.
        m_register.GetFormListType(kFormKindText).SetItem("Card", form.ToText(), 43);
        m_view = new CTextFormView;
        ASSERT_TRUE(m_frame.MakeView(m_view, nullptr, CRect(0, 0, 500, 400)));
        // Sent by hand, because the test builds the view without the usual opening of a document.
        // The tests count on the form window existing after this.
        m_view->SendMessage(WM_INITIALUPDATE);
    }

    // Asks about a command the way the framework refreshes a menu item: the update notice goes
    // through OnCmdMsg and the handler answers by calling Enable.
    BOOL Enabled(UINT id)
    {
        CEnabledState state;
        state.m_nID = id;
        m_view->OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
        return state.m_on;
    }

    CRegisterTable m_table;
    CRegister m_register;
    CViewTestFrame m_frame;
    CTextFormView* m_view = nullptr;
};

TEST_F(TextFormView, ShowsTheRecordThroughItsFormAndOffersTheTextOnceLaidOut)
{
    ASSERT_TRUE(m_view->m_wndForm.m_hWnd);
    const UINT textCommands[] = {ID_FORM_PRINT, ID_FORM_PRINT_RECENT, ID_FORM_COPY, ID_FORM_SAVE_AS};
    for (const UINT id : textCommands)
        EXPECT_FALSE(Enabled(id)) << id; // no record yet

    m_view->SetRecord(&m_register, kShownList, 2);
    EXPECT_EQ(m_view->m_displayedFormName, "Card");
    EXPECT_EQ(m_view->m_wndStatusBar.GetText(0), "Text");
    EXPECT_EQ(m_view->m_wndStatusBar.GetText(1), m_register.GetRecordName(2));
    for (const UINT id : textCommands)
        EXPECT_FALSE(Enabled(id)) << id; // nothing laid out until the window paints

    // Lays the text out directly on the form window's client area, so the test does not depend on
    // when a paint message arrives.
    CClientDC dc(&m_view->m_wndForm);
    ASSERT_TRUE(m_view->m_wndForm.LayOut(dc));
    EXPECT_STREQ(m_view->m_wndForm.GetShownTitle(), "Card of R2");
    for (const UINT id : textCommands)
        EXPECT_TRUE(Enabled(id)) << id;

    // SendMessage returns after the command has been handled, so the clipboard can be read
    // straight away.
    m_view->SendMessage(WM_COMMAND, ID_FORM_COPY, 0);
    CString copied;
    ASSERT_TRUE(GetClipboardText(copied));
    // The first 15 characters are "R2", the line break and "second line": 2 + 2 + 11. What follows
    // them is not checked.
    EXPECT_EQ(copied.Left(15), "R2\r\nsecond line"); // the lines without the title

    // Another record lays out again when the window next paints.
    m_view->SetRecord(&m_register, kShownList, 1);
    // The old layout is dropped as soon as the record changes, so the commands cannot act on the
    // previous record's text, while the status bar already names the new one.
    EXPECT_FALSE(m_view->CanUseText());
    EXPECT_EQ(m_view->m_wndStatusBar.GetText(1), m_register.GetRecordName(1));
}

TEST_F(TextFormView, TheContextMenuGetsThePrintCopySaveAndPropertiesCommands)
{
    const struct
    {
        bool itemBefore;
        // The menu's item IDs in order, each followed by a space; 0 stands for a separator, for
        // which GetMenuItemID returns 0. An empty menu gets no separator at its head.
        const char* ids;
    } cases[] = {
        {false, "33163 33153 33167 0 33166 "},
        {true, "7 0 33163 33153 33167 0 33166 "}, // a separator after what the menu held
    };
    for (const auto& c : cases) {
        // A fresh view and menu for each case, so that no items carry over. The view has no window
        // here; the step needs just the menu and the commands.
        CMenuProbeView view;
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        if (c.itemBefore) menu.AppendMenu(MF_STRING, 7, "Record");
        CRecordPopupCommands commands;
        view.AddContextMenuItems(menu, commands);
        std::string ids;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            ids += std::to_string(menu.GetMenuItemID(i)) + " ";
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(TextFormProperties, FormPropertiesOpensTheShownTextFormsPropertiesAndKeepsWhatOkStores)
{
    // The maker in force is kept so that it can go back at the end. The text form lists are then
    // installed before the register exists and is asked for its lists.
    const FormListTypeMaker previous = SetFormListTypeMaker(nullptr);
    InstallTextFormLists();
    InstallTextFormPropertiesDialog();
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, TestRegisterSchema());
    FillTestRegister(reg, 2);
    CTextForm form;
    form.m_options.m_strTitle = "Card";
    form.m_strText = "<Name>";
    reg.GetFormListType(kFormKindText).SetItem("Card", form.ToText(), 43);
    CViewTestFrame frame;
    auto* view = new CTextFormView;
    ASSERT_TRUE(frame.MakeView(view, nullptr, CRect(0, 0, 500, 400)));
    view->SendMessage(WM_INITIALUPDATE);
    view->SetRecord(&reg, kShownList, 1);
    ASSERT_EQ(view->m_displayedFormName, "Card");

    CEnabledState state;
    state.m_nID = ID_FORM_PROPERTIES;
    view->OnCmdMsg(ID_FORM_PROPERTIES, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
    EXPECT_TRUE(state.m_on);
    // Cancel comes first, while the stored title is still "Card". After an OK the new title would
    // be stored, and a cancelled round could no longer be told from a saved one.
    for (const int button : {IDCANCEL, IDOK}) {
        bool opened = false;
        WhenDialogShows([&](CDialog* dialog) {
            opened = true;
            dialog->SetDlgItemText(IDC_TEXT_FORM_TITLE, "Card of <Name>");
            ClickButton(dialog, button);
        });
        // Returns once the dialog has closed, so the register can be read right after it.
        view->SendMessage(WM_COMMAND, ID_FORM_PROPERTIES, 0);
        EXPECT_TRUE(opened) << "the text form's properties dialog";
        CString stored;
        // The form is read back from the register's own list, which shows that OK stored the
        // change and did not merely alter the view.
        ASSERT_TRUE(reg.GetFormListType(kFormKindText).m_items.Lookup("Card", stored));
        CTextForm read;
        ASSERT_TRUE(read.FromText(stored));
        EXPECT_EQ(read.m_options.m_strTitle, button == IDOK ? "Card of <Name>" : "Card") << button;
        // The body must come through both rounds unchanged, as just the title was edited.
        EXPECT_EQ(read.m_strText, "<Name>");
    }
    SetFormListTypeMaker(previous);
}

} // namespace
