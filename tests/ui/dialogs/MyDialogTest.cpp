// The dialog base: captions, popups, remembered positions, modeless use, data exchange context, F1
// and the opening message.

#include "tests/support/ModalDialogs.h"

#include "tests/support/ScriptBlob.h"
#include "tests/support/DialogTemplates.h"

#include "persist/RegistryKey.h"
#include "platform/base/Resource.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/WinApp.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyMessageBoxDlg.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs small real dialogs built from a template in memory and checks the dialog base by what it
// shows on screen and what it leaves behind. Modal tests hand a callback to WhenDialogShows or
// WhileDialogsShow before DoModal, because DoModal does not return until that callback ends the
// dialog; the callback stores its findings in locals that are checked afterwards. Modeless tests
// create the same template with CreateIndirect, drive the window directly and destroy it
// themselves.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// A small dialog with an edit box and OK and Cancel.
class CTestDialog : public CMyDialog
{
public:
    // The base constructor decides which parent is kept, so the template is set up with
    // m_pParentWnd rather than pParent. Passing pParent here would bring back a popup that the
    // base had just filtered out.
    explicit CTestDialog(CWnd* pParent = nullptr) : CMyDialog(2901, pParent)
    {
        InitModalIndirect(Template(), m_pParentWnd);
    }
    // Modeless.
    CTestDialog(int) : CMyDialog() {}

    static CDialogTemplate Template()
    {
        return MakeTemplate(
            kDialogStyle, 160, 60, "Template caption",
            {TemplateItem(0x81, 1000, WS_TABSTOP | WS_BORDER, 7, 7, 146, 14),
             TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 49, 39, 50, 14, "OK"),
             TemplateItem(0x80, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 103, 39, 50, 14, "Cancel")});
    }

    std::vector<int> contexts;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CMyDialog::DoDataExchange(pDX);
        // The context is noted while the exchange is running, because it is back to 0 once
        // UpdateDataEx returns.
        contexts.push_back(m_nExchangeContext);
    }
};

// Notes the commands the main window gets.
class CMainWindow : public CWnd
{
public:
    std::vector<UINT> commands;

protected:
    // Returning TRUE reports the command as handled, and the base handler is not called. The low
    // word of wParam is the command id; the high word carries a notification code and is dropped.
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(LOWORD(DWORD(wParam)));
        return TRUE;
    }
};

CPoint CentreOf(const CRect& rect)
{
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// QRect counts its last pixel as inside while CRect's right edge lies one past it, so the two
// centres can differ: a screen 1920 wide gives 959 here and 960 from CentreOf.
CPoint ScreenCentre()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return CPoint(screen.center().x(), screen.center().y());
}

} // namespace

TEST(MyDialog, CaptionSetEarlyAppearsAtTheFirstExchangeAndLaterAtOnce)
{
    CTestDialog early;
    early.SetCaptionF("Mating of %s", "Bramble");
    CString shown, changed;
    WhenDialogShows([&](CDialog* dialog) {
        dialog->GetWindowText(shown);
        static_cast<CMyDialog*>(dialog)->SetCaptionF("%d%% done", 50);
        dialog->GetWindowText(changed);
        dialog->EndDialog(IDOK);
    });
    early.DoModal();
    EXPECT_STREQ(shown, "Mating of Bramble");
    EXPECT_STREQ(changed, "50% done");

    CTestDialog plain;
    WhenDialogShows([&](CDialog* dialog) {
        dialog->GetWindowText(shown);
        dialog->EndDialog(IDOK);
    });
    plain.DoModal();
    EXPECT_STREQ(shown, "Template caption");
}

TEST(MyDialog, RegisteredPopupIsNeverAParentAndClosesBeforeADialogGoesModal)
{
    CWnd popup;
    popup.CreateEx(0, "PellidorTestPopup", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr);
    CMyDialog::AddWndToDestroyOnDialog(&popup);
    EXPECT_EQ(CMyDialog::FilterParent(&popup), nullptr);
    // The popup must be registered before this line, since the parent is filtered in the
    // constructor and not in DoModal.
    CTestDialog dialog(&popup);
    EXPECT_EQ(dialog.m_pParentWnd, nullptr);

    bool popupAlive = true;
    WhenDialogShows([&](CDialog* shown) {
        popupAlive = popup.m_hWnd != nullptr;
        shown->EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_FALSE(popupAlive);
    CMyDialog::RemoveWndToDestroyOnDialog(&popup);
    CMyDialog::RemoveWndToDestroyOnDialog(&popup); // absent: nothing happens
    // The popup has no window any more, yet its pointer now passes through unchanged: being on the
    // list decides the result, not having a handle.
    EXPECT_EQ(CMyDialog::FilterParent(&popup), &popup);
}

TEST(MyDialog, RemembersItsCornerUnderItsKey)
{
    CRegistryKey key;
    ASSERT_TRUE(CRegistryKey::Open("\\Test\\MatingDialog", key, FALSE, KEY_READ | KEY_SET_VALUE));
    key.DeleteValue("TopLeft");

    // No key: centred. A key with nothing stored yet: centred too.
    for (const char* positionKey : {"", "\\Test\\MatingDialog"}) {
        CTestDialog dialog;
        dialog.m_strPositionKey = positionKey;
        CRect rect;
        WhenDialogShows([&](CDialog* shown) {
            shown->GetWindowRect(&rect);
            shown->EndDialog(IDOK);
        });
        dialog.DoModal();
        const CPoint centre = CentreOf(rect);
        const CPoint screen = ScreenCentre();
        const CPoint offset(centre.x - screen.x, centre.y - screen.y);
        EXPECT_LE(std::abs(offset.x), 5) << positionKey;
        EXPECT_LE(std::abs(offset.y), 5) << positionKey;
    }

    // Stored when the window goes, and found there next time.
    key.WriteText("TopLeft", "40 60");
    CRect opened;
    {
        CTestDialog dialog;
        dialog.m_strPositionKey = "\\Test\\MatingDialog";
        dialog.m_bSavePlacement = TRUE;
        WhenDialogShows([&](CDialog* shown) {
            shown->GetWindowRect(&opened);
            // The size is kept and only the corner moves. 70 and 90 differ from the 40 and 60
            // written above, so the final check cannot pass on the old value.
            shown->MoveWindow(70, 90, opened.Width(), opened.Height());
            shown->EndDialog(IDOK);
        });
        dialog.DoModal();
    }
    EXPECT_EQ(opened.TopLeft(), CPoint(40, 60));
    CString stored;
    ASSERT_TRUE(key.ReadText("TopLeft", stored));
    EXPECT_STREQ(stored, "70 90");
    key.DeleteValue("TopLeft");
}

TEST(MyDialog, CancelOfAModelessDialogOnlyMarksItCancelled)
{
    // A literal 0 matches the int constructor exactly, which wins over converting it to a null
    // parent, so this is the modeless form.
    CTestDialog dialog(0);
    ASSERT_TRUE(dialog.CreateIndirect(CTestDialog::Template()));
    dialog.ShowWindow(SW_SHOW);
    ClickButton(&dialog, IDCANCEL);
    EXPECT_TRUE(dialog.m_bCancelled);
    EXPECT_TRUE(dialog.m_hWnd && dialog.IsWindowVisible());
    // With only m_bCancelled set PumpWhileModeless still returns FALSE; it returns TRUE once
    // m_bDone is set. Cancel is a request that the owner of the dialog has to act on, and the
    // window stays until DestroyWindow.
    EXPECT_FALSE(dialog.PumpWhileModeless());
    dialog.m_bDone = TRUE;
    EXPECT_TRUE(dialog.PumpWhileModeless());
    dialog.DestroyWindow();
}

TEST(MyDialog, ExchangeContextHoldsOnlyDuringThatExchange)
{
    CTestDialog dialog(0);
    ASSERT_TRUE(dialog.CreateIndirect(CTestDialog::Template()));
    // Drops the entries that creation may have added, so the list compared below holds the two
    // explicit exchanges alone: 7 from UpdateDataEx, then 0 from UpdateData.
    dialog.contexts.clear();
    dialog.UpdateDataEx(TRUE, 7);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.contexts, (std::vector<int>{7, 0}));
    EXPECT_EQ(dialog.m_nExchangeContext, 0);
    dialog.DestroyWindow();
}

TEST(MyDialog, PlainF1AsksTheMainWindowForHelp)
{
    CWinApp app("Pellidor");
    CMainWindow main;
    main.CreateEx(0, "PellidorTestMain", "Main", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr);
    app.m_pMainWnd = &main;

    CTestDialog dialog(0);
    ASSERT_TRUE(dialog.CreateIndirect(CTestDialog::Template()));
    dialog.ShowWindow(SW_SHOW);
    QWidget* edit = dialog.GetDlgItem(1000)->GetQWidget();
    PressKey(&dialog, Qt::Key_F1, Qt::ControlModifier);
    PressKey(&dialog, Qt::Key_F1, Qt::ShiftModifier);
    QTest::simulateEvent(edit, true, Qt::Key_F1, Qt::NoModifier, QString(), true); // held down: a repeat
    EXPECT_TRUE(main.commands.empty());
    PressKey(&dialog, Qt::Key_F1);
    EXPECT_EQ(main.commands, (std::vector<UINT>{ID_HELP}));
    dialog.DestroyWindow();
    // main is declared after app and so is destroyed first; the pointer is cleared so that app
    // does not keep the address of a dead window.
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

TEST(MyDialog, OpeningMessageComesAfterTheWindowWithItsCaption)
{
    CTestDialog dialog;
    dialog.SetCaptionF("Configure Breeds");
    dialog.m_extras.m_strMessage = "Choose the ~Breeds~ you keep from the standard list.";
    CString boxCaption, boxText;
    bool dialogVisibleUnderBox = false;
    int shown = 0;
    // Returning true keeps the watcher waiting for a further dialog, false stops it. If the dialog
    // shows first, the count reaches 2; if the box comes first, it stays at 1, hence the loose
    // check on shown.
    WhileDialogsShow([&](CDialog* shownDialog) {
        ++shown;
        // The dialog and the message may come on screen in either order of Qt's windows.
        if (!dynamic_cast<CMyMessageBoxDlg*>(shownDialog)) return true;
        shownDialog->GetWindowText(boxCaption);
        boxText = ControlText(shownDialog, IDC_MB_TEXT);
        dialogVisibleUnderBox = dialog.IsWindowVisible();
        ClickButton(shownDialog, IDOK);
        dialog.EndDialog(IDOK);
        return false;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_GE(shown, 1);
    EXPECT_STREQ(boxCaption, "Configure Breeds");
    EXPECT_STREQ(boxText, "Choose the Breeds you keep from the standard list.");
    EXPECT_TRUE(dialogVisibleUnderBox);
}

TEST(MyDialog, AcceleratorsOfTheDialogBecomeItsCommands)
{
    // The table of a dialog such as Configure Breeds: Ctrl+N is a new entry, Delete removes one.
    const std::string script = "2950 ACCELERATORS\nBEGIN\n"
                               "    \"N\", 39886, VIRTKEY, CONTROL, NOINVERT\n"
                               "    0x2E, 39881, VIRTKEY, NOINVERT\n"
                               "END\n";
    const std::vector<unsigned char> blob = CompileScriptToBlob(script);
    const CResourceModule module(blob.data(), blob.size());

    class CCommandDialog : public CTestDialog
    {
    public:
        CCommandDialog() : CTestDialog(0) {}
        std::vector<UINT> commands;

    protected:
        // Only the two ids of the table are recorded and swallowed; other commands go on to the
        // base class.
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            const UINT id = LOWORD(DWORD(wParam));
            if (id == 39886 || id == 39881) {
                commands.push_back(id);
                return TRUE;
            }
            return CTestDialog::OnCommand(wParam, lParam);
        }
    } dialog;
    ASSERT_TRUE(dialog.m_extras.LoadAccelerators(2950, module.GetHandle()));
    ASSERT_TRUE(dialog.CreateIndirect(CTestDialog::Template()));
    dialog.ShowWindow(SW_SHOW);
    // With the focus in the edit box, Delete would normally edit its text; the table has to turn
    // it into a command first, while a bare N must stay ordinary input.
    dialog.GetDlgItem(1000)->SetFocus();
    PressKey(&dialog, Qt::Key_N, Qt::ControlModifier);
    PressKey(&dialog, Qt::Key_N); // N alone is no command
    PressKey(&dialog, Qt::Key_Delete);
    EXPECT_EQ(dialog.commands, (std::vector<UINT>{39886, 39881}));
    dialog.DestroyWindow();

    // A dialog without a table of its own: Ctrl+N does nothing special.
    CCommandDialog plain;
    // The script defines table 2950 only, so loading 2951 returns FALSE and the dialog works on
    // without one.
    EXPECT_FALSE(plain.m_extras.LoadAccelerators(2951, module.GetHandle()));
    ASSERT_TRUE(plain.CreateIndirect(CTestDialog::Template()));
    plain.ShowWindow(SW_SHOW);
    PressKey(&plain, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(plain.commands.empty());
    plain.DestroyWindow();
}
