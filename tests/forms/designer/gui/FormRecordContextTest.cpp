// The record a form view shows forms for: which numbers are records, the callbacks of a change, and the
// context menu's temporary command ids, which live until the chosen command has run.

#include "forms/designer/gui/FormRecordContext.h"

#include "platform/gui/Menu.h"
#include "store/document/DatabaseDocument.h"
#include "store/schema/RecordSchema.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/ModalDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The context never reads the record list; it only needs one to be held.
CRecordIndex* const kSomeList = reinterpret_cast<CRecordIndex*>(alignof(std::max_align_t));

struct CRegisterFixture
{
    CRegisterFixture()
    {
        reg.Attach(table, TestRegisterSchema());
        FillTestRegister(reg, 3);
    }
    CRegisterTable table;
    CRegister reg;
};

// The main window of a test, which records the commands sent to it and what the context held then.
class CCommandWindow : public CWnd
{
public:
    std::function<void(UINT)> onCommand;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && onCommand) onCommand(UINT(LOWORD(wParam)));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Presses keys in the next popup menu shown: Escape, or Down and Return to choose the first item.
void WhenMenuShows(bool choose)
{
    WhenPopupMenuShows([choose](QMenu* menu) {
        if (choose) menu->setActiveAction(menu->actions().value(0));
        QKeyEvent press(QEvent::KeyPress, choose ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    });
}

constexpr UINT kTrimCommand = 33999;
bool g_stillHeld = false;

// A record whose command trims its register's cache and notes whether it is still the record in use.
class CTrimmingRecord : public CTestRegisterRecord
{
    DECLARE_DYNCREATE(CTrimmingRecord)
public:
    BOOL OnCmdMsg(UINT id, int, void*, AFX_CMDHANDLERINFO*) override
    {
        if (id != kTrimCommand) return FALSE;
        CRegister* reg = m_pRegister;
        const int number = m_nRecordNumber;
        reg->SetCacheLimit(0);
        reg->ReleaseLoadedClusters(TRUE);
        g_stillHeld = reg->GetRecord(number) == this;
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CTrimmingRecord, CTestRegisterRecord)

const CRecordSchema& TrimmingSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kTestText, 0, "Name\nName\nName\nName\n20", "");
        made->AddCountField(kTestNumber, 0, "Count\nCount\nCount\nCnt\n4");
        made->Finish();
        made->m_nRecordTag = 0x9D;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CTrimmingRecord);
        return made;
    }();
    return *schema;
}

class CTrimmingDocument : public CDatabaseDocument
{
public:
    CTrimmingDocument()
    {
        m_register.Attach(GetRegisterTable(), TrimmingSchema());
        FillTestRegister(m_register, 3);
    }
    CRegister m_register;
};

} // namespace

TEST(FormRecordContext, ARecordStaysInMemoryWhileItsCommandRuns)
{
    CTrimmingDocument document;
    CFormRecordContext context({});
    context.SetRecord(&document.m_register, kSomeList, 1);
    g_stillHeld = false;
    EXPECT_TRUE(context.RouteCommand(kTrimCommand, 0, nullptr, nullptr));
    EXPECT_TRUE(g_stillHeld) << "the current record";

    // A record a context menu item names.
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    context.PrepareContextMenu(menu, 0, 0, 0);
    const int id = context.GetCommands().Add(kTrimCommand, document.m_register.GetTypeIndex(), 2);
    g_stillHeld = false;
    EXPECT_TRUE(context.RouteCommand(UINT(id), 0, nullptr, nullptr));
    EXPECT_TRUE(g_stillHeld) << "the menu's record";
}

TEST(FormRecordContext, OnlyAnAllocatedNumberWithARegisterAndAListIsARecord)
{
    CRegisterFixture fixture;
    const struct
    {
        bool withRegister;
        CRecordIndex* list;
        int record;
        bool valid;
    } cases[] = {
        {true, kSomeList, 0, true},   {true, kSomeList, 2, true},
        {true, kSomeList, 3, false}, // not allocated
        {true, kSomeList, -1, false}, {true, kSomeList, CFormRecordContext::kNoRecord, false},
        {true, nullptr, 0, false},    {false, kSomeList, 0, false},
    };
    for (const auto& c : cases) {
        CFormRecordContext context({});
        context.SetRecord(c.withRegister ? &fixture.reg : nullptr, c.list, c.record);
        EXPECT_EQ(bool(context.IsValidRecord()), c.valid) << c.record;
        EXPECT_EQ(context.GetRecordName().IsEmpty(), !c.valid) << c.record;
    }
}

TEST(FormRecordContext, TheFirstRegisterStaysAndEverySetIsReported)
{
    CRegisterFixture first, second;
    int changed = 0, set = 0;
    CFormRecordContext context({[&] { ++changed; }, [&] { ++set; }, {}});
    EXPECT_EQ(context.GetRecord(), CFormRecordContext::kNoRecord);
    context.SetRecord(nullptr, kSomeList, 1);
    EXPECT_EQ(changed, 0);
    context.SetRecord(&first.reg, kSomeList, 1);
    context.SetRecord(&second.reg, nullptr, 2);
    EXPECT_EQ(context.GetRegister(), &first.reg);
    EXPECT_EQ(context.GetRecordList(), nullptr);
    EXPECT_EQ(context.GetRecord(), 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(set, 3);
}

TEST(FormRecordContext, ATemporaryIdOfAnEmptyMapIsNotTheMaps)
{
    CRegisterFixture fixture;
    CFormRecordContext context({});
    context.SetRecord(&fixture.reg, kSomeList, 1);
    EXPECT_EQ(context.GetCommands().GetLastId(), CRecordCommandTable::kFirstId - 1);
    // Nothing of the test register answers it: not the map, not the record, not the record type.
    EXPECT_FALSE(context.RouteCommand(CRecordCommandTable::kFirstId, 0, nullptr, nullptr));
}

TEST(FormRecordContext, TheChosenCommandRunsWhileTheTemporaryIdsStillHold)
{
    CWinApp app("Pellidor");
    CCommandWindow main;
    ASSERT_TRUE(main.CreateEx(0, "PellidorTestMain", "Main", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    app.m_pMainWnd = &main;
    CRegisterFixture fixture;
    CFormRecordContext context({{}, {}, [](CMenu& menu, CRecordPopupCommands& commands) {
                                    menu.AppendMenu(MF_STRING, commands.Add(33100, 0, 2), "Go To R2");
                                }});
    context.SetRecord(&fixture.reg, kSomeList, 1);
    std::vector<UINT> sent;
    std::vector<int> lastIdsThen;
    main.onCommand = [&](UINT id) {
        sent.push_back(id);
        lastIdsThen.push_back(context.GetCommands().GetLastId());
    };

    for (const bool choose : {false, true}) {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        context.PrepareContextMenu(menu, TPM_RIGHTALIGN, 60, 60);
        WhenMenuShows(choose);
        const UINT chosen = context.RunContextMenu(menu, TPM_RIGHTBUTTON);
        EXPECT_EQ(chosen, choose ? UINT(CRecordCommandTable::kFirstId) : 0u);
        EXPECT_EQ(context.GetCommands().GetLastId(), CRecordCommandTable::kFirstId - 1) << choose;
    }
    // Escape sent nothing; the choice reached the main window with its id still in the map.
    EXPECT_EQ(sent, (std::vector<UINT>{UINT(CRecordCommandTable::kFirstId)}));
    EXPECT_EQ(lastIdsThen, (std::vector<int>{CRecordCommandTable::kFirstId}));

    // A menu without items is not shown.
    CMenu empty;
    ASSERT_TRUE(empty.CreatePopupMenu());
    CFormRecordContext quiet({});
    quiet.PrepareContextMenu(empty, 0, 10, 10);
    EXPECT_EQ(quiet.RunContextMenu(empty, TPM_RIGHTBUTTON), 0u);
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}
