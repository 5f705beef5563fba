// The main window's menus walked as a breeder new to the program would: on a generated herd that holds
// records of every type, each record type's list is shown in turn, every menu of the menu bar and the
// list's row popup (its Linked Records among them, opened with the menu key on the current row as the
// breeder opens it) is opened, and each enabled item is chosen once with every dialog it opens
// cancelled and every question answered No. An item that is enabled but opens nothing and changes
// nothing fails the walk, and so does a command of the program's standard menus that no menu holds.
// The animal list's row popup is walked again once the breeder has entered a name of their own that
// no contact carries: then no cavy is theirs to sell.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "app/gui/RecordTypeBar.h"
#include "app/gui/SplashWnd.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuOwnerDraw.h"
#include "platform/gui/QtText.h"
#include "platform/gui/StatusBarCtrl.h"
#include "platform/gui/Wnd.h"
#include "resources/database.h"
#include "resources/document_commands.h"
#include "resources/form_views.h"
#include "resources/inconsistencies.h"
#include "resources/index_editors.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "resources/record_view_output.h"
#include "resources/records.h"
#include "store/document/RecordPosition.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "tests/records/OwnNamesForTests.h"
#include "tests/support/GuiTestSupport.h"
#include "ui/dialogs/DialogUiServices.h"
#include "ui/dialogs/ProgressWnd.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "ui/recordview/RecordListView.h"
#include "ui/recordview/RecordViewPlaces.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// The desktop's side recorded instead of done: no browser, mail program or printer set-up starts.
class CRecordingDesktop : public CDialogUiServices
{
public:
    int OpenWithDesktop(LPCTSTR, BOOL) override
    {
        ++m_nOpened;
        return kOpenSucceeded;
    }
    int SetClipboardData(CWnd*, UINT, const void*, size_t) override
    {
        ++m_nOpened;
        return ClipboardDone;
    }
    BOOL GetClipboardData(UINT, std::string&, BOOL& present) override
    {
        present = FALSE;
        return TRUE;
    }
    BOOL EditPrinterDevMode(CWnd*, LPCTSTR, std::string&) override
    {
        ++m_nOpened;
        return FALSE;
    }
    int m_nOpened = 0;
};

// Cancels every modal window that comes on screen while it lives: the program's dialogs end with
// Cancel, the desktop's own (file, print) are rejected. It counts them.
class CDialogCanceller
{
public:
    CDialogCanceller()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            m_before.insert(widget);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { CancelOne(); });
        m_timer.start(1);
    }
    int Count() const { return m_nCancelled; }

private:
    void CancelOne()
    {
        // A progress window, modal or not, is left to its work.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = modal ? dynamic_cast<CDialog*>(CWnd::FromQWidget(modal)) : nullptr) {
            ++m_nCancelled;
            dialog->EndDialog(IDCANCEL);
            return;
        }
        if (auto* qtDialog = qobject_cast<QDialog*>(modal)) {
            ++m_nCancelled;
            qtDialog->reject();
            return;
        }
        // A window of the program's own that holds the user (an import's), closed as the user closes it.
        CWnd* window = modal ? CWnd::FromQWidget(modal) : nullptr;
        if (window && window->m_hWnd && !dynamic_cast<CProgressWnd*>(window) && !m_closed.count(modal)) {
            m_closed.insert(modal);
            ++m_nCancelled;
            window->PostMessage(WM_CLOSE);
            return;
        }
        // A dialog the program runs without Qt's modality ends with Cancel; another window of its own that
        // the command waits on (the About window) is closed.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (m_before.count(widget) || !widget->isVisible()) continue;
            CWnd* window = CWnd::FromQWidget(widget);
            // The About window is one kind of progress window, which the walk otherwise leaves to its work.
            if (auto* about = dynamic_cast<CAboutWnd*>(window)) {
                m_before.insert(widget);
                ++m_nCancelled;
                about->m_bCancelled = TRUE;
                return;
            }
            if (!window || !window->m_hWnd || dynamic_cast<CProgressWnd*>(window)) continue;
            m_before.insert(widget);
            ++m_nCancelled;
            if (auto* dialog = dynamic_cast<CDialog*>(window))
                dialog->EndDialog(IDCANCEL);
            else
                window->PostMessage(WM_CLOSE);
            return;
        }
    }

    std::set<QWidget*> m_before;
    std::set<QWidget*> m_closed;
    QTimer m_timer;
    int m_nCancelled = 0;
};

struct CWalkedType
{
    ERecordType type;
    UINT goTo;
};
constexpr CWalkedType kWalkedTypes[] = {
    {kAnimalRecords, ID_GOTO_ANIMALS},
    {kContactRecords, ID_GOTO_CONTACTS},
    {kMatingRecords, ID_GOTO_MATINGS},
    {kVaccinationRecords, ID_GOTO_VACCINATIONS},
    {kTrialMatingRecords, ID_GOTO_TRIAL_MATINGS},
    {kVetRecords, ID_GOTO_VET_RECORDS},
    {kAppointmentRecords, ID_GOTO_APPOINTMENTS},
    {kAccountingRecords, ID_GOTO_ACCOUNTS},
    {kShowRecords, ID_GOTO_SHOWS},
};

// Commands the walk never chooses: they end the program, or put another database in the herd's place.
bool IsNeverChosen(UINT id)
{
    const bool recentFile = id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 16;
    return id == ID_APP_EXIT || id == ID_FILE_NEW || recentFile;
}

// Commands that rightly do nothing at the point the walk reaches them: tagging every record of an index
// whose records an earlier Tag All tagged.
bool MayDoNothing(UINT id)
{
    return id == ID_TAG_ALL_INDEX;
}

// The menus whose items depend on the record type shown, by their position on the menu bar's popups'
// first command: Record, Tag, Form, Tools and Index are walked for every type, the others once.
bool IsRecordTypeMenu(CMenu& popup)
{
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        const UINT id = popup.GetMenuItemID(i);
        if (id == 0 || id == UINT(-1)) continue;
        return id == ID_RECORD_ADD || id == ID_TAG_RECORD || id == ID_FORM_PRINT ||
               id == ID_TOOLS_PRINT_REPORT || id == ID_INDEX_SELECTION_CRITERIA ||
               id == ID_INDEX_DISPLAYED_COLUMNS || id == ID_INDEX_SORT_ORDER || id == ID_INDEX_WIZARD;
    }
    return false;
}

class MenuWalkTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        m_pSavedServices = &GetUiServices();
        SetUiServices(&m_desktop);
    }
    void TearDown() override
    {
        SetUiServices(m_pSavedServices);
        ProgramTest::TearDown();
    }

    CRecordListView* ShownList()
    {
        return DYNAMIC_DOWNCAST(CRecordListView, Frame().GetRecordTypeBar()->GetCurrentPageWnd());
    }

    void Show(const CWalkedType& list)
    {
        Frame().SendMessage(WM_COMMAND, list.goTo);
        PumpPending();
        m_nShownType = int(list.type);
        ShowDefaultIndex();
    }
    // The list in the order of its record type's default index (named with the empty text). A search
    // shows its results in place of any other the list showed, but one run again over the results it
    // showed before changes nothing, and one of another type's records may have shown them already.
    void ShowDefaultIndex()
    {
        CRecordListView* list = ShownList();
        if (list && !list->GetActiveIndexName().IsEmpty()) {
            list->ShowIndex("");
            PumpPending();
        }
    }
    // Back to the list of the type being walked in its default order, after a command that went
    // elsewhere, showed search results or began designing.
    void Restore()
    {
        if (IsFormBeingDesigned()) {
            Frame().SendMessage(WM_COMMAND, ID_FORM_DESIGN_MODE);
            PumpPending();
        }
        CRecordListView* list = ShownList();
        if (!list || list->GetRegister() != m_app.GetDocument()->GetRegister(m_nShownType)) {
            for (const CWalkedType& type : kWalkedTypes)
                if (int(type.type) == m_nShownType) Show(type);
        }
        ShowDefaultIndex();
    }

    // What a command can change without opening anything: the records (a change to one counted as the
    // database commits it), tags and the database's changed mark, the rows shown, the place shown and the
    // windows on screen, the clipboard.
    CString Fingerprint()
    {
        CString print;
        CDatabaseDocument& doc = *m_app.GetDocument();
        print.Format("%d|%d|%s|", int(doc.IsModified()), doc.GetCommitCount(), LPCTSTR(doc.GetPathName()));
        for (int n = 0; n < doc.GetRegisterCount(); ++n) {
            CRegister& reg = *doc.GetRegister(n);
            CString part;
            part.Format("%d/%d/%s/%s/%s/%s|", reg.GetRecordCount(), int(reg.m_tagged.GetCount()),
                        LPCTSTR(reg.GetActiveIndexName()), LPCTSTR(reg.GetSelectedItemName(0)),
                        LPCTSTR(reg.GetSelectedItemName(1)), LPCTSTR(reg.GetSelectedItemName(2)));
            print += part;
        }
        // The rows the list shows and the search that found them.
        if (CRecordListView* list = ShownList(); list && list->GetActiveIndex()) {
            const CRecordIndex& index = *list->GetActiveIndex();
            CString part;
            part.Format("%d/%s|", index.GetCount(), LPCTSTR(index.m_strSelectionText));
            print += part;
        }
        CRecordPosition place;
        if (Frame().GetPlaces() && Frame().GetPlaces()->GetCurrentPlace(place)) {
            CString part;
            part.Format("%d/%d/%s|", place.m_nRegister, place.m_nRecord, LPCTSTR(place.m_strIndexName));
            print += part;
        }
        CString caption;
        Frame().GetWindowText(caption);
        print += caption + "|";
        // The panes of the views' own status bars: a form's Document or Design among them.
        for (QWidget* widget : Frame().GetQWidget()->findChildren<QWidget*>()) {
            auto* bar =
                widget->isVisible() ? dynamic_cast<CStatusBarCtrl*>(CWnd::FromQWidget(widget)) : nullptr;
            for (int pane = 0; bar && pane < bar->GetParts(0, nullptr); ++pane)
                print += bar->GetText(pane) + "|";
        }
        int visible = 0;
        for (QWidget* widget : Frame().GetQWidget()->findChildren<QWidget*>())
            visible += widget->isVisible() ? 1 : 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            visible += widget->isVisible() ? 1000 : 0;
        CString part;
        part.Format("%d|", visible);
        print += part;
        print += FromQString(QGuiApplication::clipboard()->text());
        return print;
    }

    // Chooses the command as from its menu (`send` chooses it, by default a WM_COMMAND to the main
    // window), every dialog it opens cancelled; fails when it opened nothing and changed nothing.
    void Choose(UINT id, const CString& text, const std::function<void()>& send = {})
    {
        m_chosen.insert(id);
        const QWidgetList shown = QApplication::topLevelWidgets();
        const std::set<QWidget*> before(shown.begin(), shown.end());
        const CString print = Fingerprint();
        const size_t messages = s_texts.size();
        const int opened = m_desktop.m_nOpened;
        // The tip the start-up's watch closes, when it sees the tip before the canceller does.
        const int tips = m_tipsShown;
        int cancelled = 0;
        {
            CDialogCanceller canceller;
            if (send)
                send();
            else
                Frame().SendMessage(WM_COMMAND, id);
            PumpPending();
            cancelled = canceller.Count();
        }
        // A window left open (a report, a progress window) counts as opened and is closed.
        int left = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (before.count(widget) || !widget->isVisible()) continue;
            ++left;
            if (CWnd* window = CWnd::FromQWidget(widget); window && window->m_hWnd)
                window->SendMessage(WM_CLOSE);
            else
                widget->close();
        }
        PumpPending();
        const bool acted = cancelled > 0 || left > 0 || s_texts.size() > messages ||
                           m_desktop.m_nOpened > opened || m_tipsShown > tips || Fingerprint() != print;
        if (!MayDoNothing(id))
            EXPECT_TRUE(acted) << "enabled but did nothing: \"" << LPCTSTR(text) << "\" (" << id
                               << ") on record type " << m_nShownType;
        ++m_nRun;
        Restore();
    }

    // Walks the popup at `path` below the menu that `open` gives (opening each popup on the way as the
    // user does), choosing every enabled item; `once` leaves out commands chosen before.
    void WalkPopup(const std::function<CMenu*(const std::vector<int>&)>& open, std::vector<int> path,
                   bool once)
    {
        CMenu* menu = open(path);
        if (!menu) return;
        const int count = menu->GetMenuItemCount();
        for (int i = 0; i < count; ++i) {
            menu = open(path);
            if (!menu || i >= menu->GetMenuItemCount()) return;
            std::vector<int> below = path;
            below.push_back(i);
            if (menu->GetSubMenu(i)) {
                WalkPopup(open, below, once);
                continue;
            }
            const UINT id = menu->GetMenuItemID(i);
            if (id == 0) continue;
            m_held.insert(id);
            // The program's menus are owner-drawn: the item's action carries the text the breeder reads.
            const QList<QAction*> actions = menu->GetQMenu()->actions();
            const CString text = i < actions.size() ? FromQString(actions[i]->text()) : CString();
            EXPECT_FALSE(text.IsEmpty())
                << "an item without text: " << id << " on record type " << m_nShownType;
            if ((menu->GetMenuState(UINT(i), MF_BYPOSITION) & MF_GRAYED) || IsNeverChosen(id)) continue;
            if (once && m_chosen.count(id)) continue;
            // Going to the list shown goes nowhere.
            if (id == kWalkedTypes[WalkedTypeIndex()].goTo) continue;
            Choose(id, text);
        }
    }

    int WalkedTypeIndex() const
    {
        for (int n = 0; n < int(std::size(kWalkedTypes)); ++n)
            if (int(kWalkedTypes[n].type) == m_nShownType) return n;
        return 0;
    }

    // The menu bar's popup at the path, each popup on the way opened.
    CMenu* OpenBarPath(const std::vector<int>& path)
    {
        CMenu* menu = Frame().GetMenu();
        for (int position : path) {
            CMenu* sub = menu ? menu->GetSubMenu(position) : nullptr;
            if (!sub) return nullptr;
            Frame().SendMessage(WM_INITMENUPOPUP, WPARAM(sub->GetSafeHmenu()),
                                MAKELPARAM(WORD(position), FALSE));
            menu = sub;
        }
        return menu;
    }

    struct CShownItem
    {
        UINT id;
        CString text;
        bool enabled;
        bool popup;
    };
    // The items of the list's row popup at `path`, as they show after the menu key on the current row,
    // each popup on the way opened with the Right key; `choose` (a position) chooses that item with
    // Return, otherwise the popup is closed with Escape. The list acts on the choice as on the
    // breeder's.
    std::vector<CShownItem> RightClickRow(const std::vector<int>& path, int choose = -1)
    {
        std::vector<CShownItem> items;
        CRecordListView* list = ShownList();
        if (!list) return items;
        const auto key = [](QWidget* menu, int qtKey) {
            QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
            QApplication::sendEvent(menu, &press);
        };
        const auto closeAll = [&] {
            for (int n = 0; n < 8 && QApplication::activePopupWidget(); ++n)
                key(QApplication::activePopupWidget(), Qt::Key_Escape);
        };
        // Each step waits for the popup it opened to show.
        QMenu* current = nullptr;
        size_t depth = 0;
        int tries = 0;
        std::function<void()> act = [&] {
            if (!current) current = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (++tries > 400) {
                ADD_FAILURE() << "the row popup did not open as far as it should, on record type "
                              << m_nShownType;
                closeAll();
                return;
            }
            if (!current) {
                QTimer::singleShot(5, act);
                return;
            }
            if (depth < path.size()) {
                QAction* action = current->actions().value(path[depth]);
                if (!action || !action->menu()) {
                    ADD_FAILURE() << "no popup at that place of the row popup";
                    closeAll();
                    return;
                }
                if (action->menu()->isVisible()) {
                    current = action->menu();
                    ++depth;
                } else {
                    current->setActiveAction(action);
                    key(current, Qt::Key_Right);
                }
                QTimer::singleShot(5, act);
                return;
            }
            for (QAction* action : current->actions())
                items.push_back({action->isSeparator() || action->menu() ? 0 : MenuItemIdOf(action),
                                 FromQString(action->menu() ? action->menu()->title() : action->text()),
                                 action->isEnabled(), action->menu() != nullptr});
            if (QAction* chosen = choose >= 0 ? current->actions().value(choose) : nullptr) {
                current->setActiveAction(chosen);
                key(current, Qt::Key_Return);
                return;
            }
            closeAll();
        };
        QTimer::singleShot(5, act);
        // The keyboard's request, which opens the popup on the current row wherever the list is scrolled.
        list->m_list.SendMessage(WM_CONTEXTMENU, WPARAM(list->m_list.m_hWnd), MAKELPARAM(-1, -1));
        return items;
    }

    // Walks the row popup at `path` as WalkPopup walks a menu of the menu bar.
    void WalkRowPopup(const std::vector<int>& path)
    {
        const std::vector<CShownItem> items = RightClickRow(path);
        for (int i = 0; i < int(items.size()); ++i) {
            const CShownItem& item = items[size_t(i)];
            std::vector<int> below = path;
            below.push_back(i);
            if (item.popup) {
                // A grey popup does not open.
                if (item.enabled) WalkRowPopup(below);
                continue;
            }
            if (item.id == 0) continue;
            m_held.insert(item.id);
            EXPECT_FALSE(item.text.IsEmpty())
                << "an item without text: " << item.id << " on record type " << m_nShownType;
            if (!item.enabled || IsNeverChosen(item.id)) continue;
            if (item.id == kWalkedTypes[WalkedTypeIndex()].goTo) continue;
            Choose(item.id, item.text, [this, path, i] { RightClickRow(path, i); });
        }
    }

    CRecordingDesktop m_desktop;
    CUiServices* m_pSavedServices = nullptr;
    int m_nShownType = -1;
    int m_nRun = 0;
    // Every command id a menu held, and every one chosen.
    std::set<UINT> m_held;
    std::set<UINT> m_chosen;
};

TEST_F(MenuWalkTest, EveryEnabledItemOfEveryMenuDoesSomethingAndTheStandardMenusAreWhole)
{
    StartOnHerd("Walk.vdb", kMinHerdAnimals, 5);
    CDatabaseDocument& doc = *m_app.GetDocument();
    for (const CWalkedType& list : kWalkedTypes)
        ASSERT_GT(doc.GetRegister(int(list.type))->GetRecordCount(), 0) << "record type " << int(list.type);

    bool first = true;
    for (const CWalkedType& list : kWalkedTypes) {
        Show(list);
        ASSERT_NE(ShownList(), nullptr) << int(list.type);
        ASSERT_NE(ShownList()->GetCurrentRecordNumber(), int(CRegister::kNoRecord)) << int(list.type);
        CMenu* bar = Frame().GetMenu();
        ASSERT_NE(bar, nullptr);
        for (int position = 0; position < bar->GetMenuItemCount(); ++position) {
            CMenu* popup = OpenBarPath({position});
            if (!popup) continue;
            const bool typeMenu = IsRecordTypeMenu(*popup);
            if (!first && !typeMenu) continue;
            WalkPopup([this](const std::vector<int>& path) { return OpenBarPath(path); }, {position},
                      !typeMenu);
        }
        WalkRowPopup({});
        first = false;
    }
    {
        const CScopedOwnNames names{"Nobody Of This Herd"};
        Show(kWalkedTypes[0]);
        WalkRowPopup({});
    }
    EXPECT_EQ(doc.GetPathName(), m_files.Path("Walk.vdb")) << "the walk kept to the herd";

    // The commands of the menus Database, Index, Record > Advanced, Tools > Advanced and Form.
    const UINT standard[] = {
        ID_FILE_NEW,
        ID_FILE_OPEN,
        ID_FILE_SAVE,
        ID_FILE_SAVE_AS,
        ID_DATABASE_PROPERTIES,
        ID_APP_EXIT,
        // Database: Backup, Restore, Test Backup.
        33136,
        33140,
        33141,
        ID_INDEX_SELECTION_CRITERIA,
        ID_INDEX_SORT_ORDER,
        ID_INDEX_DISPLAYED_COLUMNS,
        ID_INDEX_WIZARD,
        ID_RECORD_DELETE_MANY,
        ID_RECORD_POWER_FIND,
        ID_RECORD_FIND_REPLACE,
        ID_RECORD_CHANGE_CASE,
        ID_RECORD_TRANSFER_FIELD,
        ID_TOOLS_DETECT_INCONSISTENCIES,
        ID_TOOLS_CLEAR_HISTORY_FIELDS,
        ID_TOOLS_REPAIR_DATABASE,
        ID_FORM_PRINT,
        ID_FORM_COPY,
        ID_FORM_SAVE_AS,
        ID_FORM_HTML_PREVIEW,
        ID_FORM_NEW,
        ID_FORM_ORGANISE,
        ID_FORM_PROPERTIES,
        ID_FORM_DESIGN_MODE,
        ID_FORM_DOCUMENT_TEMPLATES,
        ID_FORM_TEXT_TEMPLATES,
        ID_FORM_HTML_TEMPLATES,
    };
    for (UINT id : standard)
        EXPECT_TRUE(m_held.count(id)) << "no menu holds command " << id;
    EXPECT_GT(m_nRun, 100) << "the walk chose that many items";
}

} // namespace
