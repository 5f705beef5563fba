/*
 * Drives property sheets as wizards and as tabbed dialogs, and checks page order, validation,
 * buttons, layout and titles. Pages are built from small templates in a shared module and write
 * what the sheet asks of them to one log, so the order of calls across pages can be compared as a
 * list. Fields on each page set its answers to Next, Finish and Cancel. The tests act through
 * button clicks, tab changes and key presses, then look at the active page, the log and the window
 * styles.
 */
#include "DialogTestSupport.h"

#include "platform/gui/DialogUnits.h"
#include "platform/gui/PropertySheet.h"

#include <QTabBar>

namespace {

// The ids must stay consecutive: SetUp loops from IDD_A to IDD_D, and a page takes its log letter
// from the distance to IDD_A, so IDD_C gives 202 - 200 = 2 and the letter C.
enum : UINT
{
    IDD_A = 200,
    IDD_B,
    IDD_C,
    IDD_D,
};
constexpr int IDC_VALUE = 1001;

CDialogTemplate PageTemplate(const char* caption, short cx, short cy)
{
    return MakeTemplate(caption, cx, cy, {{0x81, "", IDC_VALUE, 7, 7, 50, 14, ES_AUTOHSCROLL | WS_TABSTOP}},
                        kPageStyle);
}

// Fills the module once, on the first call, and hands out the same handle afterwards. Alpha is the
// widest page and Beta the tallest, which the page area test relies on.
HINSTANCE PageModule()
{
    static CTemplateModule module;
    static const HINSTANCE handle = [] {
        module.Add(IDD_A, PageTemplate("Alpha", 200, 100));
        module.Add(IDD_B, PageTemplate("Beta", 150, 140), TRUE);
        module.Add(IDD_C, PageTemplate("Gamma", 120, 60));
        module.Add(IDD_D, PageTemplate("Delta", 100, 50));
        return module.Handle();
    }();
    return handle;
}

// A page that logs what the sheet asks of it, exchanges a value from 1 to 9, and sets the wizard
// buttons it is given when it becomes active.
class CTestPage : public CPropertyPage
{
public:
    // The log is held by reference, so it must outlive the page; pages sharing it interleave their
    // entries in call order.
    CTestPage(UINT nIDTemplate, std::vector<std::string>& log, const char* caption = nullptr)
        : CPropertyPage(nIDTemplate, caption), m_log(log), m_name(1, char('A' + (nIDTemplate - IDD_A)))
    {
        SetTemplateModule(PageModule());
    }

    int m_nValue = 1;
    // Read when the page becomes active, and only in a wizard, so a test must set it before the
    // page is shown.
    DWORD m_dwButtons = PSWIZB_BACK | PSWIZB_NEXT;
    // Answer to Next: 0 goes to the following page, -1 stays, and a template id jumps to the page
    // made from it.
    LRESULT m_nNext = 0;
    BOOL m_bFinish = TRUE;
    BOOL m_bCancel = TRUE;

    BOOL OnSetActive() override
    {
        Log("+");
        if (GetSheet() && GetSheet()->IsWizard()) GetSheet()->SetWizardButtons(m_dwButtons);
        return CPropertyPage::OnSetActive();
    }
    // Logs before the base class validates, so a refused attempt to leave still adds its "-"
    // entry.
    BOOL OnKillActive() override
    {
        Log("-");
        return CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override
    {
        Log(" apply");
        return CPropertyPage::OnApply();
    }
    void OnReset() override { Log(" reset"); }
    BOOL OnQueryCancel() override { return m_bCancel; }
    LRESULT OnWizardNext() override
    {
        Log(" next");
        return m_nNext;
    }
    BOOL OnWizardFinish() override
    {
        Log(" finish");
        return m_bFinish;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_VALUE, m_nValue);
        // Must follow the DDX call, because it checks the value that call has just moved from the
        // field.
        DDV_MinMaxInt(pDX, m_nValue, 1, 9);
    }

private:
    void Log(const char* what) { m_log.push_back(m_name + what); }
    std::vector<std::string>& m_log;
    std::string m_name;
};

class PropertySheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Page i is built from the template IDD_A + i. The fixture owns the pages while the sheets
        // get plain pointers, so the pages outlive each sheet that is local to a test.
        for (UINT id = IDD_A; id <= IDD_D; ++id)
            m_pages.push_back(std::make_unique<CTestPage>(id, m_log));
    }

    void AddPages(CPropertySheet& sheet, int count)
    {
        for (int i = 0; i < count; ++i)
            sheet.AddPage(m_pages[size_t(i)].get());
    }

    static void Click(CWnd& sheet, UINT id)
    {
        CWnd* button = sheet.GetDlgItem(int(id));
        // A failed assertion here ends only this helper, not the test that called it.
        ASSERT_NE(button, nullptr);
        button->SendMessage(BM_CLICK);
    }

    // The user picks a tab.
    static void PickTab(CPropertySheet& sheet, int index)
    {
        sheet.GetTabControl()->GetQWidget()->findChild<QTabBar*>()->setCurrentIndex(index);
    }

    // Converts the child's screen rectangle to the parent's client coordinates, so that it can be
    // compared with GetPageRect and with other children.
    static CRect ChildRect(CWnd& parent, CWnd* child)
    {
        CRect rect;
        child->GetWindowRect(&rect);
        parent.ScreenToClient(&rect);
        return rect;
    }

    CTestPage& Page(int index) { return *m_pages[size_t(index)]; }

    std::vector<std::string> m_log;
    std::vector<std::unique_ptr<CTestPage>> m_pages;
    CDataExchangeMessages m_messages;
};

TEST_F(PropertySheetTest, WizardGoesBackAndNextAlongItsPaths)
{
    CPropertySheet sheet("New litter");
    AddPages(sheet, 4);
    sheet.SetWizardMode();
    Page(0).m_dwButtons = PSWIZB_NEXT;
    Page(3).m_dwButtons = PSWIZB_BACK | PSWIZB_FINISH;
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(sheet.GetTabControl(), nullptr);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_FALSE(sheet.GetDlgItem(int(ID_WIZBACK))->IsWindowEnabled());
    EXPECT_FALSE(sheet.GetDlgItem(int(ID_WIZFINISH))->GetStyle() & WS_VISIBLE);

    // Next in order, each page asked to leave after its Next.
    Click(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    // Next is asked before the page is told to leave, and the new page becomes active only after
    // that.
    EXPECT_EQ(m_log, (std::vector<std::string>{"A+", "A next", "A-", "B+"}));
    EXPECT_TRUE(sheet.GetDlgItem(int(ID_WIZBACK))->IsWindowEnabled());

    // Next to a page by its template, Back in order, Next staying, Next refused by a bad value.
    Page(1).m_nNext = IDD_D;
    Click(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &Page(3));
    EXPECT_TRUE(sheet.GetDlgItem(int(ID_WIZFINISH))->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(sheet.GetDlgItem(int(ID_WIZNEXT))->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(sheet.GetDefID(), MAKELONG(ID_WIZFINISH, DC_HASDEFID));
    // Back goes to the page before D in the sheet's order, which is C at index 2, although the
    // wizard came to D straight from B.
    Click(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    Page(2).m_nNext = -1;
    Click(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    Page(2).m_nNext = 0;
    // 0 is below the allowed 1 to 9, so OnWizardNext agrees to go on but validation keeps the page
    // active and shows one message.
    Page(2).SetDlgItemText(IDC_VALUE, "0");
    Click(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(CDataExchangeMessages::Messages().size(), 1u);
    Page(2).SetDlgItemText(IDC_VALUE, "3");
    Click(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActiveIndex(), 3);
    EXPECT_EQ(Page(2).m_nValue, 3);

    // Finish refused keeps the wizard; a disabled Finish cannot be pressed.
    Page(3).m_bFinish = FALSE;
    Click(sheet, ID_WIZFINISH);
    EXPECT_TRUE(sheet.GetStyle() & WS_VISIBLE);
    sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_DISABLEDFINISH);
    EXPECT_TRUE(sheet.GetDlgItem(int(ID_WIZFINISH))->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(sheet.GetDlgItem(int(ID_WIZFINISH))->IsWindowEnabled());
    // The refusal is the last entry, so no page was asked anything further once D had declined.
    EXPECT_EQ(m_log.back(), "D finish");
}

TEST_F(PropertySheetTest, WizardEndedWithFinishReturnsWizFinish)
{
    CPropertySheet sheet("New litter");
    AddPages(sheet, 3);
    sheet.SetWizardMode();
    Page(2).m_dwButtons = PSWIZB_BACK | PSWIZB_FINISH;
    // DoModal blocks until the sheet ends, so the steps are handed over beforehand to run while it
    // is open.
    CModalScript script(sheet, [&] {
        Click(sheet, ID_WIZNEXT);
        Click(sheet, ID_WIZNEXT);
        // Enter presses Finish, the default button of the last page.
        QApplication::setActiveWindow(sheet.GetQWidget());
        // The key press needs the focus in a field of the page, as it would be when the user is
        // typing there.
        sheet.GotoDlgCtrl(Page(2).GetDlgItem(IDC_VALUE));
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(sheet.DoModal(), INT_PTR(ID_WIZFINISH));
    EXPECT_EQ(m_log.back(), "C finish");
}

TEST_F(PropertySheetTest, PageAreaIsTheLargestPage)
{
    for (const bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "wizard" : "tabs");
        CPropertySheet sheet("Sizes");
        AddPages(sheet, 2);
        if (wizard) sheet.SetWizardMode();
        ASSERT_TRUE(sheet.Create());
        // A page has no window until it is first shown, so the second page is activated before
        // both rectangles are compared.
        sheet.SetActivePage(1);
        const CSize units = Page(0).GetBaseUnits();
        const CRect area = sheet.GetPageRect();
        // The width comes from Alpha and the height from Beta, so neither page alone gives the
        // area. With base units of 8 by 16 it would be 200 * 8 / 4 = 400 by 140 * 16 / 8 = 280.
        EXPECT_EQ(area.Width(), MulDiv(200, units.cx, 4));
        EXPECT_EQ(area.Height(), MulDiv(140, units.cy, 8));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(ChildRect(sheet, &Page(i)), area);

        CRect client;
        sheet.GetClientRect(&client);
        std::vector<CRect> buttons;
        // Asks for the buttons of both kinds of sheet and skips those that are absent. Finish is
        // left out because it shares its place with Next and would count as an overlap.
        for (UINT id : {ID_WIZBACK, ID_WIZNEXT, UINT(IDOK), UINT(IDCANCEL), ID_APPLY_NOW}) {
            if (CWnd* button = sheet.GetDlgItem(int(id))) {
                const CRect rect = ChildRect(sheet, button);
                EXPECT_GE(rect.top, area.bottom);
                EXPECT_LE(rect.bottom, client.bottom);
                EXPECT_LE(rect.right, client.right);
                // Comparing with the buttons already collected covers each pair once. Buttons that
                // only touch have an empty intersection and pass.
                for (const CRect& other : buttons) {
                    CRect overlap;
                    EXPECT_FALSE(overlap.IntersectRect(rect, other));
                }
                buttons.push_back(rect);
            }
        }
        EXPECT_EQ(buttons.size(), 3u);
        if (wizard) {
            EXPECT_EQ(ChildRect(sheet, sheet.GetDlgItem(int(ID_WIZFINISH))),
                      ChildRect(sheet, sheet.GetDlgItem(int(ID_WIZNEXT))));
        } else {
            // The pages lie in the tab control's display area.
            CRect display = ChildRect(sheet, sheet.GetTabControl());
            sheet.GetTabControl()->AdjustRect(FALSE, &display);
            EXPECT_EQ(display, area);
        }
    }
}

// More tabs than a narrow page has room for, as the full entry sheet has: the sheet widens so that the
// last tab too shows whole, never cut at the tab control's edge.
TEST_F(PropertySheetTest, EveryTabShowsWholeOverANarrowPage)
{
    // Declared before the sheet, so the pages are destroyed after the sheet that points to them.
    std::vector<std::unique_ptr<CTestPage>> pages;
    CPropertySheet sheet("Tabs");
    for (int i = 0; i < 11; ++i) {
        pages.push_back(std::make_unique<CTestPage>(IDD_D, m_log));
        sheet.AddPage(pages.back().get());
    }
    ASSERT_TRUE(sheet.Create());
    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_NE(tabs, nullptr);
    CRect control;
    tabs->GetClientRect(&control);
    CRect last;
    // Index 10 is the last of the 11 tabs.
    ASSERT_TRUE(tabs->GetItemRect(10, &last));
    EXPECT_GT(last.left, 0);
    EXPECT_LE(last.right, control.right);
    // One page needs only 100 dialog units of width, so a wider page area shows that the row of
    // tabs has set the width.
    EXPECT_GT(sheet.GetPageRect().Width(), MulDiv(100, pages[0]->GetBaseUnits().cx, 4));
}

TEST_F(PropertySheetTest, TabsSwitchPagesThatValidateAndOkAppliesEveryShownPage)
{
    CPropertySheet sheet("Animal");
    AddPages(sheet, 3);
    ASSERT_TRUE(sheet.Create());
    ASSERT_NE(sheet.GetTabControl(), nullptr);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 3);
    EXPECT_FALSE(sheet.GetDlgItem(int(ID_APPLY_NOW))->IsWindowEnabled());

    PickTab(sheet, 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    Page(1).SetDlgItemText(IDC_VALUE, "12");
    // 12 is above the limit of 9, so the change is refused: the tab control has to return to tab
    // 1, and the third page never gets a window.
    PickTab(sheet, 2);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 1);
    EXPECT_TRUE(Page(1).GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(Page(2).m_hWnd);
    Page(1).SetDlgItemText(IDC_VALUE, "4");
    Page(1).SetModified();
    EXPECT_TRUE(sheet.GetDlgItem(int(ID_APPLY_NOW))->IsWindowEnabled());
    Click(sheet, ID_APPLY_NOW);
    EXPECT_FALSE(sheet.GetDlgItem(int(ID_APPLY_NOW))->IsWindowEnabled());
    EXPECT_EQ(Page(1).m_nValue, 4);
    // B is asked to leave twice, first by the refused tab change and then by Apply, which
    // validates the active page before applying. A is applied though hidden, and C is missing
    // because it was never shown.
    EXPECT_EQ(m_log, (std::vector<std::string>{"A+", "A-", "B+", "B-", "B-", "A apply", "B apply"}));

    m_log.clear();
    Click(sheet, IDOK);
    // Only pages that were shown are applied; the sheet is done.
    EXPECT_EQ(m_log, (std::vector<std::string>{"B-", "A apply", "B apply"}));
    EXPECT_FALSE(sheet.GetStyle() & WS_VISIBLE);
}

TEST_F(PropertySheetTest, CancelAsksTheActivePageAndResetsShownPages)
{
    CPropertySheet sheet("Animal");
    AddPages(sheet, 3);
    // Chosen before the sheet exists, so the sheet opens on B and A is never shown; that is why
    // Cancel later resets only B.
    sheet.SetActivePage(1);
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    Page(1).m_bCancel = FALSE;
    Click(sheet, IDCANCEL);
    EXPECT_TRUE(sheet.GetStyle() & WS_VISIBLE);
    Page(1).m_bCancel = TRUE;
    // Removes the entries from opening the sheet, so that the log holds only what the accepted
    // Cancel causes.
    m_log.clear();
    Click(sheet, IDCANCEL);
    EXPECT_EQ(m_log, (std::vector<std::string>{"B reset"}));
    EXPECT_FALSE(sheet.GetStyle() & WS_VISIBLE);
}

TEST_F(PropertySheetTest, PageTitleIsTheSubstitutedCaptionOrTheTemplates)
{
    const LoadedTextSubstituter previous = GetLoadedTextSubstituter();
    SetLoadedTextSubstituter([](const CString& text) {
        CString result = text;
        result.Replace("~Animal~", "Cavy");
        return result;
    });
    CTestPage named(IDD_A, m_log, "~Animal~ details");
    CTestPage empty(IDD_B, m_log, "");
    // The earlier substituter is back before any title is read, so the replaced caption must have
    // been worked out in the page's constructor.
    SetLoadedTextSubstituter(previous);
    EXPECT_EQ(named.GetTitle(), "Cavy details");
    EXPECT_TRUE(named.m_psp.dwFlags & PSP_USETITLE);
    EXPECT_EQ(empty.GetTitle(), "Beta");
    EXPECT_FALSE(empty.m_psp.dwFlags & PSP_USETITLE);
    EXPECT_EQ(named.m_nIDHelp, UINT(IDD_A));

    CPropertySheet sheet("Titles");
    sheet.AddPage(&named);
    sheet.AddPage(&empty);
    ASSERT_TRUE(sheet.Create());
    // The tab labels must match the page titles, the substituted one as well as the one from the
    // template.
    for (const auto& [index, title] : {std::pair{0, "Cavy details"}, std::pair{1, "Beta"}}) {
        char buffer[64] = {};
        TCITEM item{TCIF_TEXT, 0, 0, buffer, int(sizeof(buffer)), 0, 0};
        ASSERT_TRUE(sheet.GetTabControl()->GetItem(index, &item));
        EXPECT_STREQ(buffer, title);
    }
}

} // namespace
