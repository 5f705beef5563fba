// Record Purchase and Record Sale in the animal list's row popup, opened with a right click as the
// breeder opens it: each item is offered exactly when the Tools menu offers the command for that cavy,
// and a grey item's prompt line, in either menu, says what the command needs.

#include "tests/app/gui/ProgramTest.h"

#include "platform/gui/Menu.h"
#include "platform/gui/MenuOwnerDraw.h"
#include "platform/gui/QtText.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/OwnContacts.h"
#include "resources/animal_commands.h"
#include "resources/record_list.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/records/OwnNamesForTests.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "tools/dbgen/HerdRegisters.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <map>

namespace {

class RowPopupTransfer : public ProgramTest
{
protected:
    CRegister& Animals() { return *Document().GetRegister(kHerdAnimals); }
    CRegister& Contacts() { return *Document().GetRegister(kHerdContacts); }

    void SetOwner(int animal, int owner)
    {
        BeginTableTransaction(Document().GetRegisterTable(), 1);
        CRecord* copy = Animals().BeginUpdate(animal);
        ASSERT_NE(copy, nullptr);
        if (owner == CRegister::kNoRecord)
            copy->ClearField(animal_fields::kOwner);
        else
            copy->SetFieldLink(animal_fields::kOwner, owner);
        Animals().CommitUpdate(copy);
        EndTableTransaction(Document().GetRegisterTable(), TRUE, 1, FALSE);
    }

    // Makes the cavy the list's current one, as the Tools menu then serves it.
    void MakeCurrent(int animal)
    {
        CRecordListView& list = ShownList();
        ASSERT_TRUE(list.m_list.SetCurrentRecord(animal));
        PumpPending();
        ASSERT_EQ(list.GetCurrentRecordNumber(), animal);
    }

    struct CShownItem
    {
        bool enabled;
        // The status bar's prompt while the item is pointed at.
        CString prompt;
    };
    // Each item of the popup that a right click on the cavy's row opens, by its text, read while the
    // popup shows; the popup is then closed with Escape.
    std::map<CString, CShownItem> RowPopupItems(int animal)
    {
        CRecordListView& list = ShownList();
        CRect row;
        EXPECT_TRUE(list.m_list.GetRowRect(row, list.m_list.GetCurrentRow()));
        std::map<CString, CShownItem> items;
        bool shown = false;
        auto watch = WhenPopupMenuShows([&](QMenu* menu) {
            shown = true;
            SaveWidgetShot(menu, "row-popup");
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || action->menu()) continue;
                menu->setActiveAction(action);
                items[FromQString(action->text())] = {action->isEnabled(),
                                                      Frame().m_wndStatusBar.GetPaneText(0)};
            }
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(menu, &escape);
        });
        list.m_list.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(row.left + 5, row.top + 2));
        *watch = true;
        EXPECT_TRUE(shown) << "the popup showed";
        return items;
    }

    // The Tools menu's item of the command, opened as the menu bar opens it.
    QAction* ToolsItem(UINT id, CMenu*& popup)
    {
        CMenu* bar = Frame().GetMenu();
        for (int position = 0; bar && position < bar->GetMenuItemCount(); ++position) {
            CMenu* sub = bar->GetSubMenu(position);
            if (!sub) continue;
            Frame().SendMessage(WM_INITMENUPOPUP, WPARAM(sub->GetSafeHmenu()),
                                MAKELPARAM(WORD(position), FALSE));
            for (QAction* action : sub->GetQMenu()->actions())
                if (MenuItemIdOf(action) == id) {
                    popup = sub;
                    return action;
                }
        }
        return nullptr;
    }
};

TEST_F(RowPopupTransfer, ThePopupOffersPurchaseAndSaleExactlyWhenToolsDoesAndAGreyItemSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Popup.vdb", 100, 1));
    const CScopedOwnNames none;
    // Two contacts of different names: the breeder's own, and another owner.
    const int own = Contacts().m_allocated.NextMember(0);
    ASSERT_NE(own, CRegister::kNoRecord);
    CString ownSurname;
    {
        CRecordPtr held(&Contacts(), own);
        ownSurname = held->GetFieldText(contact_fields::kSurname, CFieldType::kCurrentValues);
        ASSERT_TRUE(AddOwnNameOf(*held.Get()));
    }
    int other = CRegister::kNoRecord;
    for (int r = Contacts().m_allocated.NextMember(own + 1);
         r != CRegister::kNoRecord && other == CRegister::kNoRecord;
         r = Contacts().m_allocated.NextMember(r + 1)) {
        CRecordPtr held(&Contacts(), r);
        if (held->GetFieldText(contact_fields::kSurname, CFieldType::kCurrentValues) != ownSurname) other = r;
    }
    ASSERT_NE(other, CRegister::kNoRecord);
    RefreshOwnContacts(Document());
    ASSERT_TRUE(IsUsersOwnContact(Contacts(), own));
    ASSERT_FALSE(IsUsersOwnContact(Contacts(), other));

    Command(ID_GOTO_ANIMALS);
    PumpPending();
    const int first = Animals().m_allocated.NextMember(0);
    const int second = Animals().m_allocated.NextMember(first + 1);
    const int third = Animals().m_allocated.NextMember(second + 1);
    ASSERT_NE(third, CRegister::kNoRecord);
    const struct
    {
        const char* what;
        int animal;
        int owner;
        bool purchase, sale;
    } cases[] = {
        {"owned by the breeder", first, own, false, true},
        {"owned by another", second, other, true, false},
        {"no owner", third, CRegister::kNoRecord, false, false},
    };
    for (const auto& c : cases)
        SetOwner(c.animal, c.owner);
    PumpPending();

    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(MakeCurrent(c.animal));
        const std::map<CString, CShownItem> popup = RowPopupItems(c.animal);
        for (const auto& [id, expected] :
             {std::pair{ID_ANIMAL_RECORD_PURCHASE, c.purchase}, std::pair{ID_ANIMAL_RECORD_SALE, c.sale}}) {
            CMenu* tools = nullptr;
            QAction* item = ToolsItem(id, tools);
            ASSERT_NE(item, nullptr) << id;
            // In the terms of the database open, not the names of the terms.
            EXPECT_EQ(FromQString(item->text()),
                      SubstitutedTerms(id == ID_ANIMAL_RECORD_SALE
                                           ? "Record Sale Of This ~Child~/~Animal~..."
                                           : "Record Purchase Of This ~Child~/~Animal~..."));
            EXPECT_EQ(item->isEnabled(), expected) << c.what << ": Tools, " << id;
            const auto shown = popup.find(FromQString(item->text()));
            ASSERT_NE(shown, popup.end())
                << c.what << ": the popup holds " << LPCTSTR(FromQString(item->text()));
            EXPECT_EQ(shown->second.enabled, expected) << c.what << ": popup, " << LPCTSTR(shown->first);
            if (expected) continue;
            // Pointed at, the grey item's prompt line says what the command needs, in Tools and in the
            // popup alike.
            tools->GetQMenu()->setActiveAction(item);
            const CString prompt = Frame().m_wndStatusBar.GetPaneText(0);
            emit tools->GetQMenu()->aboutToHide();
            EXPECT_NE(prompt.Find(id == ID_ANIMAL_RECORD_SALE ? "owner is one of your own contacts"
                                                              : "owner who is not one of your own contacts"),
                      -1)
                << c.what << ": " << LPCTSTR(prompt);
            EXPECT_EQ(shown->second.prompt, prompt) << c.what << ": popup, " << LPCTSTR(shown->first);
        }
    }
}

} // namespace
