// The window that shows a record through a form: when it lays out again, what its form name and text
// switches do, and the guard against a layout starting inside another.

#include "forms/render/gui/windows/FormSelectorWnd.h"

#include "platform/gui/Wnd.h"
#include "store/registers/Register.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Replaces the window's layout with one that counts its runs and notes the scroll totals each run
// found. It still sets a scroll range, the register's stamp and the name flag, so the base class
// is left with the state of a finished layout.
class CCountingFormWnd : public CFormSelectorWnd
{
public:
    int m_layouts = 0;
    std::vector<CSize> m_totalsSeen;
    // Works once: a width above zero makes the next layout resize the window from within.
    CSize m_resizeDuringLayout;

    BOOL Open()
    {
        return CreateEx(0, RegisterFormWindowClass(), "Form", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150),
                        nullptr, 0);
    }

protected:
    void OnDraw(CDC*) override {}
    void Layout() override
    {
        ++m_layouts;
        m_totalsSeen.emplace_back(m_cxTotal, m_cyTotal);
        if (m_resizeDuringLayout.cx > 0) {
            const CSize size = m_resizeDuringLayout;
            // Cleared before the resize, so a nested layout would be counted once instead of
            // resizing again without end.
            m_resizeDuringLayout = CSize();
            SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        }
        SetScrollSizes(800, 600);
        m_stamp = GetRegisterStamp(m_register);
        m_nameChanged = 0;
    }
};

} // namespace

TEST(FormSelectorWnd, TheSameRecordLaysOutOnceUntilALayoutIsAskedFor)
{
    CRegister reg;
    CCountingFormWnd wnd;
    ASSERT_TRUE(wnd.Open());
    // Creating the window may lay out by itself, so the counts below are relative to this one.
    const int afterCreate = wnd.m_layouts;
    wnd.SetRecord(&reg, 4);
    wnd.SetRecord(&reg, 4);
    EXPECT_EQ(wnd.m_layouts, afterCreate + 1);
    // The Layout above leaves this flag alone, so the test resets it by hand before the next
    // record.
    wnd.m_layoutNeeded = 1;
    wnd.SetRecord(&reg, 4);
    EXPECT_EQ(wnd.m_layouts, afterCreate + 2);
    wnd.m_layoutNeeded = 0;
    wnd.SetRecord(&reg, 5);
    EXPECT_EQ(wnd.m_layouts, afterCreate + 3);

    // No record empties the scroll range before the layout runs.
    EXPECT_EQ(wnd.m_totalsSeen.back(), CSize(800, 600));
    // Index of the first layout still to come. Reading that entry and not the last one matters
    // because a further layout would find 800 by 600 again.
    const size_t seen = wnd.m_totalsSeen.size();
    wnd.SetRecord(&reg, CFormSelectorWnd::kNoRecord);
    ASSERT_GT(wnd.m_totalsSeen.size(), seen);
    EXPECT_EQ(wnd.m_totalsSeen[seen], CSize(0, 0));
    wnd.DestroyWindow();
}

TEST(FormSelectorWnd, FormNameAndTextSwitchWhatIsShown)
{
    CCountingFormWnd wnd;
    // The steps run in order on one window, each judged against the name left by the one before.
    // An empty or null name clears the held name without counting as a change.
    const struct
    {
        LPCTSTR name;
        int changed;
        LPCTSTR held;
    } steps[] = {
        {"Pedigree", 1, "Pedigree"},
        {"Pedigree", 0, "Pedigree"},
        {"Show Card", 1, "Show Card"},
        {"", 0, ""},
        {nullptr, 0, ""},
    };
    for (const auto& step : steps) {
        wnd.SetFormName(step.name, FALSE);
        EXPECT_EQ(wnd.m_nameChanged, step.changed) << (step.name ? step.name : "null");
        EXPECT_EQ(wnd.m_formName, step.held);
        EXPECT_EQ(wnd.m_byName, 1);
    }
    wnd.SetFormName("Pedigree", FALSE);
    // Text turns m_byName off but keeps the name, so giving the same name again turns it back on
    // with no change reported.
    wnd.SetFormText("b,Boxes", FALSE);
    EXPECT_EQ(wnd.m_byName, 0);
    EXPECT_EQ(wnd.m_formName, "Pedigree");
    EXPECT_EQ(wnd.m_formText, "b,Boxes");
    wnd.SetFormName("Pedigree", FALSE);
    EXPECT_EQ(wnd.m_byName, 1);
    EXPECT_EQ(wnd.m_nameChanged, 0);

    // Before the window exists nothing is laid out.
    EXPECT_EQ(wnd.Refresh(), 0);
    wnd.SetFormName("Litter", TRUE);
    EXPECT_EQ(wnd.m_layouts, 0);
}

TEST(FormSelectorWnd, AResizeDuringALayoutStartsNoSecondOne)
{
    CCountingFormWnd wnd;
    ASSERT_TRUE(wnd.Open());
    const int before = wnd.m_layouts;
    // Differs from the 300 by 200 asked for below, so the window really changes size while the
    // layout is running.
    wnd.m_resizeDuringLayout = CSize(260, 180);
    wnd.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(wnd.m_layouts, before + 1);
    wnd.m_frozen = 1;
    wnd.SetWindowPos(nullptr, 0, 0, 320, 220, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(wnd.m_layouts, before + 1);
    wnd.DestroyWindow();
}
