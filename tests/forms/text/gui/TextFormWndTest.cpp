// The text form view's display window and commands: the page it lays out, its lines, the clipboard,
// and the names the commands do not know.

#include "forms/text/gui/TextFormWnd.h"

#include "forms/text/TextFormOutput.h"
#include "forms/text/gui/TextFormCommands.h"
#include "persist/ClipboardText.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/ReferencePrinter.h"
#include "platform/gui/WndClassRegistry.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FormType.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Lays text forms out for the records of a small register and checks the lines, title and size
// that come back, and what the window copies, saves, paints and tells its parent. A layout test
// stores a form in the register's list under a name, gives the window that name, the register and
// a record number, and calls LayOut; the results are read after that call. The printer context
// stands in for a screen, so most layouts need no created window. The mouse and painting tests
// create real windows under a parent, and the last tests call the free functions for page colour
// and printing.
class TextFormWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_register.Attach(m_table, TestRegisterSchema());
        FillTestRegister(m_register, 3);
    }

    // A text form of the register under the name.
    void AddForm(LPCTSTR name, LPCTSTR title, LPCTSTR body, int lineLength)
    {
        // The form goes into the list as its encoded text, so LayOut has to decode it again; a
        // window given the name gets nothing of this local object.
        CTextForm form;
        form.m_options.m_strTitle = title;
        form.m_options.m_nMaxLineLength = lineLength;
        form.m_strText = body;
        m_register.GetFormListType(kFormKindText).SetItem(name, form.ToText(), 43);
    }

    CMessageRecorder m_messages;
    // The register is attached to this table, so the table is declared before it: members are
    // destroyed in reverse order, and the table outlives the register.
    CRegisterTable m_table;
    CRegister m_register;
    CReferencePrinterDC m_dc{EReferencePaper::A4};
};

TEST_F(TextFormWnd, AShortFormStillShowsAPageOf80ColumnsAnd30Lines)
{
    AddForm("Card", "Card of <Name>", "<Name>", 80);
    CTextFormWnd window;
    window.SetFormName("Card");
    window.SetRecord(&m_register, 1);
    ASSERT_TRUE(window.LayOut(m_dc));
    EXPECT_STREQ(window.GetShownTitle(), "Card of R1");
    CStringArray expected;
    // The expected lines come from the same builder with the placeholder already replaced,
    // "<Name>" of record 1 being "R1". The test therefore compares the number of lines with the
    // builder's and spells out just the first one.
    BuildTextFormLines(expected, "R1", 80, TRUE, "");
    ASSERT_EQ(window.GetLines().GetSize(), expected.GetSize());
    EXPECT_STREQ(window.GetLines()[0], "R1");

    TEXTMETRIC metrics{};
    m_dc.SelectStockObject(SYSTEM_FONT);
    CFont font;
    // A negative height asks for the height of the characters, not of the whole cell. The line
    // height therefore has to be read from the metrics, as tmHeight, and can't be taken as 83.
    font.CreateFont(-83, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Times New Roman");
    CFont* old = m_dc.SelectObject(&font);
    m_dc.GetTextMetrics(&metrics);
    // The old font goes back before the local one is destroyed, because the context belongs to the
    // fixture and must not keep a deleted font selected.
    m_dc.SelectObject(old);
    EXPECT_GE(window.GetLaidOutSize().cx, 80 * metrics.tmAveCharWidth);
    EXPECT_GE(window.GetLaidOutSize().cy, 30 * metrics.tmHeight);
}

TEST_F(TextFormWnd, WithoutWrappingThePageGrowsToTheLongestLine)
{
    CString longLine;
    for (int i = 0; i < 60; ++i)
        longLine += "word ";
    longLine.TrimRight();
    AddForm("Wide", "", longLine, 0);
    AddForm("Narrow", "", longLine, 80);
    CTextFormWnd wide, narrow;
    wide.SetFormName("Wide");
    narrow.SetFormName("Narrow");
    wide.SetRecord(&m_register, 0);
    narrow.SetRecord(&m_register, 0);
    ASSERT_TRUE(wide.LayOut(m_dc));
    ASSERT_TRUE(narrow.LayOut(m_dc));
    EXPECT_STREQ(wide.GetLines()[0], longLine);
    EXPECT_GT(wide.GetLaidOutSize().cx, narrow.GetLaidOutSize().cx);
}

TEST_F(TextFormWnd, NothingIsLaidOutForAnUnknownOrUnreadableFormOrNoRecord)
{
    m_register.GetFormListType(kFormKindText).SetItem("Broken", "a4,1,6", 43);
    AddForm("Card", "", "<Name>", 80);
    const struct
    {
        const char* name;
        // "Card" is a form that can be read, so in its case the missing record alone must make
        // LayOut fail. The three others have record 0, which exists, and fail for their form.
        int record;
    } cases[] = {{"Unknown", 0}, {"Broken", 0}, {"", 0}, {"Card", CRegister::kNoRecord}};
    for (const auto& c : cases) {
        CTextFormWnd window;
        window.SetFormName(c.name);
        window.SetRecord(&m_register, c.record);
        EXPECT_FALSE(window.LayOut(m_dc)) << c.name;
        EXPECT_FALSE(window.IsLaidOut()) << c.name;
    }
    CTextFormWnd direct;
    CTextForm form;
    form.m_strText = "Given directly";
    // Text handed over directly needs no name and no entry in the register's list, yet it still
    // needs a record before it lays out.
    direct.SetFormText(form.ToText());
    direct.SetRecord(&m_register, 2);
    ASSERT_TRUE(direct.LayOut(m_dc));
    EXPECT_STREQ(direct.GetLines()[0], "Given directly");
}

TEST_F(TextFormWnd, CopyPutsTheLinesWithoutTheTitleJoinedWithCrLf)
{
    AddForm("Card", "Title", "One\r\nTwo", 80);
    CTextFormWnd window;
    window.SetFormName("Card");
    window.SetRecord(&m_register, 0);
    ASSERT_TRUE(window.LayOut(m_dc));
    window.CopyToClipboard(nullptr);
    CString copied;
    ASSERT_TRUE(GetClipboardText(copied));
    CString expected;
    // The break goes before each line but the first, so the copied text does not end with one,
    // unlike a saved file.
    for (INT_PTR i = 0; i < window.GetLines().GetSize(); ++i)
        expected += (i ? "\r\n" : "") + window.GetLines()[i];
    EXPECT_STREQ(copied, expected);
    // "One", CR LF and "Two" make 3 + 2 + 3 = 8 characters. Checking them literally proves that
    // the title is not in front, which the comparison with the window's own lines could not show
    // if they held it.
    EXPECT_EQ(copied.Left(8), "One\r\nTwo");
}

TEST_F(TextFormWnd, AsAWindowItLaysOutWhenItPaints)
{
    AddForm("Card", "Card of <Name>", "Name:_<Name>\r\n\r\n\r\nCount:_<Cnt>", 40);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Text form", WS_POPUP | WS_VISIBLE, 0, 0, 520, 360,
                                nullptr, nullptr));
    CTextFormWnd window;
    ASSERT_TRUE(window.CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(0), "textform",
                                WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 520, 360), &parent, 40185));
    window.SetFormName("Card");
    window.SetRecord(&m_register, 2);
    // The first paint lays out and asks for another, which draws the page.
    window.GetQWidget()->grab();
    EXPECT_TRUE(window.IsLaidOut());
    // A pixel value carries alpha in its top byte, so the check below masks it away and compares
    // red, green and blue alone.
    const QImage picture = window.GetQWidget()->grab().toImage();
    // The page is white, and the face colour shows beside and below it only.
    EXPECT_EQ(picture.pixel(40, 60) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_STREQ(window.GetShownTitle(), "Card of R2");
    SaveShot(&parent, "text_form_window");
    // The child goes first, since destroying a parent window takes its children with it.
    window.DestroyWindow();
    parent.DestroyWindow();
}

// A parent that keeps what the display window tells it about the mouse.
class CMouseListener : public CWnd
{
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != kTextFormMouseMessage) return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        // lParam points at the sender's structure, which need not exist once the message has
        // returned, so the note is kept as a copy.
        m_notes.push_back(*reinterpret_cast<const CTextFormMouseNotify*>(lParam));
        return TRUE;
    }
    std::vector<CTextFormMouseNotify> m_notes;
};

TEST_F(TextFormWnd, TheMouseAndTheContextMenuKeyAreToldToTheParent)
{
    CMouseListener parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxRegisterWndClass(0), "Text form", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CTextFormWnd window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "textform", WS_CHILD | WS_VISIBLE,
                                CRect(0, 0, 300, 200), &parent, 40185));
    window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(30, 40));
    // Both words set to -1 are the system's sign for a menu asked for with the keyboard. The note
    // must give them back as signed -1, not as 65535, and the press just before must not swallow
    // this request.
    window.SendMessage(WM_CONTEXTMENU, WPARAM(0), MAKELPARAM(WORD(-1), WORD(-1)));
    ASSERT_EQ(parent.m_notes.size(), 2u);
    EXPECT_EQ(parent.m_notes[0].kind, CTextFormMouseNotify::kRightDown);
    EXPECT_EQ(parent.m_notes[0].x, 30);
    EXPECT_EQ(parent.m_notes[0].y, 40);
    EXPECT_EQ(parent.m_notes[1].kind, CTextFormMouseNotify::kContextMenu);
    EXPECT_EQ(parent.m_notes[1].x, -1);
    EXPECT_EQ(parent.m_notes[1].y, -1);

    // The request the toolkit sends after a right click's press, which the parent answered with its
    // menu, is not told again; one of its own is.
    CPoint screen(30, 40);
    // WM_CONTEXTMENU carries screen coordinates while WM_RBUTTONDOWN carries client ones, so the
    // same spot has to be converted for the second message.
    window.ClientToScreen(&screen);
    // With a press, the parent gets the press alone; without one, it gets the request. Running the
    // pressed case first also shows that a press silences one request and not the next.
    for (const bool pressed : {true, false}) {
        parent.m_notes.clear();
        if (pressed) window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(30, 40));
        window.SendMessage(WM_CONTEXTMENU, WPARAM(0), MAKELPARAM(screen.x, screen.y));
        ASSERT_EQ(parent.m_notes.size(), 1u) << pressed;
        EXPECT_EQ(parent.m_notes[0].kind,
                  pressed ? CTextFormMouseNotify::kRightDown : CTextFormMouseNotify::kContextMenu);
    }
    window.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(TextFormWnd, SavedLinesEndWithCrLf)
{
    AddForm("Card", "Title", "One\r\n\r\n\r\nTwo", 0);
    CTextFormWnd window;
    window.SetFormName("Card");
    window.SetRecord(&m_register, 0);
    ASSERT_TRUE(window.LayOut(m_dc));
    CScratchFolder folder;
    ASSERT_TRUE(window.SaveLines(folder.Path("card.txt")));
    std::string expected = "One\r\n\r\nTwo\r\n\r\n----\r\n";
    expected += LPCTSTR(window.GetLines()[5]);
    expected += "\r\n";
    EXPECT_EQ(ReadBytes(folder.Path("card.txt")), expected);
}

TEST_F(TextFormWnd, WhiteTextShowsOnABlackPage)
{
    EXPECT_EQ(TextFormPageColour(RGB(255, 255, 255)), RGB(0, 0, 0));
    // One step of blue below white, 255, 255, 254, still gets a white page: the black one is for
    // exact white, not for pale colours in general.
    for (const COLORREF colour : {RGB(0, 0, 0), RGB(255, 255, 254), RGB(0, 0, 255)})
        EXPECT_EQ(TextFormPageColour(colour), RGB(255, 255, 255)) << colour;
}

TEST_F(TextFormWnd, PrintCommandsNameTheFormsTheyDoNotKnow)
{
    ::PrintTextForm(m_register, nullptr, "Missing", nullptr, 0);
    // No recent forms: Print Recent prints the view's form as Print does.
    PrintRecentTextForm(m_register, nullptr, "Also missing", nullptr, 0,
                        [](const CStringArray&) { return 0; });
    // Comparing the whole list also checks that the two commands give one message apiece, in the
    // order of the calls. The blank after the full stop is part of the text.
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"Invalid text form name 'Missing'. ",
                                                            "Invalid text form name 'Also missing'. "}));
}

} // namespace
