/*
 * Runs modal dialogs through DoModal and checks the value it returns when a loop is ended from
 * inside, when one modal loop runs within another, and when loading fails or a quit is pending.
 * DoModal blocks its caller, so whatever must happen meanwhile is arranged first: in m_onInit,
 * which CEndingDialog runs during its initialisation, or in a CModalScript built on the dialog
 * before the call. Either one leads to EndDialog, or to a standard OK or Cancel, whose value
 * DoModal hands back.
 */
#include "DialogTestSupport.h"

#include "platform/gui/IdleLoop.h"

namespace {

constexpr UINT WM_END_WITH = WM_APP + 1;
constexpr int IDC_MODAL_NAME = 1001;

CDialogTemplate SmallTemplate()
{
    return MakeTemplate("Modal", 160, 60,
                        {
                            {0x81, "", IDC_MODAL_NAME, 7, 7, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP},
                            {0x80, "OK", int(IDOK), 103, 40, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                            {0x80, "Cancel", int(IDCANCEL), 49, 40, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                        });
}

// A modal dialog that runs `m_onInit` once it is initialised, ends with 42 at its first timer and with
// wParam at WM_END_WITH.
class CEndingDialog : public CDialog
{
public:
    explicit CEndingDialog(CWnd* pParent = nullptr) { InitModalIndirect(SmallTemplate(), pParent); }
    std::function<void(CEndingDialog&)> m_onInit;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CDialog::OnInitDialog();
        // Runs after the base class has set the dialog up. A timer started or a message posted
        // here waits until messages are dispatched, so it ends the dialog from inside its loop.
        if (m_onInit) m_onInit(*this);
        return result;
    }
    void OnTimer(UINT_PTR nIDEvent) override
    {
        // A timer repeats until it is killed; stopping it first keeps a second tick from ending
        // the dialog again.
        KillTimer(nIDEvent);
        EndDialog(42);
    }
    LRESULT OnEndWith(WPARAM wParam, LPARAM)
    {
        EndDialog(int(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEndingDialog, CDialog)
ON_MESSAGE(WM_END_WITH, &CEndingDialog::OnEndWith)
END_MESSAGE_MAP()

class DialogModalTest : public ::testing::Test
{
};

TEST_F(DialogModalTest, EndedFromInsideItsLoopReturnsTheResult)
{
    struct Case
    {
        const char* name;
        std::function<void(CEndingDialog&)> onInit;
        std::function<void(CEndingDialog&)> step;
        INT_PTR expected;
    };
    // Each row sets one of onInit and step and leaves the other null, so the expected result has a
    // single cause.
    const Case cases[] = {
        {"timer", [](CEndingDialog& d) { d.SetTimer(1, 20); }, nullptr, 42},
        {"posted message", [](CEndingDialog& d) { d.PostMessage(WM_END_WITH, 7); }, nullptr, 7},
        {"posted Cancel", [](CEndingDialog& d) { d.PostMessage(WM_COMMAND, IDCANCEL); }, nullptr, IDCANCEL},
        {"Enter", nullptr, [](CEndingDialog&) { PressKey(Qt::Key_Return); }, IDOK},
        {"Esc", nullptr, [](CEndingDialog&) { PressKey(Qt::Key_Escape); }, IDCANCEL},
        {"closing the window", nullptr, [](CEndingDialog& d) { d.GetQWidget()->close(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEndingDialog dialog;
        dialog.m_onInit = c.onInit;
        bool visible = false;
        CModalScript script(dialog, [&] {
            visible = dialog.IsWindowVisible() != FALSE;
            // The user works in the dialog: it is the active window with the focus in it.
            QApplication::setActiveWindow(dialog.GetQWidget());
            if (c.step) c.step(dialog);
        });
        EXPECT_EQ(dialog.DoModal(), c.expected);
        EXPECT_TRUE(visible);
        // The window is gone once DoModal returns, though the C++ object is still alive.
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
}

TEST_F(DialogModalTest, ModalDialogsNest)
{
    CEndingDialog outer;
    INT_PTR innerResult = 0;
    Qt::WindowModality innerModality = Qt::NonModal;
    // The inner dialog ends with 5, so the outer one is sent 5 + 100 and returns 105. That shows
    // the outer loop still handles messages after the nested one.
    CModalScript script(outer, [&] {
        CEndingDialog inner(&outer);
        CModalScript innerScript(inner, [&] {
            innerModality = inner.GetQWidget()->windowModality();
            inner.PostMessage(WM_END_WITH, 5);
        });
        innerResult = inner.DoModal();
        // The outer loop goes on after the inner one ended.
        outer.PostMessage(WM_END_WITH, WPARAM(innerResult + 100));
    });
    EXPECT_EQ(outer.DoModal(), 105);
    EXPECT_EQ(innerResult, 5);
    EXPECT_EQ(innerModality, Qt::WindowModal);
}

TEST_F(DialogModalTest, FailedLoadingOrQuittingEndsWithMinusOne)
{
    class CBrokenDialog : public CEndingDialog
    {
    protected:
        void DoDataExchange(CDataExchange* pDX) override
        {
            CString text;
            // The template has no control 4711, so the exchange fails during set-up and reports
            // one message.
            DDX_Text(pDX, 4711, text);
        }
    };
    CDataExchangeMessages messages;
    CBrokenDialog broken;
    CModalScript guard(broken, [] {});
    EXPECT_EQ(broken.DoModal(), -1);
    EXPECT_EQ(CDataExchangeMessages::Messages().size(), 1u);

    CEndingDialog quitting;
    quitting.m_onInit = [](CEndingDialog&) { AfxPostQuitMessage(3); };
    CModalScript script(quitting, [] {});
    // The quit code 3 is not the dialog's result: DoModal gives -1 and leaves the quit pending.
    EXPECT_EQ(quitting.DoModal(), -1);
    EXPECT_TRUE(AfxIsQuitPending());
    // Takes the pending quit away, or it would reach the loops of later tests.
    AfxTakeQuit();
}

} // namespace
