/*
 * Builds dialogs from templates made in memory and checks them from two sides: through the CWnd
 * interface (ids, styles, rectangles, texts) and through the Qt widgets behind it. The early tests
 * cover loading, dialog units, text substitution and the closing up of button rows; the later ones
 * cover the frame and the keyboard. Keyboard tests need a dialog that is shown and active with a
 * known focus, because keys go to the focused widget. The loaded-text substituter and the
 * application object reach beyond a single dialog, so tests that use them limit how long they are
 * in force.
 */
#include "DialogTestSupport.h"

#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DialogItem.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Edit.h"
#include "platform/gui/IdleLoop.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Static.h"
#include "platform/gui/WinApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>

namespace {

// Values count up from 1001. AnimalTemplate has no controls for IDC_NOTES, IDC_NOTE and
// IDC_GROUPED; tests that need them add or define their own.
enum : int
{
    IDC_NAME = 1001,
    IDC_BREED,
    IDC_SOW,
    IDC_BOAR,
    IDC_SHOWN,
    IDC_NOTES,
    IDC_OTHER,
    IDC_LABEL,
    IDC_NOTE,
    IDC_GROUPED,
};

// Positions and sizes are in dialog units. The order of the items matters as much as their styles:
// it gives the z-order and the Tab order, and WS_GROUP on Sow and then on Shown bounds the radio
// group to Sow and Boar. Adding or moving an item changes the id lists that several tests expect.
CDialogTemplate AnimalTemplate()
{
    return MakeTemplate(
        "Animal Details", 250, 120,
        {
            {0x82, "&Name:", IDC_LABEL, 7, 9, 48, 8, WS_GROUP},
            {0x81, "", IDC_NAME, 58, 7, 128, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {0x85, "", IDC_BREED, 58, 25, 128, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {0x80, "Sow", IDC_SOW, 15, 45, 90, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {0x80, "Boar", IDC_BOAR, 15, 58, 90, 10, BS_AUTORADIOBUTTON},
            {0x80, "Shown", IDC_SHOWN, 15, 75, 90, 10, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
            {0x80, "Other", IDC_OTHER, 193, 58, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {0x80, "OK", int(IDOK), 193, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {0x80, "Cancel", int(IDCANCEL), 193, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        });
}

// A modeless dialog that records its buttons.
class CRecordingDialog : public CDialog
{
public:
    std::vector<std::string> m_log;

protected:
    // Neither override calls the base class, so the dialog stays open after OK or Cancel and the
    // log can be read while its window still exists.
    void OnOK() override { m_log.push_back("OK"); }
    void OnCancel() override { m_log.push_back("Cancel"); }
    void OnOther() { m_log.push_back("Other"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingDialog, CDialog)
ON_BN_CLICKED(IDC_OTHER, &CRecordingDialog::OnOther)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test
{
};

// What two dialogs must agree on, child by child. The defaulted comparison covers each member, so
// a field added here is compared as well.
struct ChildInfo
{
    CString className;
    int id;
    DWORD style;
    DWORD exStyle;
    CRect rect;
    CString text;
    bool operator==(const ChildInfo&) const = default;
};

std::vector<ChildInfo> Children(CWnd& dialog)
{
    std::vector<ChildInfo> children;
    // Walks the children from the top of the z-order down, so the position in the result is itself
    // part of what gets compared.
    for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        ChildInfo info{child->GetClassName(),
                       child->GetDlgCtrlID(),
                       child->GetStyle(),
                       child->GetExStyle(),
                       CRect(),
                       CString()};
        child->GetWindowRect(&info.rect);
        // GetWindowRect gives screen coordinates. Making them relative to the dialog lets two
        // dialogs compare equal even when they stand at different places on the screen.
        dialog.ScreenToClient(&info.rect);
        child->GetWindowText(info.text);
        children.push_back(info);
    }
    return children;
}

TEST_F(DialogTest, ClassicAndExtendedTemplatesMakeTheSameDialog)
{
    // The same template is stored twice, in the classic format under 100 and in the extended one
    // under 101, so any difference between the dialogs comes from how the format is read.
    CTemplateModule module;
    module.Add(100, AnimalTemplate(), FALSE);
    module.Add(101, AnimalTemplate(), TRUE);
    CDialog classic(100u);
    CDialog extended(101u);
    classic.SetTemplateModule(module.Handle());
    extended.SetTemplateModule(module.Handle());
    ASSERT_TRUE(classic.Create(100u));
    ASSERT_TRUE(extended.Create(101u));

    const std::vector<ChildInfo> fromClassic = Children(classic);
    // Checks the count as well, since two empty lists would also compare equal.
    EXPECT_EQ(fromClassic.size(), AnimalTemplate().m_items.size());
    EXPECT_TRUE(fromClassic == Children(extended));
    // Template order is the z-order.
    std::vector<int> ids;
    for (const ChildInfo& child : fromClassic)
        ids.push_back(child.id);
    EXPECT_EQ(ids, (std::vector<int>{IDC_LABEL, IDC_NAME, IDC_BREED, IDC_SOW, IDC_BOAR, IDC_SHOWN, IDC_OTHER,
                                     int(IDOK), int(IDCANCEL)}));
    CRect a, b;
    classic.GetClientRect(&a);
    extended.GetClientRect(&b);
    EXPECT_EQ(a, b);
    CString caption;
    extended.GetWindowText(caption);
    EXPECT_EQ(caption, "Animal Details");
    EXPECT_EQ(classic.GetClassName(), "#32770");
}

TEST_F(DialogTest, ClassOrdinalsMakeTheirControls)
{
    // One control and what it should become. The class name is compared as spelt: an ordinal gives
    // upper case such as "EDIT", while a class given by name keeps the template's own spelling,
    // "Edit".
    struct Case
    {
        ControlDef item;
        const char* className;
        const CRuntimeClass* objectClass;
        bool clientEdge;
        std::function<bool(QWidget*)> isWidget;
    };
    const Case cases[] = {
        {{0x80, "Push", 10, 0, 0, 50, 14, BS_PUSHBUTTON},
         "BUTTON",
         RUNTIME_CLASS(CButton),
         false,
         [](QWidget* w) { return qobject_cast<QPushButton*>(w) != nullptr; }},
        {{0x81, "", 10, 0, 0, 50, 14, ES_AUTOHSCROLL},
         "EDIT",
         RUNTIME_CLASS(CEdit),
         true,
         [](QWidget* w) { return qobject_cast<QLineEdit*>(w) != nullptr; }},
        {{0x82, "Label", 10, 0, 0, 50, 8, SS_LEFT},
         "STATIC",
         RUNTIME_CLASS(CStatic),
         false,
         [](QWidget* w) { return qobject_cast<QLabel*>(w) != nullptr; }},
        {{0x83, "", 10, 0, 0, 50, 40, LBS_NOTIFY},
         "LISTBOX",
         RUNTIME_CLASS(CListBox),
         false,
         [](QWidget* w) { return qobject_cast<QListWidget*>(w) != nullptr; }},
        {{0x84, "", 10, 0, 0, 50, 10, SBS_HORZ},
         "SCROLLBAR",
         RUNTIME_CLASS(CScrollBar),
         false,
         [](QWidget* w) { return qobject_cast<QScrollBar*>(w) != nullptr; }},
        {{0x85, "", 10, 0, 0, 50, 60, CBS_DROPDOWNLIST},
         "COMBOBOX",
         RUNTIME_CLASS(CComboBox),
         false,
         [](QWidget* w) { return qobject_cast<QComboBox*>(w) != nullptr; }},
        // Only an edit given by ordinal gets the edge; one given by name is as its template says.
        {{-1, "", 10, 0, 0, 50, 14, ES_AUTOHSCROLL, "Edit"},
         "Edit",
         RUNTIME_CLASS(CEdit),
         false,
         [](QWidget* w) { return qobject_cast<QLineEdit*>(w) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Each case gets a dialog of its own, so id 10 can be used again without finding the
        // control of an earlier case.
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Ordinals", 100, 80, {c.item})));
        CWnd* control = dialog.GetDlgItem(10);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetClassName(), c.className);
        EXPECT_TRUE(control->IsKindOf(c.objectClass));
        EXPECT_EQ((control->GetExStyle() & WS_EX_CLIENTEDGE) != 0, c.clientEdge);
        EXPECT_TRUE(c.isWidget(control->GetQWidget()));
    }
}

TEST_F(DialogTest, ControlThatCannotBeMadeFailsTheDialogUnlessAllowed)
{
    // No control is made for class ordinal 0x86. It comes before the valid button, so the tolerant
    // dialog also shows that loading goes on with the items after the one that failed.
    const ControlDef unknown{0x86, "", 10, 0, 0, 50, 14, 0};
    const ControlDef button{0x80, "OK", int(IDOK), 0, 20, 50, 14, BS_PUSHBUTTON};
    CDialog failing;
    EXPECT_FALSE(failing.CreateIndirect(MakeTemplate("Bad", 100, 80, {unknown, button})));
    // A failed creation leaves no half-built dialog behind: the window handle is null again.
    EXPECT_EQ(failing.m_hWnd, nullptr);

    CDialog tolerant;
    ASSERT_TRUE(tolerant.CreateIndirect(
        MakeTemplate("Bad", 100, 80, {unknown, button}, kPopupStyle | DS_NOFAILCREATE)));
    // With DS_NOFAILCREATE the unknown item is merely left out: nothing answers to id 10, but OK
    // exists.
    EXPECT_EQ(tolerant.GetDlgItem(10), nullptr);
    EXPECT_NE(tolerant.GetDlgItem(int(IDOK)), nullptr);

    // Bytes that are no template, and a template cut short, make nothing.
    const std::vector<BYTE> bytes = AnimalTemplate().Write(TRUE);
    CDialog truncated;
    EXPECT_FALSE(truncated.CreateIndirect(bytes.data(), DWORD(bytes.size() - 3)));
    CDialog missing(999u);
    // A template that cannot be found makes DoModal return -1, which differs from any button's
    // result.
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(DialogTest, DialogUnitsFollowTheDialogFont)
{
    CDialog small;
    ASSERT_TRUE(small.CreateIndirect(AnimalTemplate()));
    const CSize units = small.GetBaseUnits();
    // "MS Sans Serif" 8 at 96 dpi stands in at 11 pixels: about 6 x 13 as on Windows.
    EXPECT_GE(units.cx, 5);
    EXPECT_LE(units.cx, 7);
    EXPECT_GE(units.cy, 11);
    EXPECT_LE(units.cy, 15);
    // The units must come from the font the dialog really uses, and WM_GETFONT must lead back to
    // the same CFont object, or text and layout would be measured differently.
    EXPECT_EQ(units, GetFontBaseUnits(small.GetFont()->GetQFont()));
    EXPECT_EQ(CFont::FromHandle(reinterpret_cast<HFONT>(small.SendMessage(WM_GETFONT))), small.GetFont());

    CRect client;
    small.GetClientRect(&client);
    // Four horizontal units make one base width and eight vertical units one base height. With
    // base units of 6 x 13 the client area is 250 * 6 / 4 = 375 by 120 * 13 / 8 = 195 pixels.
    EXPECT_EQ(client.Width(), MulDiv(250, units.cx, 4));
    EXPECT_EQ(client.Height(), MulDiv(120, units.cy, 8));
    CRect edit;
    small.GetDlgItem(IDC_NAME)->GetWindowRect(&edit);
    small.ScreenToClient(&edit);
    // The right and bottom edges are converted as sums, 58 + 128 and 7 + 14, not as a converted
    // position plus a converted size, so rounding happens once per edge. At a height of 13 the box
    // runs from 11 to 34.
    EXPECT_EQ(edit, CRect(MulDiv(58, units.cx, 4), MulDiv(7, units.cy, 8), MulDiv(58 + 128, units.cx, 4),
                          MulDiv(7 + 14, units.cy, 8)));
    // A drop-down combo box is only as high as its selection field, not its open list.
    CRect combo;
    small.GetDlgItem(IDC_BREED)->GetWindowRect(&combo);
    // The template's 80 units describe the open list; with a base height of 13 they would be 130
    // pixels.
    EXPECT_LT(combo.Height(), MulDiv(80, units.cy, 8));

    // Odd values bring out the rounding of MulDiv, which goes to the nearest whole number. At 6 x
    // 13 the left edge 1.5 becomes 2, the top 4.875 becomes 5, the right 10.5 becomes 11 and the
    // bottom 17.875 becomes 18.
    CRect rect(1, 3, 7, 11);
    small.MapDialogRect(&rect);
    EXPECT_EQ(rect, CRect(MulDiv(1, units.cx, 4), MulDiv(3, units.cy, 8), MulDiv(7, units.cx, 4),
                          MulDiv(11, units.cy, 8)));

    CDialog large;
    ASSERT_TRUE(large.CreateIndirect(MakeTemplate("Large", 100, 50, {}, kPopupStyle, 16)));
    EXPECT_GT(large.GetBaseUnits().cx, units.cx);
    EXPECT_GT(large.GetBaseUnits().cy, units.cy);
}

TEST_F(DialogTest, TermsInCaptionAndChildTextsAreSubstitutedButExchangedTextsAreNot)
{
    class CTermsDialog : public CDialog
    {
    public:
        CString m_strNote = "Keep ~Animal~";

    protected:
        // This text reaches the control by data exchange and not from the template, so its
        // "~Animal~" has to survive, while the same term in a template text is replaced.
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NOTE, m_strNote); }
    };
    // The substituter is shared by all dialogs, so the earlier one is kept to be put back.
    const LoadedTextSubstituter previous = GetLoadedTextSubstituter();
    SetLoadedTextSubstituter([](const CString& text) {
        CString result = text;
        result.Replace("~Animals~", "Cavies");
        result.Replace("~Animal~", "Cavy");
        return result;
    });
    CTermsDialog dialog;
    const BOOL created =
        dialog.CreateIndirect(MakeTemplate("Find ~Animal~", 200, 80,
                                           {
                                               {0x80, "~Animals~", IDC_GROUPED, 7, 7, 100, 40, BS_GROUPBOX},
                                               {0x82, "~Animal~ &name:", IDC_LABEL, 12, 18, 60, 8, SS_LEFT},
                                               {0x81, "~Animal~", IDC_NAME, 80, 16, 60, 14, ES_AUTOHSCROLL},
                                               {0x81, "", IDC_NOTE, 80, 34, 60, 14, ES_AUTOHSCROLL},
                                               {0x80, "Plain", int(IDOK), 140, 60, 50, 14, BS_DEFPUSHBUTTON},
                                           }));
    // Put back before the assertion below, because a failed ASSERT leaves the test at once and
    // would let the replacement act on later tests.
    SetLoadedTextSubstituter(previous);
    ASSERT_TRUE(created);

    CString text;
    dialog.GetWindowText(text);
    EXPECT_EQ(text, "Find Cavy");
    dialog.GetDlgItemText(IDC_GROUPED, text);
    EXPECT_EQ(text, "Cavies");
    dialog.GetDlgItemText(IDC_LABEL, text);
    // Substitution touches the term alone; the & that marks the mnemonic stays in the text.
    EXPECT_EQ(text, "Cavy &name:");
    dialog.GetDlgItemText(IDC_NAME, text);
    EXPECT_EQ(text, "Cavy");
    dialog.GetDlgItemText(IDC_NOTE, text);
    EXPECT_EQ(text, "Keep ~Animal~");
    dialog.GetDlgItemText(int(IDOK), text);
    EXPECT_EQ(text, "Plain");
}

// An application that handles ID_HELP, which enables help.
class CHelpApp : public CWinApp
{
public:
    // The handler may be empty: its entry in the message map is what enables help.
    void OnHelp() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelpApp, CWinApp)
ON_COMMAND(ID_HELP, &CHelpApp::OnHelp)
END_MESSAGE_MAP()

TEST_F(DialogTest, HelpButtonShowsOnlyWhenHelpIsEnabled)
{
    const std::vector<ControlDef> items = {
        {0x80, "&Help", int(ID_HELP), 7, 7, 50, 14, BS_PUSHBUTTON | WS_TABSTOP}};
    {
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("No help", 100, 40, items)));
        // Looks at the style bit and not at IsWindowVisible, which is also false while the parent
        // is hidden and so could not tell a hidden button from an unshown dialog.
        EXPECT_FALSE(dialog.GetDlgItem(int(ID_HELP))->GetStyle() & WS_VISIBLE);
    }
    // Made after the first dialog has gone, since constructing the application is enough to turn
    // help on for the rest of the test.
    CHelpApp app;
    ASSERT_TRUE(AfxHelpEnabled());
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Help", 100, 40, items)));
    EXPECT_TRUE(dialog.GetDlgItem(int(ID_HELP))->GetStyle() & WS_VISIBLE);
}

// The rectangle of a control in the dialog's client coordinates.
CRect ItemRect(CDialog& dialog, int id)
{
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

TEST_F(DialogTest, ButtonsBesideAHiddenHelpButtonCloseUp)
{
    enum : int
    {
        IDC_EXTRA = 1101
    };
    const DWORD push = BS_PUSHBUTTON | WS_TABSTOP;
    // OK, Cancel and Help in a row at the right edge (OK and Cancel move right), in a centred row (they
    // close in from both sides) and in a column from the top (Cancel below Help moves up). An edit level
    // with the buttons is no button and stays.
    const std::vector<ControlDef> right = {{0x81, "", IDC_EXTRA, 7, 44, 30, 14, WS_BORDER},
                                           {0x80, "OK", int(IDOK), 47, 44, 50, 14, push},
                                           {0x80, "Cancel", int(IDCANCEL), 102, 44, 50, 14, push},
                                           {0x80, "&Help", int(ID_HELP), 157, 44, 50, 14, push}};
    const std::vector<ControlDef> centred = {{0x80, "OK", int(IDOK), 20, 44, 50, 14, push},
                                             {0x80, "&Help", int(ID_HELP), 75, 44, 50, 14, push},
                                             {0x80, "Cancel", int(IDCANCEL), 130, 44, 50, 14, push}};
    const std::vector<ControlDef> column = {{0x80, "OK", int(IDOK), 163, 7, 50, 14, push},
                                            {0x80, "&Help", int(ID_HELP), 163, 24, 50, 14, push},
                                            {0x80, "Cancel", int(IDCANCEL), 163, 41, 50, 14, push}};
    // Where a control of the template lies, in pixels of the dialog.
    const auto designed = [](CDialog& dialog, const std::vector<ControlDef>& items, int id) {
        // The search result is used unchecked, so id has to be one of the items.
        const ControlDef& def =
            *std::find_if(items.begin(), items.end(), [id](auto& d) { return d.id == id; });
        CRect rect(def.x, def.y, def.x + def.cx, def.y + def.cy);
        // Uses the font of the given dialog, so the dialog must be created before its designed
        // positions can be worked out.
        dialog.MapDialogRect(&rect);
        return rect;
    };
    {
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Right", 214, 65, right)));
        EXPECT_FALSE(dialog.GetDlgItem(int(ID_HELP))->GetStyle() & WS_VISIBLE);
        // In dialog units OK spans 47 to 97, Cancel 102 to 152 and Help 157 to 207. Without Help
        // both move right by 55: Cancel ends at 207 and OK at 152, with the gap of 5 between them
        // kept.
        const CRect help = designed(dialog, right, int(ID_HELP));
        const CRect ok = ItemRect(dialog, IDOK);
        const CRect cancel = ItemRect(dialog, IDCANCEL);
        EXPECT_EQ(cancel.right, help.right);
        EXPECT_EQ(cancel.left - ok.right,
                  designed(dialog, right, IDCANCEL).left - designed(dialog, right, IDOK).right);
        EXPECT_EQ(ok.Size(), designed(dialog, right, IDOK).Size());
        EXPECT_EQ(ok.top, help.top);
        EXPECT_EQ(ItemRect(dialog, IDC_EXTRA), designed(dialog, right, IDC_EXTRA));
    }
    {
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Centred", 200, 65, centred)));
        CRect client;
        dialog.GetClientRect(&client);
        const CRect ok = ItemRect(dialog, IDOK);
        const CRect cancel = ItemRect(dialog, IDCANCEL);
        // The row was designed with margins of 20 on both sides. Two buttons of 50 and a gap of 5
        // take 105 of the 200 units, which leaves about 47.5 on each side. Halving and converting
        // to pixels can round, hence the tolerance of one pixel.
        EXPECT_LE(std::abs(ok.left - (client.right - cancel.right)), 1);
        const int gap = designed(dialog, centred, int(ID_HELP)).left - designed(dialog, centred, IDOK).right;
        EXPECT_LE(std::abs(cancel.left - ok.right - gap), 1);
    }
    {
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Column", 220, 100, column)));
        // The column is anchored at its top: OK stays at 7 and Cancel goes up from 41 to 24, the
        // place designed for Help.
        EXPECT_EQ(ItemRect(dialog, IDOK), designed(dialog, column, IDOK));
        EXPECT_EQ(ItemRect(dialog, IDCANCEL), designed(dialog, column, int(ID_HELP)));
    }
    // With help on, Help stays and nothing moves.
    CHelpApp app;
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Right", 214, 65, right)));
    EXPECT_TRUE(dialog.GetDlgItem(int(ID_HELP))->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(ItemRect(dialog, IDOK), designed(dialog, right, IDOK));
}

// A dialog that destroys one button, hides one and moves one as it sets itself up, as dialogs do with
// buttons they cannot serve or lay out themselves.
class CTrimmingDialog : public CDialog
{
public:
    // An id of zero matches no control in the templates used with this class, so the step it
    // belongs to is skipped.
    int m_nDestroyId = 0;
    int m_nHideId = 0;
    int m_nMoveId = 0;

protected:
    BOOL OnInitDialog() override
    {
        // The base class goes first, and the buttons are changed afterwards, still within set-up.
        // The rows must therefore be closed up by what the buttons are like once this method has
        // returned.
        const BOOL result = CDialog::OnInitDialog();
        if (CWnd* gone = GetDlgItem(m_nDestroyId)) gone->DestroyWindow();
        if (CWnd* hidden = GetDlgItem(m_nHideId)) hidden->ShowWindow(SW_HIDE);
        if (CWnd* moved = GetDlgItem(m_nMoveId)) {
            CRect rect = ItemRect(*this, m_nMoveId);
            // Two pixels are enough to count as a move by the dialog itself.
            rect.OffsetRect(0, 2);
            moved->MoveWindow(&rect);
        }
        return result;
    }
};

TEST_F(DialogTest, ButtonsBesideOnesGoneAtSetUpCloseUpWithinTheirGroup)
{
    enum : int
    {
        IDC_PRINT = 1101,
        IDC_COPY,
        IDC_ALTERNATIVE
    };
    const DWORD push = BS_PUSHBUTTON | WS_TABSTOP;
    // Print and Copy at the left, Help and OK at the right: a wide gap parts the two groups, so Copy
    // takes Print's place and OK keeps its own, whatever the row's margins. A hidden button that shared
    // OK's place was its alternative and leaves no hole.
    const std::vector<ControlDef> row = {{0x80, "&Print", IDC_PRINT, 7, 138, 50, 14, push},
                                         {0x80, "&Copy", IDC_COPY, 61, 138, 50, 14, push},
                                         {0x80, "&Help", int(ID_HELP), 209, 138, 50, 14, push},
                                         {0x80, "OK", int(IDOK), 263, 138, 50, 14, push},
                                         {0x80, "&Yes", IDC_ALTERNATIVE, 263, 138, 50, 14, push}};
    // Gaps inside a group are 4 units, while 98 units lie between Copy, ending at 111, and Help,
    // starting at 209. No application enables help here, so Help is hidden too, but OK already
    // stands at the right end of its group and has nowhere to go.
    CTrimmingDialog dialog;
    dialog.m_nDestroyId = IDC_PRINT;
    dialog.m_nHideId = IDC_ALTERNATIVE;
    ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Groups", 320, 159, row)));
    // Print's designed place in dialog units, 7 + 50 wide and 138 + 14 high, which Copy must now
    // fill exactly.
    CRect print(7, 138, 57, 152);
    CRect ok(263, 138, 313, 152);
    dialog.MapDialogRect(&print);
    dialog.MapDialogRect(&ok);
    EXPECT_EQ(ItemRect(dialog, IDC_COPY), print);
    EXPECT_EQ(ItemRect(dialog, IDOK), ok);
    dialog.DestroyWindow();

    // A row in which the dialog moved a button itself is its own layout: nothing else moves.
    CTrimmingDialog laidOut;
    laidOut.m_nDestroyId = IDC_PRINT;
    laidOut.m_nMoveId = IDOK;
    ASSERT_TRUE(laidOut.CreateIndirect(MakeTemplate("Own layout", 320, 159, row)));
    // Copy's own designed place. Print is gone here as well, but OK was moved by the dialog, so
    // the gap at the left stays open.
    CRect copy(61, 138, 111, 152);
    laidOut.MapDialogRect(&copy);
    EXPECT_EQ(ItemRect(laidOut, IDC_COPY), copy);
}

// --- The frame ---

TEST_F(DialogTest, SizingAndCaptionButtonsFollowTheTemplateStyle)
{
    const struct
    {
        DWORD style;
        bool resizable;
        bool minimise;
        bool maximise;
    } cases[] = {
        {kPopupStyle, false, false, false},
        {kPopupStyle | WS_THICKFRAME, true, false, false},
        {kPopupStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false, true, true},
        {kPopupStyle | WS_THICKFRAME | WS_MAXIMIZEBOX, true, false, true},
    };
    for (const auto& c : cases) {
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Frame", 100, 40, {}, c.style)));
        const QWidget* widget = dialog.GetQWidget();
        const Qt::WindowFlags flags = widget->windowFlags();
        // A dialog is fixed when its smallest and largest sizes are both its current size. The
        // third row shows that minimise and maximise buttons alone do not make it resizable.
        EXPECT_EQ(widget->minimumSize() == widget->maximumSize(), !c.resizable) << c.style;
        EXPECT_EQ(widget->maximumSize() == widget->size(), !c.resizable) << c.style;
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise) << c.style;
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise) << c.style;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << c.style;
        // No size grip appears, not even in the rows with a sizing frame.
        EXPECT_TRUE(widget->findChildren<QSizeGrip*>().isEmpty()) << c.style;
    }

    // The program still sizes a fixed dialog, which stays fixed at its new size; a sizing frame added
    // later lets the user size it.
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Frame", 100, 40, {})));
    // The widget's size limits have to move along with the new size: limits left at the old size
    // would refuse 300 x 200.
    dialog.MoveWindow(10, 10, 300, 200);
    const QWidget* widget = dialog.GetQWidget();
    EXPECT_EQ(widget->size(), QSize(300, 200));
    EXPECT_EQ(widget->minimumSize(), QSize(300, 200));
    EXPECT_EQ(widget->maximumSize(), QSize(300, 200));
    // Adding the frame loosens the limits but must leave the current size alone.
    dialog.ModifyStyle(0, WS_THICKFRAME);
    EXPECT_NE(widget->minimumSize(), widget->maximumSize());
    EXPECT_EQ(widget->size(), QSize(300, 200));
}

// --- The keyboard ---

// A fresh dialog of AnimalTemplate, shown and active, with the focus on `focusId`.
std::unique_ptr<CRecordingDialog> ShownAnimalDialog(int focusId, std::vector<ControlDef> extra = {})
{
    CDialogTemplate t = AnimalTemplate();
    // Passing the extra controls through MakeTemplate turns them into template items; its empty
    // caption and zero size are dropped. They go after the existing items, so the Tab order among
    // those stays the same.
    for (CDialogTemplateItem item : MakeTemplate("", 0, 0, std::move(extra)).m_items)
        t.m_items.push_back(item);
    auto dialog = std::make_unique<CRecordingDialog>();
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(dialog->CreateIndirect(t));
    ShowActive(*dialog);
    dialog->GotoDlgCtrl(dialog->GetDlgItem(focusId));
    return dialog;
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscCancels)
{
    // A case sets the focus, optionally changes the dialog through prepare, and presses one key.
    // An empty expected list means the key must press no button: with OK disabled, for example,
    // Enter does not fall through to another one.
    struct Case
    {
        const char* name;
        int focusId;
        std::function<void(CDialog&)> prepare;
        Qt::Key key;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Enter in an edit box", IDC_NAME, nullptr, Qt::Key_Return, {"OK"}},
        {"Esc", IDC_NAME, nullptr, Qt::Key_Escape, {"Cancel"}},
        {"Enter on a push button presses it", IDC_OTHER, nullptr, Qt::Key_Return, {"Other"}},
        {"Enter with another default button",
         IDC_NAME,
         [](CDialog& d) { d.SetDefID(IDC_OTHER); },
         Qt::Key_Return,
         {"Other"}},
        {"Enter with the default button disabled",
         IDC_NAME,
         [](CDialog& d) { d.GetDlgItem(int(IDOK))->EnableWindow(FALSE); },
         Qt::Key_Return,
         {}},
        {"Esc with Cancel disabled",
         IDC_NAME,
         [](CDialog& d) { d.GetDlgItem(int(IDCANCEL))->EnableWindow(FALSE); },
         Qt::Key_Escape,
         {}},
        {"Enter in a multi-line edit box without ES_WANTRETURN", IDC_NOTES, nullptr, Qt::Key_Return, {"OK"}},
        {"Enter in a multi-line edit box with ES_WANTRETURN", IDC_NOTE, nullptr, Qt::Key_Return, {}},
        {"Esc in a multi-line edit box", IDC_NOTES, nullptr, Qt::Key_Escape, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both multi-line boxes are in the dialog for each case, so the cases differ in focus and
        // preparation alone. They differ from each other in ES_WANTRETURN, which decides whether
        // Enter stays in the box or presses the default button.
        auto dialog = ShownAnimalDialog(
            c.focusId, {{0x81, "", IDC_NOTES, 7, 90, 100, 24, ES_MULTILINE | WS_TABSTOP},
                        {0x81, "", IDC_NOTE, 110, 90, 80, 24, ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP}});
        if (c.prepare) c.prepare(*dialog);
        // Without this check a focus that went elsewhere could make a case with an empty log pass
        // for the wrong reason.
        ASSERT_EQ(FocusId(), c.focusId);
        PressKey(c.key);
        EXPECT_EQ(dialog->m_log, c.expected);
    }
}

TEST_F(DialogTest, DefaultButtonFollowsSetDefID)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(AnimalTemplate()));
    // The result packs two values: the button's id in the low word and DC_HASDEFID in the high
    // word.
    EXPECT_EQ(dialog.GetDefID(), MAKELONG(IDOK, DC_HASDEFID));
    dialog.SetDefID(IDC_OTHER);
    EXPECT_EQ(dialog.GetDefID(), MAKELONG(IDC_OTHER, DC_HASDEFID));
    // The mask leaves just the button type. Changing the default must alter both buttons, or two
    // of them would be drawn as default.
    EXPECT_EQ(dialog.GetDlgItem(IDC_OTHER)->GetStyle() & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(dialog.GetDlgItem(int(IDOK))->GetStyle() & BS_TYPEMASK, BS_PUSHBUTTON);
    // Closing the window is Cancel.
    CRecordingDialog recording;
    ASSERT_TRUE(recording.CreateIndirect(AnimalTemplate()));
    recording.SendMessage(WM_CLOSE);
    EXPECT_EQ(recording.m_log, std::vector<std::string>{"Cancel"});
    // The window survives because OnCancel of this class only writes to the log.
    EXPECT_TRUE(::IsWindow(recording.m_hWnd));
}

TEST_F(DialogTest, TabGoesThroughTabStopsAndArrowsWithinAGroup)
{
    auto dialog = ShownAnimalDialog(IDC_NAME);
    std::vector<int> visited;
    // Seven presses for seven stops, so the last one returns to the start. Boar is absent from the
    // list: the radio group is entered through Sow, which has WS_TABSTOP, as long as no button in
    // it is checked.
    for (int i = 0; i < 7; ++i) {
        PressKey(Qt::Key_Tab);
        visited.push_back(FocusId());
    }
    // The label is no tab stop; the last tab stop wraps round to the first.
    EXPECT_EQ(visited, (std::vector<int>{IDC_BREED, IDC_SOW, IDC_SHOWN, IDC_OTHER, int(IDOK), int(IDCANCEL),
                                         IDC_NAME}));
    // Going back from the first stop wraps round to the last one.
    dialog->PrevDlgCtrl();
    EXPECT_EQ(FocusId(), int(IDCANCEL));

    // The arrow keys move within the radio group, round its end, and choose the button they reach.
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_SOW));
    PressKey(Qt::Key_Down);
    EXPECT_EQ(FocusId(), IDC_BOAR);
    EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_BOAR), 1u);
    EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_SOW), 0u);
    // Shown comes next in the template but starts a new group with WS_GROUP, so the arrow goes
    // back to Sow instead.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(FocusId(), IDC_SOW);
    EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_SOW), 1u);

    // Tab into the group lands on its checked button; a disabled control is passed over.
    dialog->CheckRadioButton(IDC_SOW, IDC_BOAR, IDC_BOAR);
    // With Breed disabled, Tab from Name goes straight on to the radio group. Boar gets the focus
    // although its template style has no WS_TABSTOP, because it is the checked button.
    dialog->GetDlgItem(IDC_BREED)->EnableWindow(FALSE);
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_NAME));
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusId(), IDC_BOAR);
}

TEST_F(DialogTest, AltWithALabelsMnemonicGoesToTheNextTabStopAfterIt)
{
    enum : int
    {
        // Numbered from 1201 to keep clear of the ids shared by the whole file, which this
        // template uses as well.
        IDC_BREED_LABEL = 1201,
        IDC_PLAIN,
    };
    const CDialogTemplate t =
        MakeTemplate("Mnemonics", 200, 120,
                     {
                         {0x82, "&Name:", IDC_LABEL, 7, 9, 48, 8, WS_GROUP},
                         {0x81, "", IDC_NAME, 58, 7, 100, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
                         {0x82, "Colour && &breed:", IDC_BREED_LABEL, 7, 27, 48, 8, 0},
                         {0x85, "", IDC_BREED, 58, 25, 100, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
                         {0x80, "&Sex", IDC_GROUPED, 7, 42, 100, 40, BS_GROUPBOX},
                         {0x80, "Sow", IDC_SOW, 14, 54, 80, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
                         {0x80, "Boar", IDC_BOAR, 14, 66, 80, 10, BS_AUTORADIOBUTTON},
                         {0x82, "&Plain", IDC_PLAIN, 7, 90, 48, 8, SS_NOPREFIX},
                         {0x80, "OK", int(IDOK), 143, 100, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
                     });
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t));
    ShowActive(dialog);
    // Checks the second radio button, so that reaching it by the group box's mnemonic cannot be
    // mistaken for simply landing on the first control after the box.
    dialog.CheckRadioButton(IDC_SOW, IDC_BOAR, IDC_BOAR);
    const auto pressAlt = [&](Qt::Key key) {
        // Each press starts from OK, so an earlier result cannot leak into the next. It also makes
        // a letter without a mnemonic visible: the focus just stays on OK.
        dialog.GotoDlgCtrl(dialog.GetDlgItem(IDOK));
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        return FocusId();
    };
    // A group box's mnemonic reaches the checked radio button of the group it frames; "&&" is no mnemonic;
    // a label with SS_NOPREFIX has none.
    EXPECT_EQ(pressAlt(Qt::Key_N), IDC_NAME);
    // The text holds "&&" before "&b"; the pair is skipped and the later single & still marks B.
    EXPECT_EQ(pressAlt(Qt::Key_B), IDC_BREED);
    EXPECT_EQ(pressAlt(Qt::Key_S), IDC_BOAR);
    EXPECT_EQ(pressAlt(Qt::Key_P), int(IDOK));
    // A control that takes no focus is passed over.
    dialog.GetDlgItem(IDC_NAME)->EnableWindow(FALSE);
    // The search goes on past the disabled box and the next label, which takes no focus, and ends
    // at the combo box.
    EXPECT_EQ(pressAlt(Qt::Key_N), IDC_BREED);
    // A mnemonic changed with the text counts at once.
    dialog.SetDlgItemText(IDC_LABEL, "&Id:");
    dialog.GetDlgItem(IDC_NAME)->EnableWindow(TRUE);
    EXPECT_EQ(pressAlt(Qt::Key_I), IDC_NAME);
    // The old letter must be forgotten along with the old text, so N now finds nothing and the
    // focus stays on OK.
    EXPECT_EQ(pressAlt(Qt::Key_N), int(IDOK));
}

} // namespace
