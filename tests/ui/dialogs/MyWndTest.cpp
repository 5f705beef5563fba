/*
 * Checks the lists of popups that are destroyed when certain windows open: entering, removing, and
 * what opening a CMyWnd does to them. A popup is entered through its CPopupRegistration, and
 * InEveryList asks the filters of four lists, which give null for a listed window and otherwise
 * the window itself. The lists are shared by the whole program, so the tests compare counts with
 * one taken at their start. Warnings are caught by a trace sink.
 */
#include "ui/dialogs/MyWnd.h"

#include "platform/base/Trace.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyMessageBoxDlg.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Collects what goes to the trace channel while it lives.
class CTraceCollector
{
public:
    CTraceCollector()
    {
        // The sink holds this object's address, so the destructor must put the previous sink back.
        m_previous = SetTraceSink([this](LPCTSTR text) { m_text += text; });
    }
    ~CTraceCollector() { SetTraceSink(m_previous); }
    std::string m_text;

private:
    std::function<void(LPCTSTR)> m_previous;
};

// A popup with a registration of its own, as the progress windows have.
class CRegisteredPopup : public CWnd
{
public:
    CPopupRegistration m_popup;
    CRegisteredPopup()
    {
        m_popup.m_pWnd = this;
        CreateEx(0, "PellidorTestPopup", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr);
    }
    // Without this the lists would keep the address of a dead object.
    ~CRegisteredPopup() override { m_popup.Unregister(); }
};

bool InEveryList(CWnd* wnd)
{
    return !CMyDialog::FilterParent(wnd) && !CMyPropertySheet::FilterParent(wnd) &&
           !CMyMessageBoxDlg::FilterParent(wnd) && !CMyWnd::FilterParentOnMyWnd(wnd);
}

} // namespace

TEST(PopupRegistration, RegisterAndUnregisterTwiceCountOnce)
{
    CRegisteredPopup popup;
    const int before = CMyWnd::PopupsOnMyWnd().GetCount();
    popup.m_popup.Register();
    popup.m_popup.Register();
    EXPECT_TRUE(InEveryList(&popup));
    EXPECT_EQ(CMyWnd::PopupsOnMyWnd().GetCount(), before + 1);
    EXPECT_EQ(FilterPopupParent(&popup), nullptr);

    CTraceCollector trace;
    popup.m_popup.Unregister();
    popup.m_popup.Unregister();
    EXPECT_EQ(CMyWnd::PopupsOnMyWnd().GetCount(), before);
    EXPECT_EQ(CMyDialog::FilterParent(&popup), &popup);
    EXPECT_EQ(CMyWnd::FilterParentOnMyWnd(&popup), &popup);
    EXPECT_EQ(trace.m_text, "");
}

TEST(MyWnd, RemovingAnAbsentWindowOnlyWarns)
{
    CWnd stranger;
    const int before = CMyWnd::PopupsOnMyWnd().GetCount();
    CTraceCollector trace;
    CMyWnd::RemoveWndToDestroyOnMyWnd(&stranger);
    EXPECT_EQ(trace.m_text, "Warning: CMyWnd::RemoveWndToDestroyOnMyWnd() called for window not in list\n");
    EXPECT_EQ(CMyWnd::PopupsOnMyWnd().GetCount(), before);
}

TEST(MyWnd, OpeningOneDestroysTheRegisteredPopupsAndSkipsGoneOnes)
{
    CRegisteredPopup popup, gone;
    popup.m_popup.Register();
    gone.m_popup.Register();
    // The object stays listed with a null handle, which the opening window has to skip.
    gone.DestroyWindow();
    {
        // Constructing the object is enough to destroy the popups; no window is created for it
        // here.
        CMyWnd wnd;
        EXPECT_EQ(popup.m_hWnd, nullptr);
    }
    // The objects stay registered until their owners end them.
    EXPECT_TRUE(InEveryList(&popup));
}
