/*
 * Creates real windows and controls on Qt widgets and checks that handles, texts, geometry,
 * styles, order and destruction behave as on Windows. Most tests hang their controls on the
 * fixture's parent window, which is created but left hidden; those that need it on screen show it
 * themselves. Small window classes record destruction, count messages or destroy themselves, so
 * that the order of events can be seen from outside. Checks often look at both sides, the CWnd
 * object and the Qt widget behind it.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Static.h"
#include "platform/gui/Wnd.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A top-level window of the program's own, with a border so that its client area is inset.
class WndTest : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running without a parent.
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(WS_EX_CLIENTEDGE, "PellidorTestWindow", "Parent", WS_OVERLAPPEDWINDOW,
                                      CRect(100, 100, 500, 400), nullptr, 0));
    }

    // Outlives the windows local to a test body, which go out of scope before the fixture is
    // destroyed.
    CWnd m_parent;
};

// Records the order in which windows hear of their destruction.
class CLoggingWnd : public CWnd
{
public:
    // The log is held by reference, so it must be declared before the windows that write to it.
    CLoggingWnd(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}

protected:
    void OnDestroy() override
    {
        // The entry is made before the base class runs, so whatever the base call sets off is
        // logged after it.
        m_log.push_back(m_name + ".destroy");
        CWnd::OnDestroy();
    }
    void OnNcDestroy() override
    {
        m_log.push_back(m_name + ".ncdestroy");
        CWnd::OnNcDestroy();
    }
    // Nothing is deleted here, as these objects live on the test's stack.
    void PostNcDestroy() override { m_log.push_back(m_name + ".post"); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(WndTest, ChildrenHaveHandlesIdsAndTheirParent)
{
    CEdit edit;
    CStatic label;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), &m_parent, 101));
    ASSERT_TRUE(label.Create("Name", WS_CHILD | WS_VISIBLE, CRect(10, 40, 110, 60), &m_parent, 102));

    EXPECT_TRUE(IsWindow(edit.m_hWnd));
    EXPECT_NE(edit.m_hWnd, label.m_hWnd);
    EXPECT_EQ(CWnd::FromHandle(edit.m_hWnd), &edit);
    EXPECT_EQ(edit.GetDlgCtrlID(), 101);
    EXPECT_EQ(m_parent.GetDlgItem(101), &edit);
    EXPECT_EQ(m_parent.GetDlgItem(102), &label);
    // An id that no child has gives null.
    EXPECT_EQ(m_parent.GetDlgItem(103), nullptr);
    EXPECT_EQ(edit.GetParent(), &m_parent);
    EXPECT_EQ(m_parent.GetParent(), nullptr);
    EXPECT_EQ(edit.GetClassName(), "EDIT");
    EXPECT_TRUE(m_parent.IsChild(&edit));
    EXPECT_FALSE(edit.IsChild(&m_parent));
    // The way back from the Qt widget leads to the same object as the handle does.
    EXPECT_EQ(CWnd::FromQWidget(edit.GetQWidget()), &edit);
    EXPECT_NE(qobject_cast<QLineEdit*>(edit.GetQWidget()), nullptr);
}

TEST_F(WndTest, ChildWithoutParentIsRefused)
{
    CWnd child;
    EXPECT_FALSE(child.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), nullptr, 1));
    EXPECT_EQ(child.m_hWnd, nullptr);
}

TEST_F(WndTest, Windows1252TextsRoundTripThroughTheWidgets)
{
    // e acute, euro, curly quotes, Y diaeresis and an unassigned code: all reach Qt and come back.
    const CString text("Caf\xE9 \x80 \x93quoted\x94 \x9F \x81");
    struct Case
    {
        const char* className;
        DWORD style;
    };
    const Case cases[] = {
        {"BUTTON", BS_PUSHBUTTON},  {"BUTTON", BS_AUTOCHECKBOX}, {"BUTTON", BS_GROUPBOX},
        {"STATIC", SS_LEFT},        {"EDIT", ES_AUTOHSCROLL},    {"EDIT", ES_MULTILINE},
        {"COMBOBOX", CBS_DROPDOWN}, {"LISTBOX", LBS_NOTIFY},     {"PellidorTestWindow", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.style));
        CWnd wnd;
        ASSERT_TRUE(
            wnd.Create(c.className, "", WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 100, 20), &m_parent, 7));
        wnd.SetWindowText(text);
        CString back;
        wnd.GetWindowText(back);
        EXPECT_EQ(back, text);
        // The length counts Windows-1252 characters, one byte each: 19 here, although the same
        // text in UTF-8 is longer.
        EXPECT_EQ(wnd.GetWindowTextLength(), text.GetLength());
        // Eight bytes hold seven characters and the terminating null, so the copy stops after the
        // space that follows the euro sign and returns 7.
        char buffer[8];
        EXPECT_EQ(wnd.GetWindowText(buffer, sizeof buffer), 7);
        EXPECT_STREQ(buffer, "Caf\xE9 \x80 ");
    }

    // The top-level window's title.
    m_parent.SetWindowText(text);
    EXPECT_EQ(m_parent.GetQWidget()->windowTitle(),
              QString::fromUtf8("Caf\u00E9 \u20AC \u201Cquoted\u201D \u0178 \u0081"));
}

TEST_F(WndTest, MultiLineEditTextsUseCrLf)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 200, 80), &m_parent, 1));
    // Qt holds a line end as a single "\n", so each "\r\n" is converted on the way in and restored
    // on the way out.
    edit.SetWindowText("first\r\nsecond\r\n\x80");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(edit.GetQWidget())->toPlainText(),
              QString::fromUtf8("first\nsecond\n\u20AC"));
    CString back;
    edit.GetWindowText(back);
    EXPECT_EQ(back, "first\r\nsecond\r\n\x80");
}

TEST_F(WndTest, StaticShowsMnemonicsAsWindowsDoesAndKeepsItsText)
{
    // A label laid out as its text shows: "&&" as one ampersand, the marked letter without its "&"; with
    // SS_NOPREFIX every ampersand as it is.
    const auto shownAs = [](const QLabel* label, const char* text) {
        // A QLabel without a buddy shows ampersands literally, so this one can stand for the text
        // as it should appear.
        QLabel plain(text);
        plain.setTextFormat(Qt::PlainText);
        // Font and wrapping are copied because they change the size hint too; the text is then the
        // one thing left to differ.
        plain.setFont(label->font());
        plain.setWordWrap(label->wordWrap());
        // The size hint follows the text as laid out, so an ampersand wrongly shown or dropped
        // would change it.
        return label->sizeHint() == plain.sizeHint();
    };
    CStatic label;
    ASSERT_TRUE(label.Create("&Name && number", WS_CHILD, CRect(0, 0, 100, 20), &m_parent));
    const auto* shown = qobject_cast<QLabel*>(label.GetQWidget());
    EXPECT_TRUE(shownAs(shown, "Name & number"));
    CString back;
    label.GetWindowText(back);
    EXPECT_EQ(back, "&Name && number");

    CStatic plain;
    ASSERT_TRUE(plain.Create("A&B", WS_CHILD | SS_NOPREFIX, CRect(0, 0, 100, 20), &m_parent));
    EXPECT_TRUE(shownAs(qobject_cast<QLabel*>(plain.GetQWidget()), "A&B"));

    // The marked letter is underlined: the label looks different from one without the mark.
    CStatic unmarked;
    ASSERT_TRUE(unmarked.Create("Name && number", WS_CHILD, CRect(0, 0, 100, 20), &m_parent));
    // Both labels have the same size and show the same words, so a difference in the pixels comes
    // from the underline.
    EXPECT_NE(label.GetQWidget()->grab().toImage(), unmarked.GetQWidget()->grab().toImage());
}

TEST_F(WndTest, DestroyGoesParentFirstThenChildrenAndLetsGoOfHandles)
{
    std::vector<std::string> log;
    CLoggingWnd parent(log, "parent");
    CLoggingWnd child(log, "child");
    ASSERT_TRUE(parent.CreateEx(0, "PellidorTestWindow", "", WS_POPUP, CRect(0, 0, 50, 50), &m_parent, 0));
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &parent, 5));
    // The handles are copied now because m_hWnd is null once the windows are destroyed.
    const HWND parentHandle = parent.m_hWnd;
    const HWND childHandle = child.m_hWnd;

    EXPECT_TRUE(parent.DestroyWindow());
    // The parent hears OnDestroy while its child still exists. The child then goes through all
    // three steps before the parent gets OnNcDestroy, so a parent can still use its children in
    // OnDestroy but not afterwards.
    const std::vector<std::string> expected = {"parent.destroy", "child.destroy",    "child.ncdestroy",
                                               "child.post",     "parent.ncdestroy", "parent.post"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(parent.m_hWnd, nullptr);
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(parentHandle));
    EXPECT_FALSE(IsWindow(childHandle));
    EXPECT_EQ(CWnd::FromHandle(childHandle), nullptr);
    // A message to a handle that is gone is not delivered and gives 0.
    EXPECT_EQ(SendMessage(childHandle, WM_USER), 0);
    // A second call finds no window and reports failure.
    EXPECT_FALSE(parent.DestroyWindow());

    // A new window never gets a handle that was used before.
    CWnd again;
    ASSERT_TRUE(again.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 5));
    EXPECT_NE(again.m_hWnd, childHandle);
    EXPECT_NE(again.m_hWnd, parentHandle);
}

TEST_F(WndTest, OwnedWindowGoesWithItsOwner)
{
    // Held by pointer so that the owner can be deleted while the popup object is still in scope.
    auto owner = std::make_unique<CWnd>();
    CWnd popup;
    ASSERT_TRUE(owner->CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 0));
    ASSERT_TRUE(popup.CreateEx(0, "PellidorTestWindow", "", WS_POPUP, CRect(0, 0, 20, 20), owner.get(), 0));
    EXPECT_EQ(popup.GetOwner(), owner.get());
    EXPECT_EQ(popup.GetWindow(GW_OWNER), owner.get());
    // For a popup GetParent gives the owner, although the popup is not its child.
    EXPECT_EQ(popup.GetParent(), owner.get());
    owner.reset();
    EXPECT_EQ(popup.m_hWnd, nullptr);
}

TEST_F(WndTest, ZOrderFollowsCreationUntilSetWindowPosChangesIt)
{
    CWnd a, b, c;
    for (CWnd* w : {&a, &b, &c})
        ASSERT_TRUE(w->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_parent, 1));
    // Walks the siblings from the topmost down. A child created earlier lies above a later one.
    const auto order = [this] {
        std::vector<CWnd*> windows;
        for (CWnd* w = m_parent.GetWindow(GW_CHILD); w; w = w->GetWindow(GW_HWNDNEXT))
            windows.push_back(w);
        return windows;
    };
    EXPECT_EQ(order(), (std::vector<CWnd*>{&a, &b, &c}));
    EXPECT_EQ(c.GetWindow(GW_HWNDPREV), &b);
    EXPECT_EQ(a.GetWindow(GW_HWNDPREV), nullptr);
    EXPECT_EQ(b.GetWindow(GW_HWNDFIRST), &a);
    EXPECT_EQ(b.GetWindow(GW_HWNDLAST), &c);

    // The two flags make the zeros for position and size count for nothing, so the call changes
    // the order alone.
    c.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<CWnd*>{&c, &a, &b}));
    // The window given is the one to go directly behind: c leaves the top and lands between a and
    // b.
    c.SetWindowPos(&a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<CWnd*>{&a, &c, &b}));
    a.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<CWnd*>{&c, &b, &a}));

    b.DestroyWindow();
    // A destroyed window drops out of the chain and its neighbours close up.
    EXPECT_EQ(order(), (std::vector<CWnd*>{&c, &a}));
}

TEST_F(WndTest, GeometryIsInTheParentsClientCoordinates)
{
    m_parent.ShowWindow(SW_SHOW);
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 20, 40, 60), &m_parent, 1));

    CRect rect;
    child.GetWindowRect(rect);
    m_parent.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(10, 20, 40, 60));
    child.GetClientRect(rect);
    EXPECT_EQ(rect, CRect(0, 0, 30, 40));

    // MoveWindow takes a width and a height where CRect takes right and bottom edges: 5 + 70 = 75
    // and 6 + 80 = 86.
    child.MoveWindow(5, 6, 70, 80);
    child.GetWindowRect(rect);
    m_parent.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(5, 6, 75, 86));

    // SWP_NOSIZE keeps the 70 x 80 size, so the far corner becomes 71, 82; SWP_NOZORDER makes the
    // null window before the position count for nothing.
    child.SetWindowPos(nullptr, 1, 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    child.GetWindowRect(rect);
    m_parent.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(1, 2, 71, 82));

    // The parent's border lies outside its client area.
    CRect client;
    CRect window;
    m_parent.GetClientRect(client);
    m_parent.GetWindowRect(window);
    EXPECT_LT(client.Width(), window.Width());
    CPoint origin(0, 0);
    m_parent.ClientToScreen(&origin);
    EXPECT_GT(origin.x, window.left);
    // The two conversions undo each other, whatever the width of the border.
    m_parent.ScreenToClient(&origin);
    EXPECT_EQ(origin, CPoint(0, 0));
}

TEST_F(WndTest, StyleShowsVisibilityAndEnabledStateAsTheyAre)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_TABSTOP, CRect(0, 0, 50, 20), &m_parent, 1));
    EXPECT_FALSE(edit.GetStyle() & WS_VISIBLE);
    // ShowWindow returns whether the window was visible before, not whether the call worked.
    EXPECT_FALSE(edit.ShowWindow(SW_SHOW));
    EXPECT_TRUE(edit.GetStyle() & WS_VISIBLE);
    // Visible itself, but its parent is not shown yet.
    EXPECT_FALSE(edit.IsWindowVisible());
    m_parent.ShowWindow(SW_SHOW);
    EXPECT_TRUE(edit.IsWindowVisible());

    // EnableWindow returns whether the window was disabled before: FALSE here, TRUE when it is
    // enabled again below.
    EXPECT_FALSE(edit.EnableWindow(FALSE));
    EXPECT_FALSE(edit.IsWindowEnabled());
    EXPECT_TRUE(edit.GetStyle() & WS_DISABLED);
    EXPECT_TRUE(edit.EnableWindow(TRUE));

    // ModifyStyle returns whether a bit changed, so adding the same style again gives FALSE. The
    // change also has to reach the Qt widget.
    EXPECT_TRUE(edit.ModifyStyle(0, ES_READONLY));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(edit.GetQWidget())->isReadOnly());
    EXPECT_FALSE(edit.ModifyStyle(0, ES_READONLY));
    EXPECT_TRUE(edit.ModifyStyle(WS_VISIBLE, 0));
    EXPECT_TRUE(edit.GetQWidget()->isHidden());
    // The bits not named in these calls stay as they were created.
    EXPECT_TRUE(edit.GetStyle() & WS_TABSTOP);
}

TEST_F(WndTest, DlgItemIntAcceptsOnlyNumbersOfItsType)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 50, 20), &m_parent, 9));
    struct Case
    {
        const char* text;
        BOOL isSigned;
        BOOL ok;
        UINT value;
    };
    // Spaces around a number are accepted, trailing letters and an empty text are not. The limits
    // are tried on both sides: 4294967295 is the largest unsigned value and 4294967296 fails;
    // signed, 2147483648 is one too many while -2147483648 still fits and comes back as
    // 0x80000000. A refused text gives 0.
    const Case cases[] = {
        {" 42 ", TRUE, TRUE, 42},
        {"-7", TRUE, TRUE, UINT(-7)},
        {"-7", FALSE, FALSE, 0},
        {"12x", TRUE, FALSE, 0},
        {"", TRUE, FALSE, 0},
        {"4294967295", FALSE, TRUE, 4294967295u},
        {"4294967296", FALSE, FALSE, 0},
        {"2147483648", TRUE, FALSE, 0},
        {"-2147483648", TRUE, TRUE, 0x80000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_parent.SetDlgItemText(9, c.text);
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails the test.
        BOOL ok = !c.ok;
        EXPECT_EQ(m_parent.GetDlgItemInt(9, &ok, c.isSigned), c.value);
        EXPECT_EQ(ok, c.ok);
    }
    // The same bits are written twice: read as signed they are -5, as unsigned 4294967296 - 5 =
    // 4294967291.
    m_parent.SetDlgItemInt(9, UINT(-5), TRUE);
    CString text;
    m_parent.GetDlgItemText(9, text);
    EXPECT_EQ(text, "-5");
    m_parent.SetDlgItemInt(9, UINT(-5), FALSE);
    m_parent.GetDlgItemText(9, text);
    EXPECT_EQ(text, "4294967291");

    // There is no control 99. The flag starts as TRUE to prove that the failure is written to it.
    BOOL ok = TRUE;
    EXPECT_EQ(m_parent.GetDlgItemInt(99, &ok), 0u);
    EXPECT_FALSE(ok);
}

TEST_F(WndTest, RadioButtonHelpersCheckOneOfARange)
{
    CButton buttons[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            buttons[i].Create("", WS_CHILD | BS_AUTORADIOBUTTON, CRect(0, 0, 10, 10), &m_parent, 20 + i));
    // The first two numbers bound the group and the third is the button to check.
    m_parent.CheckRadioButton(20, 22, 21);
    EXPECT_EQ(m_parent.IsDlgButtonChecked(20), 0u);
    EXPECT_EQ(m_parent.IsDlgButtonChecked(21), 1u);
    EXPECT_EQ(m_parent.GetCheckedRadioButton(20, 22), 21);
    m_parent.CheckDlgButton(21, 0);
    // With no button of the range checked the answer is 0, not an id.
    EXPECT_EQ(m_parent.GetCheckedRadioButton(20, 22), 0);
}

// A button class of the program's own that takes over a control made by the framework.
class CCountingButton : public CButton
{
public:
    // Counts the WM_USER + 1 messages that reach this object, which shows who receives the
    // window's messages.
    int m_texts = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 1) ++m_texts;
        // The message is passed on even when counted, so the control goes on working as a button.
        return CButton::WindowProc(message, wParam, lParam);
    }
};

TEST_F(WndTest, SubclassDlgItemHandsTheWindowToTheProgramsObject)
{
    // A control whose object the framework made (as a dialog template's would be).
    CButton maker;
    ASSERT_TRUE(maker.Create("OK", WS_CHILD, CRect(0, 0, 40, 20), &m_parent, 1));
    // The object lets go of the window without destroying it, and the handle stays valid.
    const HWND handle = maker.UnsubclassWindow();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(maker.m_hWnd, nullptr);
    // Looking the handle up yields an object of the framework's own, of the class that fits the
    // control and not a bare CWnd.
    CWnd* framework = CWnd::FromHandle(handle);
    ASSERT_NE(framework, nullptr);
    EXPECT_TRUE(framework->IsKindOf(RUNTIME_CLASS(CButton)));

    CCountingButton mine;
    // The control is found by its id in the parent. The window and its handle stay; the object
    // behind them is replaced, so lookups by handle and by id now give this one.
    ASSERT_TRUE(mine.SubclassDlgItem(1, &m_parent));
    EXPECT_EQ(mine.m_hWnd, handle);
    EXPECT_EQ(CWnd::FromHandle(handle), &mine);
    EXPECT_EQ(m_parent.GetDlgItem(1), &mine);
    SendMessage(handle, WM_USER + 1);
    EXPECT_EQ(mine.m_texts, 1);
    // The object already has a window and cannot take another.
    EXPECT_FALSE(mine.SubclassDlgItem(1, &m_parent));
    CString text;
    mine.GetWindowText(text);
    // The text set through the first object has survived both changes of object.
    EXPECT_EQ(text, "OK");
}

// A window that goes away when its button is clicked: the click is still being delivered then.
class CClosingWnd : public CWnd
{
public:
    // Runs inside the button's mouse release, so the button and its parent lose their handles
    // before that event returns.
    void OnDone() { DestroyWindow(); }
    DECLARE_MESSAGE_MAP()
};

// The click of button 1 goes to its parent, whose map leads to OnDone.
BEGIN_MESSAGE_MAP(CClosingWnd, CWnd)
ON_BN_CLICKED(1, &CClosingWnd::OnDone)
END_MESSAGE_MAP()

TEST_F(WndTest, WindowCanBeDestroyedFromItsOwnControlsNotification)
{
    CClosingWnd wnd;
    CButton button;
    ASSERT_TRUE(
        wnd.CreateEx(0, "PellidorTestWindow", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), &m_parent, 0));
    ASSERT_TRUE(button.Create("Done", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &wnd, 1));
    // A QPointer turns null when its widget is deleted, so the end of the widget can be checked
    // without touching freed memory.
    QPointer<QWidget> widget = button.GetQWidget();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Press and release both fall inside the 40 x 20 button, which makes a click; the notification
    // goes out during the release.
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
    // The handles are gone as soon as the event returns, ahead of the widgets.
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(button.m_hWnd, nullptr);
    // The widgets go once Qt is done with the event.
    PumpPending();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(WndTest, DestroyingTheObjectDestroysItsWindow)
{
    HWND handle = nullptr;
    {
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 50, 20), &m_parent, 3));
        // Copied out because the object ends with this block, while the check needs the handle
        // afterwards.
        handle = edit.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(handle));
    // The parent has forgotten the child too, so its id no longer leads to a dead object.
    EXPECT_EQ(m_parent.GetDlgItem(3), nullptr);
}

} // namespace
