// What the document form window tells its view of the mouse and keys, and what the view does with it:
// the record a box links to gone to with a double click, the link cursor, the context menu with the
// linked record's own items, and the selected box's say in design mode.

#include "forms/designer/gui/DocFormDesignMode.h"
#include "forms/designer/gui/DocFormView.h"
#include "forms/model/BoxFactory.h"
#include "forms/model/DocForm.h"
#include "forms/model/KeptBoxes.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WinApp.h"
#include "resources/form_views.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DocumentCollection.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RecordPlaceHost.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/records/Record.h"
#include "store/records/RecordMenu.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FormType.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/lists/gui/ListCursors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <vector>

namespace {

CRecordIndex* const kEventsList = reinterpret_cast<CRecordIndex*>(alignof(std::max_align_t));
constexpr UINT kBoxMenuCommand = 40123;

// The events the selected box was given in design mode.
std::vector<int> g_boxEvents;
int g_boxCommandRuns = 0;

// A box that reports the sire's link everywhere, as an ancestor tree does over the sire's name.
class CSireLinkBox : public CKeptAncestorTree
{
public:
    CConfigObject* Clone() const override { return new CSireLinkBox(*this); }
    void GetHitInfo(CPoint at, CSize shown, UINT, SFormHitInfo& info) const override
    {
        if (at.x < 0 || at.y < 0 || at.x >= shown.cx || at.y >= shown.cy) return;
        info.link = "Sire";
        info.second = "second";
        info.cursor = kCanvasMayLinkCursor;
    }
    int OnDesignEvent(const SFormCanvasEvent& event) override
    {
        g_boxEvents.push_back(event.code);
        return event.code == kCanvasLeftDown;
    }
    void AddDesignMenuItems(CRecordMenu& menu) override
    {
        menu.AppendCommand(kBoxMenuCommand, 0, "Own Item");
    }
    // The box's own item runs in the box, and counts the runs.
    BOOL OnDesignCommand(UINT id, int code, void*, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        if (id != kBoxMenuCommand) return FALSE;
        if (code == int(CN_COMMAND) && !handlerInfo) ++g_boxCommandRuns;
        return TRUE;
    }
};

std::unique_ptr<CFormBox> MakeSireLinkBox(const CChartSubject*)
{
    return std::make_unique<CSireLinkBox>();
}

// A form of one box, 3 by 2 inches at the top left of the printing area.
CString SireLinkFormText()
{
    CDocForm form;
    auto box = std::make_unique<CSireLinkBox>();
    box->m_geometry.m_name = "Tree";
    box->m_geometry.m_width.m_kind = box->m_geometry.m_height.m_kind = kSizeFixed;
    box->m_geometry.m_width.m_amount = MakeMeasurement(3);
    box->m_geometry.m_height.m_amount = MakeMeasurement(2);
    form.AddBox(std::move(box));
    return form.ToText();
}

// Where a record list was asked to go.
class CRecordedPlaces : public CRecordPlaceHost
{
public:
    BOOL GetCurrentPlace(CRecordPosition&) override { return FALSE; }
    BOOL GoToRecord(int, LPCTSTR, int record) override
    {
        wentTo.push_back(record);
        return TRUE;
    }
    int TrackHistoryMenu(const CStringArray&, const std::vector<int>&) override { return -1; }
    void Beep() override {}
    void ActivateQuickSearch() override {}
    std::vector<int> wentTo;
};

class CEventsDatabase : public CDatabaseDocument
{
public:
    CEventsDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        PrinterPaperListOf(&m_register)
            ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
        SetRecordPlaceHost(&m_places);
    }
    CRegister m_register;
    CRecordedPlaces m_places;
};

// A window that records the events of the form window in it and answers the link probe as told.
class CEventParent : public CWnd
{
public:
    std::vector<SFormCanvasEvent> events;
    BOOL linkResolves = TRUE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_FORM_CANVAS_EVENT) return CWnd::WindowProc(message, wParam, lParam);
        const auto& event = *reinterpret_cast<const SFormCanvasEvent*>(lParam);
        events.push_back(event);
        return event.code == kCanvasLinkProbe ? linkResolves : 0;
    }
};

// Opens the window's cursor choice to the test.
class CProbedDocFormWnd : public CDocFormWnd
{
public:
    using CDocFormWnd::GetCursorAt;
};

// What a context menu showed: its items' texts, whether the first leads to a submenu, and where it
// opened; the menu is then closed with Escape.
struct SShownMenu
{
    std::vector<CString> texts;
    bool firstIsSubmenu = false;
    QPoint at;
    int shown = 0;
};

void WhenMenuShows(SShownMenu& shown, const char* shot = nullptr)
{
    WhenPopupMenuShows([&shown, shot](QMenu* menu) {
        if (shot) SaveWidgetShot(menu, shot);
        ++shown.shown;
        shown.at = menu->pos();
        shown.texts.clear();
        for (QAction* action : menu->actions())
            shown.texts.push_back(CString::FromUtf8(action->text().toStdString()));
        shown.firstIsSubmenu = !menu->actions().isEmpty() && menu->actions().first()->menu();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    });
}

class DocFormEvents : public ::testing::Test
{
protected:
    DocFormEvents()
    {
        InstallFormBoxMaker('r', MakeSireLinkBox);
        FillTestRegister(m_register, 6);
        m_register.GetRecord(5)->SetFieldLink(kTestSireLink, 2);
        m_register.GetFormListType(kFormKindDocument).SetItem("Tree", SireLinkFormText(), 7);
        g_boxEvents.clear();
        m_app.m_pMainWnd = m_frame.Get();
        // The menu items take their commands' texts, as at start-up.
        RegisterMenuTexts(IDR_MAIN_MENU);
        RegisterMenuTexts(IDR_COMMAND_TEXTS);
    }
    ~DocFormEvents() override
    {
        m_app.m_pMainWnd = nullptr;
        InstallFormBoxMaker('r', nullptr);
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    // A point inside the box on the first page, in the window's client coordinates.
    static CPoint InsideTheBox(const CDocFormWnd& window)
    {
        const CRect paper = window.GetPageRect(0);
        const CRect& margins = window.GetGeometry().margins;
        return CPoint(paper.TopLeft() + CSize(margins.left + 8, margins.top + 8) -
                      window.GetScrollPosition());
    }

    CDocFormView* MakeView(int record)
    {
        auto* view = new CDocFormView;
        EXPECT_TRUE(m_frame.MakeView(view, nullptr, CRect(0, 0, 500, 400)));
        view->SendMessage(WM_INITIALUPDATE);
        view->SetRecord(&m_register, kEventsList, record);
        view->ShowForm("Tree");
        EXPECT_NE(view->m_wndForm.GetForm(), nullptr);
        return view;
    }

    CDocumentCollection::Maker m_previousMaker = InstallNamedListCollections();
    CEventsDatabase m_database;
    CRegister& m_register = m_database.m_register;
    CWinApp m_app{"Pellidor"};
    CViewTestFrame m_frame;
};

TEST_F(DocFormEvents, TheWindowTellsItsParentOfEveryButtonWithWhatTheBoxReports)
{
    auto* parent = new CEventParent;
    ASSERT_TRUE(parent->CreateEx(0, RegisterFormWindowClass(), "parent", WS_CHILD | WS_VISIBLE,
                                 CRect(0, 0, 500, 400), m_frame.Get(), 7));
    CProbedDocFormWnd window;
    ASSERT_TRUE(window.CreateEx(0, RegisterFormWindowClass(), "docform", WS_CHILD | WS_VISIBLE,
                                CRect(0, 0, 480, 380), parent, 5));
    window.SetFormName("Tree", FALSE);
    window.SetRecord(&m_register, 5);
    ASSERT_NE(window.GetForm(), nullptr);
    const CPoint inside = InsideTheBox(window);
    const CPoint gap(2, 2);
    ASSERT_NE(window.HitTest(inside + window.GetScrollPosition()), nullptr);
    ASSERT_EQ(window.HitTest(gap + window.GetScrollPosition()), nullptr);

    const struct
    {
        UINT message;
        int code;
    } buttons[] = {
        {WM_LBUTTONDOWN, kCanvasLeftDown},  {WM_LBUTTONUP, kCanvasLeftUp},
        {WM_RBUTTONDOWN, kCanvasRightDown}, {WM_RBUTTONUP, kCanvasRightUp},
        {WM_LBUTTONDBLCLK, kCanvasOpen},
    };
    for (const auto& b : buttons)
        for (const CPoint at : {inside, gap}) {
            parent->events.clear();
            window.SendMessage(b.message, MK_SHIFT, MAKELPARAM(at.x, at.y));
            ASSERT_EQ(parent->events.size(), 1u) << b.code;
            const SFormCanvasEvent& event = parent->events[0];
            EXPECT_EQ(event.code, b.code);
            EXPECT_EQ(CPoint(event.x, event.y), at) << b.code;
            EXPECT_EQ(event.keyFlags & MK_SHIFT, UINT(MK_SHIFT)) << b.code;
            const bool onBox = at == inside;
            EXPECT_EQ(event.box, onBox ? window.GetForm()->GetBox(0) : nullptr) << b.code;
            EXPECT_EQ(event.boxId, onBox ? "Tree" : "") << b.code;
            EXPECT_EQ(event.hit.link, onBox ? "Sire" : "") << b.code;
            EXPECT_EQ(event.hit.second, onBox ? "second" : "") << b.code;
        }

    // A context menu from the keyboard keeps its negative point, and names no box.
    parent->events.clear();
    window.SendMessage(WM_CONTEXTMENU, WPARAM(window.m_hWnd), MAKELPARAM(-1, -1));
    ASSERT_EQ(parent->events.size(), 1u);
    EXPECT_EQ(parent->events[0].code, kCanvasContextMenu);
    EXPECT_LT(parent->events[0].x, 0);
    EXPECT_EQ(parent->events[0].box, nullptr);
    // The request that follows a right click's press is not told twice; one of its own is, at its point
    // in the window.
    CPoint screen = inside;
    window.ClientToScreen(&screen);
    for (const bool pressed : {true, false}) {
        if (pressed) window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(inside.x, inside.y));
        parent->events.clear();
        window.SendMessage(WM_CONTEXTMENU, WPARAM(window.m_hWnd), MAKELPARAM(screen.x, screen.y));
        ASSERT_EQ(parent->events.size(), pressed ? 0u : 1u);
        if (!pressed) EXPECT_EQ(CPoint(parent->events[0].x, parent->events[0].y), inside);
    }

    // The link cursor only where the parent says the link leads to a record.
    const UINT plain = window.GetCursorAt(gap.x, gap.y, 0);
    EXPECT_EQ(window.GetCursorAt(inside.x, inside.y, 0), IDC_FOLLOW_LINK);
    EXPECT_EQ(parent->events.back().code, kCanvasLinkProbe);
    parent->linkResolves = FALSE;
    EXPECT_EQ(window.GetCursorAt(inside.x, inside.y, 0), plain);

    // Enter and Delete on the selected box, at its centre; without a selection they pass on.
    MSG key{window.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    parent->events.clear();
    EXPECT_FALSE(window.PreTranslateMessage(&key));
    EXPECT_TRUE(parent->events.empty());
    ASSERT_TRUE(window.SelectBox("Tree"));
    for (const auto& [vk, code] : {std::pair{VK_RETURN, kCanvasOpen}, {VK_DELETE, kCanvasDelete}}) {
        key.wParam = vk;
        parent->events.clear();
        EXPECT_TRUE(window.PreTranslateMessage(&key));
        ASSERT_EQ(parent->events.size(), 1u);
        EXPECT_EQ(parent->events[0].code, code);
        EXPECT_EQ(parent->events[0].boxId, "Tree");
        EXPECT_NE(
            window.HitTest(CPoint(parent->events[0].x, parent->events[0].y) + window.GetScrollPosition()),
            nullptr);
    }
    // Scrolled out of sight, the keys are still taken but tell nothing.
    window.ScrollToPosition(0, window.GetPageRect(0).bottom);
    parent->events.clear();
    EXPECT_TRUE(window.PreTranslateMessage(&key));
    EXPECT_TRUE(parent->events.empty());
    window.DestroyWindow();
    parent->DestroyWindow();
}

TEST_F(DocFormEvents, TheViewHandsItsFocusToTheFormWindow)
{
    CDocFormView* view = MakeView(5);
    view->SetFocus();
    EXPECT_TRUE(PumpUntil([view] { return CWnd::GetFocus() == &view->m_wndForm; }));
    view->DestroyWindow();
}

TEST_F(DocFormEvents, ADoubleClickOnALinkGoesToTheRecordItLeadsTo)
{
    const struct
    {
        int record;
        bool onBox;
        std::vector<int> wentTo;
    } cases[] = {
        {5, true, {2}}, // record 5's sire is record 2
        {5, false, {}}, // off the box: no link
        {3, true, {}},  // record 3 has no sire
    };
    for (const auto& c : cases) {
        CDocFormView* view = MakeView(c.record);
        m_database.m_places.wentTo.clear();
        const CPoint at = c.onBox ? InsideTheBox(view->m_wndForm) : CPoint(2, 2);
        view->m_wndForm.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(m_database.m_places.wentTo, c.wentTo) << c.record << c.onBox;
        SFormCanvasEvent probe;
        probe.code = kCanvasLinkProbe;
        probe.hit.link = "Sire";
        EXPECT_EQ(view->SendMessage(WM_FORM_CANVAS_EVENT, 0, LPARAM(&probe)), c.record == 5) << c.record;
        view->DestroyWindow();
    }
}

TEST_F(DocFormEvents, TheContextMenuLeadsWithTheLinkedRecordAndOpensAtTheCentreFromTheKeyboard)
{
    CDocFormView* view = MakeView(5);
    CDocFormWnd& window = view->m_wndForm;
    SShownMenu shown;
    const std::vector<CString> formItems = {
        "Print...\tCtrl+P", "Save As...", "", "Form Properties...", "Printer/Paper Properties...",
        "Design Mode"};
    const auto withoutAmpersands = [](std::vector<CString> texts) {
        for (CString& text : texts)
            text.Remove('&');
        return texts;
    };

    // Right click on the sire's link: the sire's own items first, titled with its name.
    const CPoint inside = InsideTheBox(window);
    WhenMenuShows(shown, "doc_form_context_menu");
    window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(inside.x, inside.y));
    ASSERT_EQ(shown.shown, 1);
    ASSERT_EQ(shown.texts.size(), formItems.size() + 2);
    EXPECT_EQ(shown.texts[0], m_register.GetRecordName(2));
    EXPECT_TRUE(shown.firstIsSubmenu);
    EXPECT_EQ(shown.texts[1], "");
    CPoint screen = inside;
    window.ClientToScreen(&screen);
    EXPECT_EQ(shown.at, QPoint(screen.x, screen.y));

    // From the keyboard: at the window's centre, and no record to go to.
    WhenMenuShows(shown);
    window.SendMessage(WM_CONTEXTMENU, WPARAM(window.m_hWnd), MAKELPARAM(-1, -1));
    ASSERT_EQ(shown.shown, 2);
    EXPECT_EQ(withoutAmpersands(shown.texts), formItems);
    CRect client;
    window.GetClientRect(&client);
    CPoint centre = client.CenterPoint();
    window.ClientToScreen(&centre);
    EXPECT_EQ(shown.at, QPoint(centre.x, centre.y));

    // A link that leads nowhere adds nothing.
    view->SetRecord(&m_register, kEventsList, 3);
    WhenMenuShows(shown);
    window.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(inside.x, inside.y));
    ASSERT_EQ(shown.shown, 3);
    EXPECT_EQ(withoutAmpersands(shown.texts), formItems);
    view->DestroyWindow();
}

TEST_F(DocFormEvents, InDesignModeTheSelectedBoxHearsTheEventsAndAddsItsMenuItems)
{
    CDocFormView* view = MakeView(5);
    view->ToggleDesignMode();
    ASSERT_TRUE(view->IsDesigning());
    ASSERT_EQ(view->m_wndForm.GetSelectedBox(), "Tree");
    const CPoint inside = InsideTheBox(view->m_wndForm);
    m_database.m_places.wentTo.clear();
    // The box leaves the double click to the view, which opens the box's properties.
    CString properties;
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(properties);
        ClickButton(open, IDCANCEL);
    });
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK})
        view->m_wndForm.SendMessage(message, 0, MAKELPARAM(inside.x, inside.y));
    EXPECT_EQ(properties, "Tree Box Properties");
    MSG key{view->m_wndForm.m_hWnd, WM_KEYDOWN, VK_DELETE, 0, 0, {0, 0}};
    EXPECT_TRUE(view->m_wndForm.PreTranslateMessage(&key));
    EXPECT_EQ(g_boxEvents, (std::vector<int>{kCanvasLeftDown, kCanvasLeftUp, kCanvasOpen, kCanvasDelete}));
    // Designing, a double click does not leave for the linked record.
    EXPECT_TRUE(m_database.m_places.wentTo.empty());

    SShownMenu shown;
    WhenMenuShows(shown);
    view->m_wndForm.SendMessage(WM_CONTEXTMENU, WPARAM(view->m_wndForm.m_hWnd), MAKELPARAM(-1, -1));
    ASSERT_EQ(shown.shown, 1);
    ASSERT_GE(shown.texts.size(), 2u);
    EXPECT_EQ(shown.texts[shown.texts.size() - 2], "Box Properties...");
    EXPECT_EQ(shown.texts.back(), "Own Item");
    // The selected box has the first say over the commands, in design mode only.
    g_boxCommandRuns = 0;
    view->SendMessage(WM_COMMAND, kBoxMenuCommand);
    EXPECT_EQ(g_boxCommandRuns, 1);
    view->ToggleDesignMode();
    EXPECT_FALSE(view->IsDesigning());
    view->SendMessage(WM_COMMAND, kBoxMenuCommand);
    EXPECT_EQ(g_boxCommandRuns, 1);
    view->DestroyWindow();
}

} // namespace
