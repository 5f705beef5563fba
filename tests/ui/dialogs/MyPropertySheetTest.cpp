// Property sheets and wizards of the program: wizard paths with Back, Next and Finish, branches, page
// validation, growing the page area, page switching from the keyboard and owned pages.

#include "tests/support/ModalDialogs.h"
#include "tests/support/DialogTemplates.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/TabCtrl.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MyMessageBoxDlg.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Dialog templates name the standard Win32 control classes by these numbers instead of by a class
// name string.
constexpr DWORD kButton = 0x80;
constexpr DWORD kEdit = 0x81;
constexpr DWORD kStatic = 0x82;

// A page of the given template id with a label and an edit box; it counts the exchanges that save, and
// can refuse them.
class CTestPage : public CMyPropertyPage
{
public:
    // The template is built in memory, so the page needs no dialog resource. The id still goes to
    // the base class, and ActiveId reads it back to tell the pages apart.
    CTestPage(UINT id, const char* caption, short cx = 200, short cy = 100) : CMyPropertyPage(id)
    {
        // The caption doubles as the page's tab text, where an "&" marks the mnemonic.
        InitModalIndirect(PageTemplate(cx, cy, caption,
                                       {TemplateItem(kStatic, 0xFFFF, 0, 7, 9, 60, 8, "&Name:"),
                                        TemplateItem(kEdit, 1000, WS_TABSTOP | WS_BORDER, 70, 7, 100, 14)}));
    }
    int saves = 0;
    bool refuse = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The count goes up before the refusal, so a refused save counts as well. Exchanges that
        // load data into the controls change neither.
        CMyPropertyPage::DoDataExchange(pDX);
        if (pDX->m_bSaveAndValidate) {
            ++saves;
            if (refuse) pDX->Fail();
        }
    }
};

// A page choosing between two paths with two radio buttons.
class CTestBranchPage : public CBranchChoicePage
{
public:
    explicit CTestBranchPage(UINT id) : CBranchChoicePage(id)
    {
        // WS_GROUP on the first button alone puts both into one radio group. Their ids are
        // consecutive, and their order matches the order of the AddPath calls: "Born here" is
        // choice 0, "Bought in" choice 1.
        InitModalIndirect(PageTemplate(
            200, 100, "Kind of litter",
            {TemplateItem(kButton, IDC_BRANCH_FIRST_CHOICE, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 7,
                          150, 10, "&Born here"),
             TemplateItem(kButton, IDC_BRANCH_FIRST_CHOICE + 1, BS_AUTORADIOBUTTON, 7, 20, 150, 10,
                          "&Bought in")}));
    }
    // -1 means that no choice was reported, which keeps it apart from choice 0.
    int made = -1;
    void OnChoiceMade(int nChoice) override { made = nChoice; }
};

// Gives null for a dialog that is not a property sheet. The callers use the result unchecked, so
// call it only from handlers of a sheet.
CMyPropertySheet* SheetOf(CDialog* dialog)
{
    return dynamic_cast<CMyPropertySheet*>(dialog);
}

// Gives 0 when the active page is not a CMyPropertyPage; the tests give their pages ids from 3001
// up, so 0 matches none of them.
UINT ActiveId(CDialog* dialog)
{
    auto* page = dynamic_cast<CMyPropertyPage*>(SheetOf(dialog)->GetActivePage());
    return page ? page->GetTemplateId() : 0;
}

// The wizard's buttons as the user sees them: "B" Back enabled, "N" Next, "F" Finish, each shown.
CString WizardButtons(CDialog* dialog)
{
    PumpPending(); // the page asks for its buttons with a posted message
    CString state;
    CWnd* back = dialog->GetDlgItem(ID_WIZBACK);
    CWnd* next = dialog->GetDlgItem(ID_WIZNEXT);
    CWnd* finish = dialog->GetDlgItem(ID_WIZFINISH);
    // Back counts when it is enabled, while Next and Finish must be visible too. A button that
    // does not exist adds nothing, so the last page of a longer path reads "BF" and its first page
    // "N".
    if (back && back->IsWindowEnabled()) state += "B";
    if (next && next->IsWindowVisible() && next->IsWindowEnabled()) state += "N";
    if (finish && finish->IsWindowVisible() && finish->IsWindowEnabled()) state += "F";
    return state;
}

// Client coordinates make positions comparable between two sheets even when their windows open at
// different places on the screen.
CRect ClientRectOf(CWnd* parent, CWnd* child)
{
    CRect rect;
    child->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

} // namespace

TEST(MyPropertySheet, WizardWalksItsPathWithBackNextAndFinish)
{
    // The pages are declared before the sheet and so are destroyed after it: the sheet keeps
    // pointers to them and must not outlive them.
    CTestPage a(3001, "Sire"), b(3002, "Dam"), c(3003, "Litter");
    CMyPropertySheet sheet("New Litter");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    sheet.PushPagePath(&a, &b, &c);
    // Pushing a path is enough to turn the sheet into a wizard; SetWizardMode is not called here.
    EXPECT_TRUE(sheet.IsWizard());

    std::vector<std::pair<UINT, CString>> seen;
    // The handler has to be set before DoModal, which returns only when the sheet closes, and so
    // the handler itself must also end the sheet.
    WhenDialogShows([&](CDialog* dialog) {
        // The first page is recorded before any click, so four clicks give five entries.
        seen.emplace_back(ActiveId(dialog), WizardButtons(dialog));
        // The walk is 3001, 3002, 3003, back to 3002 and on to 3003. Page a is left once and never
        // entered again, which is what the count of its saves relies on.
        for (const UINT button : {ID_WIZNEXT, ID_WIZNEXT, ID_WIZBACK, ID_WIZNEXT}) {
            ClickButton(dialog, int(button));
            seen.emplace_back(ActiveId(dialog), WizardButtons(dialog));
        }
        SaveShot(dialog, "wizard_last_page");
        ClickButton(dialog, ID_WIZFINISH);
    });
    // With m_bFinishIsOK left at its default, Finish is reported as IDOK.
    EXPECT_EQ(sheet.DoModal(), IDOK);
    const std::vector<std::pair<UINT, CString>> expected = {
        {3001, "N"}, {3002, "BN"}, {3003, "BF"}, {3002, "BN"}, {3003, "BF"},
    };
    EXPECT_EQ(seen, expected);
    // Next validated the first page once: leaving it did not exchange its data a second time.
    EXPECT_EQ(a.saves, 1);
}

// Sheets and message boxes keep separate lists of popups to destroy, so each round registers with
// one list and opens the matching kind of dialog.
TEST(MyPropertySheet, RegisteredPopupsCloseBeforeASheetOrAMessageBoxOpens)
{
    for (const bool messageBox : {false, true}) {
        SCOPED_TRACE(messageBox ? "message box" : "sheet");
        CWnd popup;
        popup.CreateEx(0, "PellidorTestPopup", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr);
        if (messageBox)
            CMyMessageBoxDlg::AddWndToDestroyOnMessageBox(&popup);
        else
            CMyPropertySheet::AddWndToDestroyOnPropertySheet(&popup);
        // Starts as true, so the test also fails if the dialog never shows.
        bool popupAlive = true;
        WhenDialogShows([&](CDialog* shown) {
            // Read while the dialog is showing, which proves that the popup went before it and not
            // on closing. Only the window is destroyed; the CWnd object lives on with a null
            // handle.
            popupAlive = popup.m_hWnd != nullptr;
            shown->EndDialog(IDCANCEL);
        });
        if (messageBox) {
            ShowMessageBox("Close the herd?", nullptr, MB_OKCANCEL, 0, 0, 0, nullptr);
            // Destroying the window does not take the object off the list. It must be removed
            // before popup goes out of scope, or the list would keep the address of a dead object
            // into the next round.
            CMyMessageBoxDlg::RemoveWndToDestroyOnMessageBox(&popup);
        } else {
            CTestPage page(3009, "Herd");
            CMyPropertySheet sheet("Herd");
            sheet.AddPage(&page);
            sheet.DoModal();
            CMyPropertySheet::RemoveWndToDestroyOnPropertySheet(&popup);
        }
        EXPECT_FALSE(popupAlive);
    }
}

// A path of one page is at its start and its end at once, so Finish is the only button offered.
// With m_bFinishIsOK off, DoModal returns the button's own id instead of IDOK.
TEST(MyPropertySheet, FinishReportsItselfWhenFinishIsNotOK)
{
    CTestPage a(3011, "Only page");
    CMyPropertySheet sheet("Wizard");
    sheet.m_bFinishIsOK = FALSE;
    sheet.AddPage(&a);
    sheet.PushPagePath(&a);
    WhenDialogShows([&](CDialog* dialog) {
        EXPECT_STREQ(WizardButtons(dialog), "F");
        ClickButton(dialog, ID_WIZFINISH);
    });
    EXPECT_EQ(sheet.DoModal(), INT_PTR(ID_WIZFINISH));
}

TEST(MyPropertySheet, PageThatRefusesItsDataKeepsTheUserOnIt)
{
    CTestPage a(3021, "Sire"), b(3022, "Dam");
    CMyPropertySheet sheet("New Litter");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.PushPagePath(&a, &b);
    // Next runs the saving exchange of page a, which now fails, so the sheet stays on 3021 and
    // never reaches 3022.
    a.refuse = true;
    UINT afterNext = 0;
    WhenDialogShows([&](CDialog* dialog) {
        ClickButton(dialog, ID_WIZNEXT);
        afterNext = ActiveId(dialog);
        // Cancel still closes the sheet although the page goes on refusing its data.
        ClickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(afterNext, 3021u);
}

// The outer path is a, branch, c. Next on the branch page enters the path of the chosen radio
// button, and Next on that path's last page returns to the outer path behind the branch page.
TEST(MyPropertySheet, BranchPathIsEnteredAndLeftAtItsEnds)
{
    CTestPage a(3101, "Sire"), c(3103, "Summary"), x(3111, "Birth"), y(3112, "Weights"), z(3121, "Seller");
    CTestBranchPage branch(3102);
    CPagePath born;
    born.m_pages = {&x, &y};
    CPagePath bought;
    bought.m_pages = {&z};
    // The order of the AddPath calls gives the choice its number: born is 0 and bought is 1.
    branch.AddPath(born);
    branch.AddPath(bought);

    CMyPropertySheet sheet("New Litter");
    // Each page that can be shown has to be added to the sheet, those of the branch paths too.
    // Only the outer path is pushed here; the sheet takes up a branch path once it is chosen.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&a, &branch, &c, &x, &y, &z})
        sheet.AddPage(page);
    sheet.PushPagePath(&a, &branch, &c);

    std::vector<std::pair<UINT, CString>> seen;
    WhenDialogShows([&](CDialog* dialog) {
        // The state is recorded after each click only, so the list starts at the branch page and
        // leaves out 3101. Page 3121 belongs to the path not chosen and never appears.
        for (const UINT button : {ID_WIZNEXT, ID_WIZNEXT, ID_WIZBACK, ID_WIZNEXT, ID_WIZNEXT, ID_WIZNEXT}) {
            ClickButton(dialog, int(button));
            seen.emplace_back(ActiveId(dialog), WizardButtons(dialog));
            if (seen.size() == 1) SaveShot(dialog, "wizard_branch_choice");
        }
        ClickButton(dialog, IDCANCEL);
    });
    sheet.DoModal();
    const std::vector<std::pair<UINT, CString>> expected = {
        {3102, "BN"}, // the branch page always offers Next
        {3111, "BN"}, // the first page of the chosen path
        {3102, "BN"}, // Back from it takes the branch off the stack
        {3111, "BN"}, {3112, "BN"},
        {3103, "BF"}, // after the branch, the outer path goes on; its last page finishes
    };
    EXPECT_EQ(seen, expected);
    // No radio button was clicked, so the first choice is the one in force when Next is pressed.
    EXPECT_EQ(branch.made, 0);
    // The sheet remembers which page branched and with what choice, also after the branch path has
    // been left.
    EXPECT_EQ(sheet.m_pBranchPage, &branch);
    EXPECT_EQ(sheet.m_nBranchChoice, 0);
}

TEST(MyPropertySheet, PagesWithoutPathsShowTheirOwnBackAndNext)
{
    CTestPage a(3201, "One"), b(3202, "Two");
    // Without a path the sheet cannot tell where a page stands, so the pages say it themselves. A
    // page without a next one gets Finish in place of Next, which gives "BF" for b; a page without
    // a previous one has Back disabled, which gives "N" for a.
    b.m_bHasNext = FALSE;
    a.m_bHasBack = FALSE;
    CMyPropertySheet sheet("Plain wizard");
    // With no path pushed, wizard mode has to be asked for.
    sheet.SetWizardMode();
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    CString first, second;
    WhenDialogShows([&](CDialog* dialog) {
        first = WizardButtons(dialog);
        ClickButton(dialog, ID_WIZNEXT);
        second = WizardButtons(dialog);
        ClickButton(dialog, IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_STREQ(first, "N");
    EXPECT_STREQ(second, "BF");
}

// The same two pages are shown twice, first in a plain sheet for the reference sizes and then in
// one with a larger page area. The expected values are differences, so they do not depend on fonts
// or screen resolution.
TEST(MyPropertySheet, GrownPageAreaMovesTheButtonsAndFitsEveryPage)
{
    CRect plainWindow, plainOk, plainPage;
    {
        CTestPage a(3301, "General"), b(3302, "Colours");
        CMyPropertySheet sheet("Breed");
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        WhenDialogShows([&](CDialog* dialog) {
            dialog->GetWindowRect(&plainWindow);
            plainOk = ClientRectOf(dialog, dialog->GetDlgItem(IDOK));
            plainPage = ClientRectOf(dialog, SheetOf(dialog)->GetActivePage());
            ClickButton(dialog, IDCANCEL);
        });
        sheet.DoModal();
    }
    // All later numbers build on this size, so the test stops here if the plain sheet gave none.
    ASSERT_GT(plainPage.Width(), 0);

    CTestPage a(3301, "General"), b(3302, "Colours");
    CMyPropertySheet sheet("Breed");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.m_bGrowPages = TRUE;
    // The minimum is 100 pixels more than the plain page each way. A minimum no larger than the
    // plain page would not show whether the area grows.
    sheet.m_sizeMinPage = CSize(plainPage.Width() + 100, plainPage.Height() + 100);
    CRect window, ok, first, second;
    WhenDialogShows([&](CDialog* dialog) {
        PumpPending();
        dialog->GetWindowRect(&window);
        ok = ClientRectOf(dialog, dialog->GetDlgItem(IDOK));
        first = ClientRectOf(dialog, SheetOf(dialog)->GetActivePage());
        // The second page was not active when the sheet opened, so this checks that a page shown
        // later is fitted to the grown area as well.
        SheetOf(dialog)->SetActivePage(1);
        PumpPending();
        second = ClientRectOf(dialog, SheetOf(dialog)->GetActivePage());
        SaveShot(dialog, "sheet_grown");
        ClickButton(dialog, IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_EQ(window.Width(), plainWindow.Width() + 100);
    EXPECT_EQ(window.Height(), plainWindow.Height() + 100);
    // The button keeps its distance from the lower right corner: a button at (200, 180) would move
    // to (300, 280).
    EXPECT_EQ(ok.TopLeft(), plainOk.TopLeft() + CPoint(100, 100));
    EXPECT_EQ(first.Size(), sheet.m_sizeMinPage);
    EXPECT_EQ(second.Size(), sheet.m_sizeMinPage);
    // The area grows to the right and downwards only, so the page's upper left corner stays where
    // it was.
    EXPECT_EQ(first.TopLeft(), plainPage.TopLeft());
}

TEST(MyPropertySheet, CtrlTabCyclesThroughTheTabsAndAltShiftPicksByMnemonic)
{
    CTestPage a(3401, "&General"), b(3402, "&Colours"), c(3403, "Genetics");
    CMyPropertySheet sheet("Breed");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    std::vector<int> active;
    WhenDialogShows([&](CDialog* dialog) {
        CMyPropertySheet* s = SheetOf(dialog);
        SaveShot(dialog, "sheet_tabs");
        PressKey(dialog, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        active.push_back(s->GetActiveIndex()); // from the first back to the last
        PressKey(dialog, Qt::Key_Tab, Qt::ControlModifier);
        active.push_back(s->GetActiveIndex()); // from the last on to the first
        // C is the mnemonic of "&Colours", the tab with index 1.
        PressKey(dialog, Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
        active.push_back(s->GetActiveIndex());
        PressKey(dialog, Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier); // "G&e" is no tab's mnemonic
        active.push_back(s->GetActiveIndex());
        ClickButton(dialog, IDCANCEL);
    });
    sheet.DoModal();
    // From index 0, backwards wraps to 2 and forwards wraps to 0; C then picks 1, and E matches no
    // tab and leaves 1 active.
    EXPECT_EQ(active, (std::vector<int>{2, 0, 1, 1}));
}

TEST(MyPropertySheet, OwnedPagesGoWithTheSheet)
{
    // Static because a local class cannot use the automatic variables of the function around it.
    static int destroyed = 0;
    class CCountedPage : public CTestPage
    {
    public:
        using CTestPage::CTestPage;
        ~CCountedPage() override { ++destroyed; }
    };
    // A static keeps its value between runs, so it is reset for when the test is repeated in one
    // process.
    destroyed = 0;
    CCountedPage kept(3501, "Kept");
    {
        CMyPropertySheet sheet("Owner");
        sheet.AddPage(&kept);
        // Set between the two AddPage calls on purpose: ownership covers the pages added after it.
        // The page on the stack was added before and must not be deleted by the sheet.
        sheet.m_bOwnPages = TRUE;
        sheet.AddPage(new CCountedPage(3502, "Owned"));
        EXPECT_EQ(kept.m_pSheet, &sheet);
    }
    // Counted after the sheet is gone but while kept is still alive, so the one destruction is
    // that of the owned page.
    EXPECT_EQ(destroyed, 1);
}

TEST(MyPropertySheet, EscInAMultiLineEditCancelsTheSheet)
{
    class CNotesPage : public CMyPropertyPage
    {
    public:
        CNotesPage() : CMyPropertyPage(3601)
        {
            // ES_WANTRETURN gives Enter to the edit box as text. Esc must still reach the sheet.
            InitModalIndirect(
                PageTemplate(200, 100, "Notes",
                             {TemplateItem(kEdit, 1000, WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_WANTRETURN,
                                           7, 7, 186, 86)}));
        }
    } notes;
    CMyPropertySheet sheet("Animal");
    sheet.AddPage(&notes);
    WhenDialogShows([&](CDialog* dialog) {
        // The edit box is a child of the page, not of the sheet, so it is looked up through the
        // active page.
        CWnd* edit = SheetOf(dialog)->GetActivePage()->GetDlgItem(1000);
        edit->SetFocus();
        // Nothing else in the handler closes the sheet, so the result of DoModal rests on this key
        // alone.
        PressKey(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST(MyPropertySheet, PageTitleGoesToTheTabOrToTheWizardCaption)
{
    CTestPage a(3701, "Colours"), b(3702, "Genetics");
    a.SetTitleF("%s (%d)", "Colours", 3); // before the window exists: the tab's text
    CMyPropertySheet sheet("Breed");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    CString firstTab, secondTab;
    WhenDialogShows([&](CDialog* dialog) {
        CMyPropertySheet* s = SheetOf(dialog);
        // Activating the page first covers the other case: b gets its title while the sheet is
        // already on the screen.
        s->SetActivePage(1);
        b.SetTitleF("Genetics of %s", "Agouti");
        char text[80] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = int(sizeof text);
        s->GetTabControl()->GetItem(0, &item);
        // Copied into a CString at once, because the next GetItem writes into the same buffer.
        firstTab = text;
        s->GetTabControl()->GetItem(1, &item);
        secondTab = text;
        ClickButton(dialog, IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_STREQ(firstTab, "Colours (3)");
    EXPECT_STREQ(secondTab, "Genetics of Agouti");

    CTestPage w(3711, "Step");
    CMyPropertySheet wizard("New Litter");
    wizard.AddPage(&w);
    // The path makes this sheet a wizard, which shows the page title in the window's caption
    // instead of on a tab.
    wizard.PushPagePath(&w);
    CString caption;
    WhenDialogShows([&](CDialog* dialog) {
        w.SetTitleF("Step %d of %d", 1, 4);
        dialog->GetWindowText(caption);
        ClickButton(dialog, IDCANCEL);
    });
    wizard.DoModal();
    EXPECT_STREQ(caption, "Step 1 of 4");
}

TEST(MyPropertySheet, EmbeddedSheetTakesThePlaceOfItsPlaceholder)
{
    CDialog host;
    ASSERT_TRUE(
        host.CreateIndirect(MakeTemplate(WS_POPUP | WS_CAPTION, 300, 200, "Host",
                                         {TemplateItem(kStatic, 2000, SS_LEFT, 10, 10, 260, 150, "")})));
    CWnd* placeholder = host.GetDlgItem(2000);
    CTestPage page(3801, "Details");
    CEmbeddedPropertySheet sheet("Embedded");
    sheet.AddPage(&page);
    // A missing placeholder and a style without WS_CHILD are both refused. The third call uses the
    // same sheet object, so a refusal must leave it fit for another try.
    EXPECT_FALSE(sheet.CreateAsChild(nullptr, WS_CHILD | WS_VISIBLE));
    EXPECT_FALSE(sheet.CreateAsChild(placeholder, WS_VISIBLE));
    ASSERT_TRUE(sheet.CreateAsChild(placeholder, WS_CHILD | WS_VISIBLE));
    // The sheet becomes a sibling of the placeholder, not its child: its parent is the host
    // dialog.
    EXPECT_EQ(sheet.GetParent(), &host);
    CRect sheetRect, placeholderRect;
    sheet.GetWindowRect(&sheetRect);
    placeholder->GetWindowRect(&placeholderRect);
    EXPECT_EQ(sheetRect, placeholderRect);
    // The caller passes neither style, so CreateAsChild adds them. They let the host's keyboard
    // navigation go into the controls of the sheet.
    EXPECT_TRUE(sheet.GetStyle() & DS_CONTROL);
    EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
    // The child window is destroyed before its parent.
    sheet.DestroyWindow();
    host.DestroyWindow();
}
