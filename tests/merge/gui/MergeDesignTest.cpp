// The merge-fields box designed in place in the form view: clicks and Shift-clicks choose the current
// and further selected items in the edited box and its drawn copy alike, the cursor tells the tracker's
// parts, a handle dragged resizes the current item in inches, a Ctrl drag makes a new item through the
// Merge Field dialog, a double click opens the item's dialog or the box's properties, and the context
// menu's commands delete, align and size the selected items inside the view's edit bracket.

#include "forms/designer/gui/DocFormDesignMode.h"
#include "forms/designer/gui/BoxPropertySheet.h"
#include "forms/designer/gui/DocFormView.h"
#include "merge/gui/MergeFieldPartDlg.h"
#include "merge/gui/MergeFieldsPage.h"
#include "merge/gui/MergeTracker.h"
#include "persist/CmdUIRecorder.h"
#include "platform/gui/Capture.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/PropertySheet.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WndRecord.h"
#include "resources/dialogs_framework.h"
#include "resources/main_window.h"
#include "resources/merge_fields.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/registers/FormListType.h"
#include "store/schema/FormType.h"
#include "tests/merge/gui/RegistrationForm.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/dialogs/DialogPrompts.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/lists/gui/ListCursors.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "platform/gui/QtText.h"
#include "store/registers/Register.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

// Named, so that its helpers meet no other test file's in a batch.
namespace merge_design {

CRecordIndex* const kDesignList = reinterpret_cast<CRecordIndex*>(alignof(std::max_align_t));

class CDesignDatabase : public CDatabaseDocument
{
public:
    CDesignDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        PrinterPaperListOf(&m_register)
            ->m_items.SetAt(CDocForm::kDefaultPrinterPaper, CPrinterPaperConfig().ToText());
        FillTestRegister(m_register, 2);
        m_register.GetFormListType(kFormKindDocument)
            .SetItem("Registration", registration_form::RegistrationForm(), -1);
        // A new merge field takes the default style, which the Merge Field dialog wants to find.
        TextStyleListOf(&m_register)->m_items.SetAt(kMergeItemDefaultStyle, "DejaVu Sans,10");
    }
    CRegister m_register;
};

struct SSelection
{
    std::string current;
    std::vector<std::string> further;
    bool operator==(const SSelection&) const = default;
};

SSelection SelectionOf(const CMergeFieldsBox& box)
{
    SSelection selection{box.m_items.m_strCurrentId.GetString(), {}};
    for (INT_PTR i = 0; i < box.m_items.m_selection.GetSize(); ++i)
        selection.further.emplace_back(box.m_items.m_selection[i].GetString());
    return selection;
}

std::ostream& operator<<(std::ostream& out, const SSelection& s)
{
    out << "current '" << s.current << "', further";
    for (const std::string& id : s.further)
        out << " " << id;
    return out;
}

class MergeDesign : public ::testing::Test
{
protected:
    MergeDesign()
    {
        m_app.m_pMainWnd = m_frame.Get();
        RegisterMenuTexts(IDR_MAIN_MENU);
        RegisterMenuTexts(IDR_COMMAND_TEXTS);
        InstallDocFormDesignModeQuery();
        InstallMergePartPages();
        InstallMergeFieldsPage();
        m_view = new CDocFormView;
        EXPECT_TRUE(m_frame.MakeView(m_view, nullptr, CRect(0, 0, 900, 1100)));
        m_view->SendMessage(WM_INITIALUPDATE);
        // The menus' items ask the frame's active view whether they are enabled.
        m_frame.Get()->SetActiveView(m_view);
        m_view->SetRecord(&m_database.m_register, kDesignList, 1);
        m_view->ShowForm("Registration");
        m_view->ToggleDesignMode();
        EXPECT_TRUE(m_view->IsDesigning());
        EXPECT_EQ(m_view->m_wndForm.GetSelectedBox(), kMergeFieldsBoxName);
    }
    ~MergeDesign() override
    {
        ReleaseCapture();
        m_view->DestroyWindow();
        SetFormDesignModeQuery(nullptr);
        SetBoxKindPages('z', {});
        m_app.m_pMainWnd = nullptr;
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    CMergeFieldsBox& Edited() const
    {
        return *dynamic_cast<CMergeFieldsBox*>(m_view->m_editedForm.GetBox(0));
    }
    // The drawn copy, painted so that its items carry their rectangles on the screen.
    CMergeFieldsBox& Drawn() const
    {
        CDocFormWnd& window = m_view->m_wndForm;
        FindRecord(window.m_hWnd)->client->grab();
        return *dynamic_cast<CMergeFieldsBox*>(const_cast<CFormBox*>(window.GetForm()->GetBox(0)));
    }
    CRect WindowRect(const char* id) const { return Drawn().m_items.FindById(id)->m_windowRect; }
    // A point of the box where no item lies: above and left of every item.
    CPoint EmptySpace() const { return Drawn().m_drawnScale.origin + CSize(4, 4); }

    void Press(UINT message, CPoint at, UINT flags = 0)
    {
        m_view->m_wndForm.SendMessage(message, flags, MAKELPARAM(at.x, at.y));
    }
    // A press on the current item starts its tracker, which the button let go where it was ends.
    void Click(CPoint at, UINT flags = 0, bool onCurrent = false)
    {
        if (onCurrent) WhenTracking({at});
        Press(WM_LBUTTONDOWN, at, flags);
        Press(WM_LBUTTONUP, at, flags);
    }
    void Key(UINT vk)
    {
        MSG key{m_view->m_wndForm.m_hWnd, WM_KEYDOWN, vk, 0, 0, {0, 0}};
        m_view->m_wndForm.PreTranslateMessage(&key);
    }
    BOOL Enabled(UINT id)
    {
        CCmdUIRecorder item;
        item.m_nID = id;
        item.DoUpdate(m_view, FALSE);
        return item.m_bEnabled;
    }

    // The window's picture in its client coordinates, without the border round them.
    QImage Picture() const
    {
        const auto record = FindRecord(m_view->m_wndForm.m_hWnd);
        return record->client->grab(QRect(record->ClientOffset(), record->ClientSize()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The mouse moved to the client points and let go there, sent once a drag's loop runs; `during`
    // is called before the button is let go.
    void WhenTracking(std::vector<CPoint> moves, std::function<void()> during = nullptr)
    {
        EndDragAfter(&m_view->m_wndForm);
        const auto send = [this](QEvent::Type type, CPoint client) {
            CWnd& window = m_view->m_wndForm;
            QWidget* widget = FindRecord(window.m_hWnd)->client;
            CPoint screen = client;
            window.ClientToScreen(&screen);
            const QPointF local = widget->mapFromGlobal(QPointF(screen.x, screen.y));
            QMouseEvent event(type, local, QPointF(screen.x, screen.y),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &event);
        };
        QTimer::singleShot(10, [send, moves] {
            for (const CPoint& at : moves)
                send(QEvent::MouseMove, at);
        });
        // Let go once the drag's loop has taken the moves.
        QTimer::singleShot(60, [send, moves, during] {
            if (during) during();
            send(QEvent::MouseButtonRelease, moves.back());
        });
    }

    registration_form::CInstalledMergeBoxes m_installed;
    const CDocumentCollection::Maker m_previousMaker = InstallNamedListCollections();
    // A layout the edits leave with problems is kept; no message waits for a user.
    CMessageRecorder m_messages{IDYES};
    CDesignDatabase m_database;
    CWinApp m_app{"Pellidor"};
    CViewTestFrame m_frame;
    CDocFormView* m_view = nullptr;
};

TEST_F(MergeDesign, ClicksChooseTheCurrentItemAndShiftClicksGatherFurtherOnesInBothBoxes)
{
    const struct
    {
        const char* item; // null: empty space of the box
        UINT flags;
        SSelection expected;
        bool onCurrent = false;
    } steps[] = {
        {"Name", 0, {"Name", {}}},
        {"Title", MK_SHIFT, {"Title", {"Name"}}},
        {"Sow", MK_SHIFT, {"Sow", {"Name", "Title"}}},
        {"Sow", MK_SHIFT, {"Sow", {"Name", "Title"}}, true}, // the current item again
        {nullptr, MK_SHIFT, {"Sow", {"Name", "Title"}}},
        {"Title", MK_SHIFT, {"Title", {"Name", "Sow"}}},
        {"Boar", 0, {"Boar", {}}},
        {nullptr, 0, {"", {}}},
    };
    for (const auto& step : steps) {
        Click(step.item ? WindowRect(step.item).CenterPoint() : EmptySpace(), step.flags, step.onCurrent);
        const std::string where = step.item ? step.item : "(empty)";
        EXPECT_EQ(SelectionOf(Edited()), step.expected) << where;
        EXPECT_EQ(SelectionOf(Drawn()), step.expected) << where;
    }
}

TEST_F(MergeDesign, TheCursorTellsTheCurrentItemsHandlesItsInsideOtherItemsAndAdding)
{
    Click(WindowRect("Name").CenterPoint());
    const CMergeFieldsBox& drawn = Drawn();
    const CRect name = drawn.m_items.FindById("Name")->m_itemRect;
    const CRect title = drawn.m_items.FindById("Title")->m_itemRect;
    const struct
    {
        CPoint at;
        UINT flags;
        int cursor;
    } cases[] = {
        {name.TopLeft() + CSize(1, 1), 0, 30983},
        {CPoint(name.right - 2, name.bottom - 2), 0, 30983},
        {CPoint(name.CenterPoint().x, name.top + 1), 0, 30985},
        {name.CenterPoint() + CSize(10, 0), 0, 30987},
        {title.CenterPoint(), 0, int(IDC_FOLLOW_LINK)},
        {title.CenterPoint(), MK_CONTROL, int(IDC_ADD_ITEM)},
        {CPoint(2, 2), MK_CONTROL, int(IDC_ADD_ITEM)},
        {CPoint(2, 2), 0, 0},
    };
    for (const auto& c : cases) {
        SFormHitInfo info;
        drawn.GetHitInfo(c.at, CSize(2000, 2000), c.flags, info);
        EXPECT_EQ(info.cursor, c.cursor) << c.at.x << "," << c.at.y << " " << c.flags;
    }
    // A current Id that names no item has no tracker to tell.
    Drawn().m_items.m_strCurrentId = "Gone";
    SFormHitInfo info;
    Drawn().GetHitInfo(name.TopLeft() + CSize(1, 1), CSize(2000, 2000), 0, info);
    EXPECT_EQ(info.cursor, int(IDC_FOLLOW_LINK));

    for (const auto& [perInch, size] : {std::pair{96, 5}, {72, 4}, {144, 8}, {60, 4}})
        EXPECT_EQ(MergeTrackerHandleSize(perInch), size) << perInch;
}

int CountColour(const QImage& image, const CRect& area, QRgb colour)
{
    int count = 0;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, image.height()); ++y)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, image.width()); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

TEST_F(MergeDesign, TheTrackersMarkTheCurrentAndFurtherItemsAndGoWithAMove)
{
    Click(WindowRect("Name").CenterPoint());
    Click(WindowRect("Title").CenterPoint(), MK_SHIFT);
    Click(WindowRect("Sow").CenterPoint(), MK_SHIFT);
    const CRect name = WindowRect("Name"), sow = WindowRect("Sow");
    const QImage marked = Picture();
    // Filled handles on the current item (Sow); hollow ones, white inside, on a further one (Name).
    const QRgb blue = qRgb(0, 0, 139), hatch = qRgb(123, 123, 192), white = qRgb(255, 255, 255);
    const int handle = MergeTrackerHandleSize(MergeScreenPixelsPerInch());
    const auto inside = [](const CRect& corner) {
        return CRect(corner.left + 1, corner.top + 1, corner.right - 1, corner.bottom - 1);
    };
    const CRect sowCorner(sow.TopLeft(), CSize(handle, handle)),
        nameCorner(name.TopLeft(), CSize(handle, handle));
    EXPECT_EQ(CountColour(marked, inside(sowCorner), blue), (handle - 2) * (handle - 2));
    EXPECT_GT(CountColour(marked, nameCorner, blue), 0);
    EXPECT_EQ(CountColour(marked, inside(nameCorner), white), (handle - 2) * (handle - 2));
    const CRect sowBorder(sow.left - handle, sow.top - handle, sow.right + handle, sow.top);
    EXPECT_GT(CountColour(marked, sowBorder, hatch), 0) << "the hatched border round the item";
    const CString shots = ShotFolder();
    if (!shots.IsEmpty()) marked.save(ToQString(shots) + "/merge-design-trackers.png");

    // Moved down, the current item takes its tracker with it and leaves nothing behind.
    const CPoint from = sow.CenterPoint();
    WhenTracking({from + CSize(0, 40), from + CSize(0, 100)});
    Press(WM_LBUTTONDOWN, from);
    const CRect moved = WindowRect("Sow");
    EXPECT_NEAR(moved.top, sow.top + 100, 1);
    const QImage after = Picture();
    EXPECT_EQ(CountColour(after, sow, blue), 0) << "nothing left where the item was";
    EXPECT_EQ(CountColour(after, sowBorder, hatch), 0);
    EXPECT_EQ(CountColour(after, inside(CRect(moved.TopLeft(), CSize(handle, handle))), blue),
              (handle - 2) * (handle - 2));
    // Pressed without Shift, the further items were let go.
    EXPECT_EQ(SelectionOf(Edited()), (SSelection{"Sow", {}}));
}

TEST_F(MergeDesign, AHandleDraggedResizesTheCurrentItemInInchesAtAnyZoom)
{
    Click(WindowRect("Name").CenterPoint());
    for (const int zoom : {kZoomPageWidth, 8 /* 100% */}) {
        m_view->m_wndForm.m_zoomCombo.SetZoom(zoom);
        m_view->m_wndForm.OnZoomChanged();
        const CRect before = WindowRect("Name");
        const SMergeBoxScale scale = Drawn().m_drawnScale;
        const CPoint handle(before.right - 2, before.bottom - 2);
        WhenTracking({handle + CSize(5, 5), handle + CSize(30, 12)});
        Press(WM_LBUTTONDOWN, handle);
        const SMergeInchRect expected =
            DeviceRectToInches(CRect(before.TopLeft(), before.BottomRight() + CSize(30, 12)), scale);
        const CMergeItem& name = *Edited().m_items.FindById("Name");
        EXPECT_EQ(0, name.m_x.Compare(MergeItemInches(expected.x))) << zoom;
        EXPECT_EQ(0, name.m_w.Compare(MergeItemInches(expected.w))) << zoom;
        EXPECT_EQ(0, name.m_h.Compare(MergeItemInches(expected.h))) << zoom;
        EXPECT_EQ(name.m_w.m_nDecimals, kMergeItemDecimals);
        EXPECT_GT(name.m_w.ToDouble(), 3.0) << "wider than its 3 inches";
        // The drawn copy was made anew from the edited form, the item still current.
        EXPECT_EQ(SelectionOf(Drawn()).current, "Name");
        EXPECT_EQ(0, Drawn().m_items.FindById("Name")->m_w.Compare(name.m_w));
    }
}

TEST_F(MergeDesign, ACtrlDragOnEmptySpaceMakesANewItemThroughItsDialog)
{
    const int before = Edited().m_items.GetCount();
    for (const bool ok : {false, true}) {
        const CPoint from = EmptySpace();
        const SMergeBoxScale scale = Drawn().m_drawnScale;
        CString caption;
        int bandHatch = 0;
        WhenTracking({from + CSize(20, 10), from + CSize(60, 30)}, [&] {
            // The band drawn where the mouse is, hatched round.
            const QImage during = Picture();
            bandHatch =
                CountColour(during, CRect(from - CSize(6, 6), from + CSize(66, 36)), qRgb(123, 123, 192));
            const CString shots = ShotFolder();
            if (ok && !shots.IsEmpty()) during.save(ToQString(shots) + "/merge-design-rubber-band.png");
        });
        WhenDialogShows([&](CDialog* field) {
            field->GetWindowText(caption);
            field->SetDlgItemText(IDC_MERGE_ID, "Added");
            ClickButton(field, ok ? IDOK : IDCANCEL);
        });
        Press(WM_LBUTTONDOWN, from, MK_CONTROL);
        EXPECT_EQ(caption, "Merge Field");
        EXPECT_GT(bandHatch, 0) << "the band while it is dragged";
        ASSERT_EQ(Edited().m_items.GetCount(), before + (ok ? 1 : 0));
        if (!ok) continue;
        const CMergeItem& added = *Edited().m_items.GetAt(before);
        const SMergeInchRect expected = DeviceRectToInches(CRect(from, from + CSize(60, 30)), scale);
        EXPECT_EQ(added.m_strId, "Added");
        EXPECT_EQ(0, added.m_x.Compare(MergeItemInches(expected.x)));
        EXPECT_EQ(0, added.m_h.Compare(MergeItemInches(expected.h)));
        EXPECT_EQ(SelectionOf(Edited()), (SSelection{"Added", {}}));
        EXPECT_EQ(SelectionOf(Drawn()), (SSelection{"Added", {}}));
    }
}

TEST_F(MergeDesign, ADoubleClickOpensTheItemsDialogOrOverEmptySpaceTheBoxsProperties)
{
    std::vector<std::string> captions, pages;
    const auto watch = WhileDialogsShow([&](CDialog* open) {
        CString caption;
        open->GetWindowText(caption);
        captions.emplace_back(caption.GetString());
        if (auto* sheet = dynamic_cast<CPropertySheet*>(static_cast<CWnd*>(open)))
            for (int i = 0; i < sheet->GetPageCount(); ++i) {
                std::string title = sheet->GetPage(i)->GetTitle().GetString();
                std::erase(title, '&');
                pages.push_back(title);
            }
        ClickButton(open, IDCANCEL);
        return true;
    });
    Click(WindowRect("Name").CenterPoint());
    Press(WM_LBUTTONDBLCLK, WindowRect("Name").CenterPoint());
    Key(VK_RETURN);
    Click(EmptySpace());
    Press(WM_LBUTTONDBLCLK, EmptySpace());
    *watch = true;
    EXPECT_EQ(captions, (std::vector<std::string>{"Merge Field", "Merge Field", "Page Properties"}));
    // The box has no border, so no Border page either.
    EXPECT_EQ(pages, (std::vector<std::string>{"General", "Merge Fields"}));
}

TEST_F(MergeDesign, TheBoxsContextMenuEndsWithTheMergeCommandsAndTheirTwoSubmenus)
{
    Click(WindowRect("Name").CenterPoint());
    std::vector<std::string> texts, align;
    auto watch = WhenPopupMenuShows([&](QMenu* menu) {
        SaveWidgetShot(menu, "merge-design-context-menu");
        for (QAction* action : menu->actions()) {
            std::string text = action->text().toStdString();
            std::erase(text, '&');
            texts.push_back(text);
            if (text == "Align Merge Fields" && action->menu())
                for (QAction* entry : action->menu()->actions())
                    align.push_back(entry->text().toStdString());
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    });
    Press(WM_RBUTTONDOWN, WindowRect("Name").CenterPoint());
    *watch = true;
    ASSERT_GE(texts.size(), 8u);
    const std::vector<std::string> last(texts.end() - 8, texts.end());
    EXPECT_EQ(last, (std::vector<std::string>{"Box Properties...", "", "Add Merge Field...",
                                              "Delete Merge Field(s)", "Merge Field Properties...",
                                              "Merge Fields Common Properties...", "Align Merge Fields",
                                              "Make Merge Fields Same Size"}));
    EXPECT_EQ(align, (std::vector<std::string>{"Left", "Top", "Right", "Bottom"}));
    // A right click chooses nothing: the item under it only tells the commands where they were asked.
    EXPECT_EQ(SelectionOf(Edited()), (SSelection{"Name", {}}));
}

TEST_F(MergeDesign, AddAppendsAnItemAndCommonPropertiesTakeTheCurrentItemAlone)
{
    const int before = Edited().m_items.GetCount();
    WhenDialogShows([&](CDialog* field) {
        field->SetDlgItemText(IDC_MERGE_ID, "Added");
        ClickButton(field, IDOK);
    });
    m_view->SendMessage(WM_COMMAND, ID_MERGE_ADD_FIELD);
    ASSERT_EQ(Edited().m_items.GetCount(), before + 1);
    EXPECT_EQ(Edited().m_items.GetAt(before)->m_strId, "Added");
    EXPECT_EQ(Drawn().m_items.GetCount(), before + 1) << "the form drawn anew";

    // Cancelled, the common dialog leaves the form as it was.
    Click(WindowRect("Name").CenterPoint());
    const CString text = m_view->m_editedForm.ToText();
    int shown = 0;
    WhenDialogShows([&](CDialog* common) {
        ++shown;
        ClickButton(common, IDCANCEL);
    });
    m_view->SendMessage(WM_COMMAND, ID_MERGE_FIELDS_COMMON);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_view->m_editedForm.ToText(), text);
}

// The questions asked: each one's answer set (MBX_YES_NO_ALL, or 0 for the plain Yes and No), answered
// in turn from the queue.
struct SQuestions
{
    std::vector<UINT> sets;
    std::deque<int> answers;
};
SQuestions g_questions;

int AnswerQuestion(LPCTSTR, LPCTSTR, UINT, UINT, UINT extFlags, UINT, LPCTSTR)
{
    g_questions.sets.push_back(extFlags & MBX_SETMASK);
    const int answer = g_questions.answers.empty() ? IDNO : g_questions.answers.front();
    if (!g_questions.answers.empty()) g_questions.answers.pop_front();
    return answer;
}

TEST_F(MergeDesign, DeleteAsksForEachSelectedItemUntilAnAnswerCoversTheRest)
{
    SetMessageBoxEntryPoint(&AnswerQuestion);
    const struct
    {
        std::deque<int> answers;
        std::vector<UINT> sets;
        std::vector<std::string> kept; // of the three selected
    } cases[] = {
        {{IDYES, IDNO, IDYES}, {MBX_YES_NO_ALL, MBX_YES_NO_ALL, 0}, {"Name"}},
        {{IDC_MB_YES_TO_ALL}, {MBX_YES_NO_ALL}, {}},
        {{IDC_MB_NO_TO_ALL}, {MBX_YES_NO_ALL}, {"Boar", "Name", "Sow"}},
    };
    for (const auto& c : cases) {
        // The form as it was stored, the three items selected: Boar current, then Name and Sow.
        m_view->m_editedForm.Clear();
        m_view->m_editedForm.FromText(m_view->m_entryText);
        m_view->m_wndForm.SetFormText(m_view->m_editedForm.ToText(), TRUE);
        Click(WindowRect("Name").CenterPoint());
        Click(WindowRect("Sow").CenterPoint(), MK_SHIFT);
        Click(WindowRect("Boar").CenterPoint(), MK_SHIFT);
        ASSERT_EQ(SelectionOf(Edited()), (SSelection{"Boar", {"Name", "Sow"}}));
        g_questions = {{}, c.answers};
        Key(VK_DELETE);
        EXPECT_EQ(g_questions.sets, c.sets);
        std::vector<std::string> kept;
        for (const char* id : {"Boar", "Name", "Sow"})
            if (Edited().m_items.FindById(id)) kept.emplace_back(id);
        EXPECT_EQ(kept, c.kept);
        // Whatever was answered, nothing stays selected, in the form drawn anew too.
        EXPECT_EQ(SelectionOf(Edited()), SSelection{});
        EXPECT_EQ(SelectionOf(Drawn()), SSelection{});
    }
    SetMessageBoxEntryPoint(nullptr);
}

// A press the box takes for itself (a Shift-click gathering an item, a Ctrl drag making one) gives the
// form window the keys, as any press on it does: Delete typed next asks about the selected items,
// wherever the keys were before.
TEST_F(MergeDesign, PressesTheBoxTakesGiveTheFormWindowTheKeys)
{
    SetMessageBoxEntryPoint(&AnswerQuestion);
    CWnd& window = m_view->m_wndForm;
    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), m_frame.Get(), 7));
    const auto keysTo = [](CWnd* wnd) { return PumpUntil([wnd] { return CWnd::GetFocus() == wnd; }); };
    Click(WindowRect("Name").CenterPoint());
    other.SetFocus();
    ASSERT_TRUE(keysTo(&other));
    Click(WindowRect("Sow").CenterPoint(), MK_SHIFT);
    EXPECT_TRUE(keysTo(&window)) << "after a Shift-click";

    other.SetFocus();
    ASSERT_TRUE(keysTo(&other));
    const CPoint from = EmptySpace();
    WhenTracking({from + CSize(20, 10), from + CSize(60, 30)});
    WhenDialogShows([](CDialog* field) {
        field->SetDlgItemText(IDC_MERGE_ID, "Added");
        ClickButton(field, IDOK);
    });
    Press(WM_LBUTTONDOWN, from, MK_CONTROL);
    ASSERT_EQ(SelectionOf(Edited()), (SSelection{"Added", {}}));
    EXPECT_TRUE(keysTo(&window)) << "after a Ctrl drag";
    g_questions = {};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(g_questions.sets.size(), 1u) << "the new item, alone selected, asked about";
    SetMessageBoxEntryPoint(nullptr);
}

TEST_F(MergeDesign, AlignAndSizeCommandsFollowTheCurrentItemAndPropertiesWantItAlone)
{
    const struct
    {
        UINT id;
        double x, y, w, h; // of the further item after the command
    } cases[] = {
        {ID_MERGE_ALIGN_RIGHT, 2.5, 4, 0.5, 0.25},   {ID_MERGE_ALIGN_LEFT, 1, 4, 0.5, 0.25},
        {ID_MERGE_ALIGN_BOTTOM, 3, 1.25, 0.5, 0.25}, {ID_MERGE_ALIGN_TOP, 3, 1, 0.5, 0.25},
        {ID_MERGE_SAME_WIDTH, 3, 4, 2, 0.25},        {ID_MERGE_SAME_HEIGHT, 3, 4, 0.5, 0.5},
        {ID_MERGE_SAME_SIZE, 3, 4, 2, 0.5},
    };
    for (const auto& c : cases) {
        // The current item at X 1, Y 1, W 2, H 0.5; the further one at X 3, Y 4, W 0.5, H 0.25.
        m_view->m_editedForm.Clear();
        m_view->m_editedForm.FromText(m_view->m_entryText);
        for (const auto& [id, x, y, w, h] :
             {std::tuple{"Title", 1.0, 1.0, 2.0, 0.5}, std::tuple{"Date", 3.0, 4.0, 0.5, 0.25}}) {
            CMergeItem& item = *Edited().m_items.FindById(id);
            item.m_x = MergeItemInches(x);
            item.m_y = MergeItemInches(y);
            item.m_w = MergeItemInches(w);
            item.m_h = MergeItemInches(h);
        }
        m_view->m_wndForm.SetFormText(m_view->m_editedForm.ToText(), TRUE);
        Click(WindowRect("Date").CenterPoint());
        EXPECT_TRUE(Enabled(ID_MERGE_FIELD_PROPERTIES));
        Click(WindowRect("Title").CenterPoint(), MK_SHIFT);
        EXPECT_FALSE(Enabled(ID_MERGE_FIELD_PROPERTIES)) << "a second item is selected";
        EXPECT_TRUE(Enabled(c.id));
        m_view->SendMessage(WM_COMMAND, c.id);
        const CMergeItem& further = *Edited().m_items.FindById("Date");
        EXPECT_EQ(0, further.m_x.Compare(MergeItemInches(c.x))) << c.id;
        EXPECT_EQ(0, further.m_y.Compare(MergeItemInches(c.y))) << c.id;
        EXPECT_EQ(0, further.m_w.Compare(MergeItemInches(c.w))) << c.id;
        EXPECT_EQ(0, further.m_h.Compare(MergeItemInches(c.h))) << c.id;
    }
    // The current item alone: enabled, nothing changes, and the edit is still checked.
    Click(WindowRect("Title").CenterPoint(), 0, true);
    const CString before = m_view->m_editedForm.ToText();
    m_view->m_undoText.Empty();
    m_view->SendMessage(WM_COMMAND, ID_MERGE_ALIGN_LEFT);
    EXPECT_EQ(m_view->m_editedForm.ToText(), before);
    EXPECT_EQ(m_view->m_undoText, before) << "the edit bracket ran";
    // Over empty space the selection commands have no item to act on.
    Click(EmptySpace());
    EXPECT_FALSE(Enabled(ID_MERGE_ALIGN_LEFT));
    EXPECT_TRUE(Enabled(ID_MERGE_ADD_FIELD));
}

} // namespace merge_design
