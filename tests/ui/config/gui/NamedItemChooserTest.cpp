/*
 * Checks a chooser that ties a name to a combo box or list box in a dialog, with an optional
 * Properties button. Each fixture test first loads a value, which attaches the chooser to its
 * controls, and only then changes a control or stores the value back. A refusal arrives as an
 * exception, which the fixture turns into false, while its recorder keeps the message and answers
 * No to questions. The button leads to an edit callback, and a host dialog notes the message
 * posted after a change. The last test uses a different dialog, one that has hints.
 */
#include "ui/config/gui/NamedItemChooser.h"

#include "platform/base/Exception.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "store/namedlists/NameListItem.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MyDialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kChooserCombo = 40501;
constexpr int kChooserButton = 40502;
constexpr int kChooserList = 40503;

// Notes the messages that the Properties button posts.
class CChooserHostDlg : public CDialog
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is noted on its way and still passed to the base class, so the dialog
        // behaves as usual. Its wParam carries the id of the button.
        if (message == kNamedItemsChangedMessage) m_posted.push_back(int(wParam));
        return CDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<int> m_posted;
};

// The edit callback is a plain function that cannot reach the fixture, so the answer it is to give
// lies in a global. A test that depends on it sets it first.
int g_editAnswer = TRUE;

BOOL EditStatus(const CStringArray& fixedNames, LPCTSTR name, CWnd* parent, CNamedStringMap& items,
                CNamedPictureMap& pictures, NamedItemDefaultText defaultText, LPARAM context, LPARAM extra)
{
    CShowStatusItem item;
    // With no fixed names the callback opens nothing and returns the prepared answer. With some it
    // takes the real path, where a name that is not fixed would go on to its properties window.
    if (fixedNames.GetSize() > 0)
        return EditNamedItem(fixedNames, name, parent, "Show Status", item, items, pictures, defaultText,
                             context, extra);
    return g_editAnswer;
}

class NamedItemChooserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog is modeless, so tests can work with its controls without a modal loop. The
        // codes 0x85, 0x80 and 0x83 are the template classes for combo box, button and list box.
        // The button starts at 2 with a height of 20 and the combo box at 5, so they are not level
        // until the chooser moves the button.
        ASSERT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 220, 120, "Chooser",
                         {TemplateItem(0x85, kChooserCombo, CBS_DROPDOWN | WS_VSCROLL, 5, 5, 120, 80),
                          TemplateItem(0x80, kChooserButton, BS_PUSHBUTTON, 130, 2, 60, 20, "Properties"),
                          TemplateItem(0x83, kChooserList, LBS_NOTIFY | WS_VSCROLL, 5, 40, 120, 60)})));
        m_items.SetAt("Open", "a1,1,a");
        m_items.SetAt("Limit", "a1,1,a");
        m_pictures.SetAt("Open", -1);
        m_pictures.SetAt("Limit", -1);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    // One exchange; false when it failed.
    bool Exchange(CNamedItemChooser& chooser, int nIDC, BOOL save, CString& value, int flags,
                  int nButton = kChooserButton)
    {
        // The second argument gives the direction: FALSE loads the value into the controls, TRUE
        // takes it from them.
        CDataExchange dx(&m_dialog, save);
        try {
            chooser.Exchange(RUNTIME_CLASS(CShowStatusItem), m_fixed, &dx, nIDC, nButton, value,
                             "Show Status", "Help.", nullptr, EditStatus, m_items, m_pictures, nullptr, 0, 0,
                             flags);
        } catch (CUserException&) {
            return false;
        }
        return true;
    }

    // Answering No makes every offer to add an unknown name a declined one.
    CMessageRecorder m_messages{IDNO};
    CChooserHostDlg m_dialog;
    CNamedStringMap m_items;
    CNamedPictureMap m_pictures;
    CStringArray m_fixed;
};

TEST_F(NamedItemChooserTest, TheControlsClassDecidesTheModeAndTheButtonStandsLevelWithTheCombo)
{
    CNamedItemChooser combo, list;
    CString value = "Limit";
    ASSERT_TRUE(Exchange(combo, kChooserCombo, FALSE, value, 0));
    // The same call serves a list box. The final 0 stands in place of a button id, so this chooser
    // has no Properties button.
    ASSERT_TRUE(Exchange(list, kChooserList, FALSE, value, 0, 0));
    EXPECT_TRUE(combo.IsComboMode());
    EXPECT_FALSE(list.IsComboMode());
    EXPECT_EQ(combo.m_combo.GetCount(), 2);
    EXPECT_EQ(list.m_list.GetCount(), 2);
    EXPECT_STREQ(combo.GetSelName(), "Limit");
    EXPECT_STREQ(list.GetSelName(), "Limit");
    CRect comboRect, buttonRect;
    combo.m_combo.GetWindowRect(&comboRect);
    combo.m_button.GetWindowRect(&buttonRect);
    // The button was placed at another top and height in the template, so these checks hold only
    // if the exchange has moved and resized it.
    EXPECT_EQ(buttonRect.top, comboRect.top);
    EXPECT_EQ(buttonRect.Height(), comboRect.Height());
    m_dialog.ShowWindow(SW_SHOW);
    SaveShot(&m_dialog, "named_item_chooser");
}

TEST_F(NamedItemChooserTest, EmptyAndUnknownValuesFollowTheFlags)
{
    // An editable combo box with the standard storage, so that names can be typed.
    constexpr int kTyped = CNamedItemChooser::kStandardStorage;
    CNamedItemChooser chooser;
    CString value;
    // This first load attaches m_combo to the control. Setting its text before that would have no
    // window to act on.
    ASSERT_TRUE(Exchange(chooser, kChooserCombo, FALSE, value, kTyped | CNamedItemChooser::kEmptyAccepted));
    chooser.m_combo.SetWindowText("");
    EXPECT_TRUE(Exchange(chooser, kChooserCombo, TRUE, value, kTyped | CNamedItemChooser::kEmptyAccepted));
    EXPECT_TRUE(m_messages.Texts().empty());
    // The same text passed a moment ago. Leaving out kEmptyAccepted is the only difference, and it
    // brings one message and a failed exchange.
    EXPECT_FALSE(Exchange(chooser, kChooserCombo, TRUE, value, kTyped));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("You need to enter or select a show status here", 0), 0u);

    chooser.m_combo.SetWindowText("Veteran");
    // "Veteran" is not among the items, but kUnchecked skips the lookup, so the name is stored and
    // the message count stays at 1.
    EXPECT_TRUE(Exchange(chooser, kChooserCombo, TRUE, value, kTyped | CNamedItemChooser::kUnchecked));
    EXPECT_STREQ(value, "Veteran");
    EXPECT_EQ(m_messages.Texts().size(), 1u) << "saved without asking";
    // Without kUnchecked the same name raises the offer to add it. The recorder answers No, so the
    // exchange fails and the count goes to 2.
    EXPECT_FALSE(Exchange(chooser, kChooserCombo, TRUE, value, kTyped)) << "declined: not known";
    EXPECT_EQ(m_messages.Texts().size(), 2u);
}

// The chooser's own owner-drawn combo box, editable: a typed name is the value, checked against the
// list, and a chosen row's name is the value too.
TEST_F(NamedItemChooserTest, ANameTypedIntoItsOwnComboIsKeptAndChecked)
{
    CNamedItemChooser chooser;
    CString value = "Open";
    ASSERT_TRUE(Exchange(chooser, kChooserCombo, FALSE, value, 0));
    // The rest of the test types into the combo box, which a plain drop-down list would not allow,
    // so it stops here if the style is wrong.
    ASSERT_FALSE(chooser.m_combo.IsDropDownList());
    chooser.m_combo.SetWindowText("Veteran");
    EXPECT_FALSE(Exchange(chooser, kChooserCombo, TRUE, value, 0));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    // The kind is passed as "Show Status" and appears in lower case inside the sentence.
    EXPECT_EQ(m_messages.Texts()[0].rfind("The show status 'Veteran' is not known.\n\nDid you mean to add a "
                                          "show status?",
                                          0),
              0u)
        << m_messages.Texts()[0];
    EXPECT_TRUE(Exchange(chooser, kChooserCombo, TRUE, value, CNamedItemChooser::kUnchecked));
    EXPECT_STREQ(value, "Veteran");

    // A start index of -1 searches the whole list. Choosing the row replaces the typed "Veteran",
    // so the next store finds a known name and asks nothing.
    chooser.m_combo.SetCurSel(chooser.m_combo.FindStringExact(-1, "Limit"));
    EXPECT_TRUE(Exchange(chooser, kChooserCombo, TRUE, value, 0));
    EXPECT_STREQ(value, "Limit");
    EXPECT_EQ(m_messages.Texts().size(), 1u);
}

TEST_F(NamedItemChooserTest, PropertiesPostsOnceAfterAChangeAndNothingForAFixedItem)
{
    CNamedItemChooser chooser;
    CString value = "Open";
    ASSERT_TRUE(Exchange(chooser, kChooserCombo, FALSE, value, 0));
    g_editAnswer = TRUE;
    chooser.m_button.SendMessage(BM_CLICK, 0, 0);
    // The change is posted, not sent, so it reaches the host only when the pending messages are
    // pumped.
    PumpPending();
    EXPECT_EQ(m_dialog.m_posted, std::vector<int>{kChooserButton});

    // The fixed name differs from the item "Open" only in case and still has to match. A filled
    // list also switches the edit callback to its real path.
    m_fixed.Add("OPEN");
    ASSERT_TRUE(Exchange(chooser, kChooserCombo, FALSE, value, 0));
    chooser.m_button.SendMessage(BM_CLICK, 0, 0);
    PumpPending();
    // The count is still 1 from the first click, so the refused edit posted nothing.
    EXPECT_EQ(m_dialog.m_posted.size(), 1u);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("Sorry, this show status is fixed", 0), 0u);
}

} // namespace

namespace {

// A dialog of the program's own, which has hints once the controls are installed.
class CHintedChooserDlg : public CMyDialog
{
public:
    CHintedChooserDlg()
    {
        CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 220, 60, "Hinted",
                         {TemplateItem(0x85, kChooserCombo, CBS_DROPDOWNLIST | WS_VSCROLL, 5, 5, 120, 80),
                          TemplateItem(0x80, kChooserButton, BS_PUSHBUTTON, 130, 5, 60, 14, "Properties")}));
    }
    ~CHintedChooserDlg() override
    {
        // The window is destroyed while this class is still whole, and only if it has not been
        // closed already.
        if (m_hWnd) DestroyWindow();
    }
};

TEST(NamedItemChooserHints, TheComboTellsHowToChooseAndTheButtonWhatItDoes)
{
    // This has to come before the dialog is constructed, because its constructor already creates
    // the window that is to have the hints.
    InstallDialogControls();
    CHintedChooserDlg dialog;
    // The cast gives null if there are no hints or they are of another class, and the assertion
    // then stops the test before the pointer is used.
    auto* hints = dynamic_cast<CHintCtrl*>(dialog.GetHints());
    ASSERT_NE(hints, nullptr);
    CNamedStringMap items;
    CNamedPictureMap pictures;
    CStringArray fixed;
    CNamedItemChooser chooser;
    CString value;
    CDataExchange dx(&dialog, FALSE);
    chooser.Exchange(RUNTIME_CLASS(CShowStatusItem), fixed, &dx, kChooserCombo, kChooserButton, value,
                     "Show Status", "The show's status.", nullptr, EditStatus, items, pictures, nullptr, 0, 0,
                     CNamedItemChooser::kEmptyAccepted);
    // The hint is the help text passed to the exchange, a blank line, and then the instruction for
    // a combo box, with the kind in lower case.
    EXPECT_EQ(hints->GetHint(&chooser.m_combo), "The show's status.\r\n\r\nTo select a different show "
                                                "status, click the arrow at the right hand side.");
    EXPECT_EQ(hints->GetHint(&chooser.m_button),
              "Click here to view/update the properties of the selected show status.");
}

} // namespace
