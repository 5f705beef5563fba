// The clipboard and drag-and-drop helper: when drags start, the effects a drop gets from the keys,
// a control never taking its own drag, and cut deleting only what reached the clipboard.

#include "ui/dialogs/DragDropSupport.h"

#include "platform/gui/Messages.h"
#include "platform/gui/Static.h"
#include "tests/support/GuiTestSupport.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A control's data: one text, which a deletion empties.
class CTextSupport : public CDragDropSupport
{
public:
    BOOL HasData() override { return !m_text.IsEmpty(); }
    BOOL FillDataSource(COleDataSource* pDataSource) override
    {
        // A failed fill lets the cut test make the copy step go wrong on demand, without touching
        // the clipboard code.
        if (m_bFillFails) return FALSE;
        // The size counts the terminating zero as well, so "Satin" is cached as 6 bytes, not 5.
        pDataSource->CacheData(CF_TEXT, LPCTSTR(m_text), size_t(m_text.GetLength()) + 1);
        return TRUE;
    }
    BOOL CanTakeData(COleDataObject* pDataObject) override
    {
        // A null object passes, because it stands for a deletion and there is no format to look
        // for.
        return !pDataObject || pDataObject->IsDataAvailable(CF_TEXT);
    }
    BOOL TakeData(COleDataObject* pDataObject) override
    {
        std::string bytes;
        // With a null object the read is skipped and bytes stays empty, so the text below becomes
        // empty. That is how a deletion reaches this control. With an object that has no text, the
        // old text stays as it was.
        if (pDataObject && !pDataObject->GetData(CF_TEXT, bytes)) return FALSE;
        // c_str() stops at the first zero, so the terminator that was cached with the text is
        // dropped again: the 4 bytes of "Rex" come back as 3 letters.
        m_text = bytes.c_str();
        ++m_nTaken;
        return TRUE;
    }
    BOOL BeginDrag(CWnd* pWnd) override
    {
        // Counted before the base class runs, so a drag counts as begun even when it ends with no
        // effect.
        ++m_nDragsBegun;
        return CDragDropSupport::BeginDrag(pWnd);
    }

    CString m_text = "Satin";
    BOOL m_bFillFails = FALSE;
    int m_nTaken = 0;
    int m_nDragsBegun = 0;
};

class DragDropSupportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the child window needs its parent, and the support is registered with
        // a window that exists. A failed ASSERT in SetUp keeps the test body from running on
        // half-made windows.
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorDragDropTest", "", WS_OVERLAPPED, CRect(0, 0, 100, 50),
                                      nullptr, 0));
        ASSERT_TRUE(m_window.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &m_parent, 7));
        ASSERT_TRUE(m_support.Register(&m_window));
        // Three letters and the terminating zero make 4 bytes, the same layout that FillDataSource
        // writes.
        m_source.CacheData(CF_TEXT, "Rex", 4);
        m_data.Attach(m_source);
    }
    void TearDown() override
    {
        // The runner is static and outlives a test. One that captures a test's locals by reference
        // would be left pointing at dead variables.
        COleDataSource::SetDragRunner(nullptr);
        m_parent.DestroyWindow();
    }

    CWnd m_parent;
    CStatic m_window;
    CTextSupport m_support;
    COleDataSource m_source;
    COleDataObject m_data;
};

TEST_F(DragDropSupportTest, DragStartsOnlyBeyondTenPixels)
{
    // The runner takes the place of the real drag loop and ends at once without an effect, so the
    // text is kept through all the cases.
    COleDataSource::SetDragRunner([](COleDataSource&, DWORD) { return DROPEFFECT_NONE; });
    // No pending drag has been started yet, so the distance does not matter here, even with the
    // button flag set.
    EXPECT_FALSE(m_support.TryBeginDrag(&m_window, MK_LBUTTON, 50, 50)); // no button down
    // The two distances are added: (4, -6) makes 10 and starts nothing, while (-6, 5) makes 11 and
    // starts a drag, although its straight-line length is under 8.
    for (const auto& [x, y, starts] : {std::tuple{10, 0, false}, std::tuple{4, -6, false},
                                       std::tuple{11, 0, true}, std::tuple{-6, 5, true}}) {
        // Each case arms the drag anew at (20, 20), so that its result does not depend on what the
        // case before it left behind.
        m_support.BeginPendingDrag(20, 20);
        const int before = m_support.m_nDragsBegun;
        m_support.TryBeginDrag(&m_window, MK_LBUTTON, 20 + x, 20 + y);
        EXPECT_EQ(starts, m_support.m_nDragsBegun > before) << x << "," << y;
    }
}

TEST_F(DragDropSupportTest, KeysChooseTheDropEffect)
{
    struct Case
    {
        DWORD keys;
        DROPEFFECT effect;
    };
    for (const Case& c :
         {Case{0, DROPEFFECT_MOVE}, Case{MK_LBUTTON, DROPEFFECT_MOVE}, Case{MK_CONTROL, DROPEFFECT_COPY},
          Case{MK_SHIFT, DROPEFFECT_MOVE}, Case{MK_SHIFT | MK_CONTROL, DROPEFFECT_NONE}}) {
        // Entering and moving over must give the same effect for the same keys. The leave that
        // follows ends the round, so the next keys start with a fresh entry.
        EXPECT_EQ(c.effect, m_support.OnDragEnter(&m_window, &m_data, c.keys, CPoint(3, 3))) << c.keys;
        EXPECT_EQ(c.effect, m_support.OnDragOver(&m_window, &m_data, c.keys, CPoint(4, 4))) << c.keys;
        m_support.OnDragLeave(&m_window);
    }
    // The drop goes through TakeData, which replaces "Satin" with the "Rex" that the fixture put
    // into its source.
    EXPECT_EQ(DROPEFFECT_COPY,
              m_support.OnDrop(&m_window, &m_data, DROPEFFECT_COPY, DROPEFFECT_COPY, CPoint()));
    EXPECT_STREQ("Rex", m_support.m_text);

    // Data it cannot take is refused on entering.
    COleDataObject empty;
    // With no source attached there is no CF_TEXT, so CanTakeData says no. No keys are held, which
    // would otherwise have meant a move.
    EXPECT_EQ(DROPEFFECT_NONE, m_support.OnDragEnter(&m_window, &empty, 0, CPoint(3, 3)));
}

TEST_F(DragDropSupportTest, AMoveDeletesAtTheSourceAndACopyDoesNot)
{
    DROPEFFECT result = DROPEFFECT_COPY;
    // 99 is none of the drop effects, so finding DROPEFFECT_NONE later proves that the runner was
    // called and asked.
    DROPEFFECT ownDrop = 99;
    // The runner holds result by reference, so the second drag below gets a move from this same
    // function once result is changed.
    COleDataSource::SetDragRunner([&](COleDataSource& source, DWORD effects) {
        EXPECT_EQ(DROPEFFECT_COPY | DROPEFFECT_MOVE, effects);
        // The control's own drag passes over it: it refuses.
        COleDataObject data;
        // This data does contain text and would pass CanTakeData, so the refusal can come only
        // from the drag being the control's own.
        data.Attach(source);
        ownDrop = m_support.OnDragEnter(&m_window, &data, 0, CPoint(2, 2));
        return result;
    });
    // Set by hand as if the button were down; a finished drag must leave it cleared.
    m_support.m_bMouseDown = TRUE;
    EXPECT_TRUE(m_support.BeginDrag(&m_window));
    EXPECT_EQ(DROPEFFECT_NONE, ownDrop);
    EXPECT_FALSE(m_support.m_bMouseDown);
    EXPECT_STREQ("Satin", m_support.m_text);
    EXPECT_TRUE(m_support.IsEnabled()); // restored after the drag

    // After a move the text belongs to the target, so the source has to delete its own. The copy
    // above left it alone.
    result = DROPEFFECT_MOVE;
    m_support.BeginDrag(&m_window);
    EXPECT_STREQ("", m_support.m_text);
}

TEST_F(DragDropSupportTest, DisabledControlsOfferCopyOnlyAndTakeNothing)
{
    // The window is disabled before UpdateEnabled is called with it, so that the support sees the
    // new state.
    m_window.EnableWindow(FALSE);
    m_support.UpdateEnabled(&m_window);
    EXPECT_EQ(DROPEFFECT_COPY, m_support.GetSourceEffects());
    EXPECT_EQ(DROPEFFECT_NONE, m_support.OnDragEnter(&m_window, &m_data, 0, CPoint()));
    // "Satin" is still there and copying is allowed, so cut and clear are refused because of the
    // disabled state and not for lack of data.
    EXPECT_FALSE(m_support.CanCut());
    EXPECT_FALSE(m_support.CanClear());
    EXPECT_TRUE(m_support.CanCopy());
    EXPECT_FALSE(m_support.CanPaste());
}

TEST_F(DragDropSupportTest, CutDeletesOnlyAfterACopyThatWorked)
{
    m_support.m_bFillFails = TRUE;
    // The copy step fails, so the deletion must not follow: otherwise the text would be lost in
    // both places.
    EXPECT_FALSE(m_support.Cut());
    EXPECT_STREQ("Satin", m_support.m_text);

    m_support.m_bFillFails = FALSE;
    EXPECT_TRUE(m_support.Cut());
    EXPECT_STREQ("", m_support.m_text);
    // Read through Qt instead of the helper, so that the helper's own reading cannot hide a
    // mistake in its writing.
    EXPECT_EQ(QString("Satin"), QApplication::clipboard()->text());

    // The control is empty now, so the text that returns can only have come from the clipboard.
    EXPECT_TRUE(m_support.CanPaste());
    EXPECT_TRUE(m_support.Paste());
    EXPECT_STREQ("Satin", m_support.m_text);
}

} // namespace
