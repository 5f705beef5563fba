/*
 * Lists a merge box's fields and edits them on copies. FillList clones m_itemList into m_working,
 * and each row's item data points at one of those clones; SaveList rebuilds m_itemList from the
 * rows, so row order becomes item order. Edits to single fields change the clones, while scaling
 * and moving save first, change m_itemList and refill. A row and its owner in m_working must come
 * and go together. The functions installed at the end carry the items from the box to the page and
 * back.
 */
#include "merge/gui/MergeFieldsPage.h"

#include "forms/designer/gui/FormPrinterPage.h"
#include "forms/designer/gui/PrintingWindow.h"
#include "merge/MergeFieldsBox.h"
#include "forms/model/DocForm.h"
#include "merge/gui/MergeFieldDlg.h"
#include "merge/gui/MergeFieldsCommonDlg.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "resources/asks.h"
#include "resources/merge_fields.h"
#include "resources/text_dialogs.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/asks/PercentEntryDlg.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "text/NamedStringMap.h"
#include "ui/dialogs/HostWindows.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/listdialogs/XYMeasurementDlg.h"

#include <algorithm>

namespace {

constexpr DWORD kOnOne = CButtonEnabler::EnableOnOne;
constexpr DWORD kOnOneOrMany = CButtonEnabler::EnableOnOne | CButtonEnabler::EnableOnMany;

// Row data is a borrowed pointer; m_working owns the item.
CMergeItem* ItemOf(DWORD_PTR data)
{
    return reinterpret_cast<CMergeItem*>(data);
}

} // namespace

// The dialog changes the working item itself, and only on OK. The row then has to be rebuilt,
// since its text was made from the old values.
DWORD CEditMergeFieldAction::OnItem(int nRow, LPCTSTR, int, DWORD_PTR dwData)
{
    CMergeItem* item = ItemOf(dwData);
    if (!item) return 0;
    if (!EditMergeItemInDialog(*item, m_page.m_pRegister, m_page.WorkingItems(), m_page.DialogParent()))
        return 0;
    m_page.ReplaceEntry(nRow, item, TRUE);
    return 0;
}

DWORD CDeleteMergeFieldAction::OnItem(int, LPCTSTR, int, DWORD_PTR dwData)
{
    // The returned owner is dropped, which destroys the item at once. The row's data dangles until
    // the row is removed, so nothing may read it in between.
    m_page.TakeWorkingItem(ItemOf(dwData));
    return ItemDeleteAndSelectNext;
}

// For the id "Total", n = 1 gives "Copy of Total" and n = 2 gives "Copy(2) of Total".
CString MergeCopyId(const CString& id, int n)
{
    CString copy = "Copy";
    if (n > 1) copy.AppendFormat("(%d)", n);
    return copy + " of " + id;
}

IMPLEMENT_DYNAMIC(CMergeFieldsPage, CBoxPropertyPage)

CMergeFieldsPage::CMergeFieldsPage(CRegister* reg) : CBoxPropertyPage(IDD_MERGE_FIELDS_PAGE, reg) {}

CMergeFieldsPage::~CMergeFieldsPage() = default;

BOOL CMergeFieldsPage::OnInitDialog()
{
    // The base call comes first because it runs the exchange that binds the controls; before that
    // the list and buttons have no window to attach.
    CBoxPropertyPage::OnInitDialog();
    m_up.Attach(&m_list, &m_upAction, kOnOne | CButtonEnabler::DisableOnFirst, 2);
    m_down.Attach(&m_list, &m_downAction, kOnOne | CButtonEnabler::DisableOnLast, 2);
    m_edit.Attach(&m_list, &m_editAction, kOnOne, 1);
    m_delete.Attach(&m_list, &m_deleteAction, kOnOneOrMany, 1);
    // Duplicate has no action object: the enabler only switches the button on and off, and
    // OnCommand does the work.
    m_list.m_enabler.AddButton(m_duplicate.GetSafeHwnd(), kOnOneOrMany, 1);
    m_list.m_enabler.m_pAction = &m_editAction;
    return TRUE;
}

void CMergeFieldsPage::DoDataExchange(CDataExchange* pDX)
{
    CBoxPropertyPage::DoDataExchange(pDX);
    DDX_CtrlWithFont(pDX, IDC_MERGE_LIST, m_list);
    DDX_Ctrl(pDX, IDC_MERGE_ADD, m_add);
    DDX_Ctrl(pDX, IDC_MERGE_DUPLICATE, m_duplicate);
    DDX_Ctrl(pDX, IDC_MERGE_EDIT, m_edit);
    DDX_Ctrl(pDX, IDC_MERGE_DELETE, m_delete);
    DDX_Ctrl(pDX, IDC_MERGE_UP, m_up);
    DDX_Ctrl(pDX, IDC_MERGE_DOWN, m_down);
    DDX_Ctrl(pDX, IDC_MERGE_ADVANCED, m_advanced);
    // Comes after the controls are bound, because both functions work on m_list.
    if (pDX->m_bSaveAndValidate)
        SaveList();
    else
        FillList();
}

CString CMergeFieldsPage::Describe(const CMergeItem& item) const
{
    // Without a register no description can be built, so the bare Id stands in.
    return m_pRegister ? item.GetDescription(*m_pRegister) : item.m_strId;
}

void CMergeFieldsPage::FitList()
{
    CListCtrlHelper(&m_list, nullptr).AutoSizeColumns();
}

// A row of -1 appends, so the index the list returns is the one to use afterwards. The list does
// not own the item: the caller must keep it in m_working.
int CMergeFieldsPage::InsertEntry(int row, CMergeItem* item)
{
    const int at = m_list.InsertString(row, Describe(*item));
    m_list.SetItemData(at, DWORD_PTR(item));
    return at;
}

void CMergeFieldsPage::FillList()
{
    // The caret is remembered because ResetContent loses it.
    const int current = m_list.GetCount() > 0 ? m_list.GetCaretIndex() : -1;
    // Rows go before the items they point at, so no row is left with a dangling pointer.
    m_list.ResetContent();
    m_working.clear();
    for (int i = 0; i < m_itemList.GetCount(); ++i) {
        auto copy = std::make_unique<CMergeItem>(*m_itemList.GetAt(i));
        // Done on the copy, so m_itemList keeps its own state until the next SaveList.
        if (m_pRegister) copy->ValidateFieldRef(*m_pRegister);
        InsertEntry(-1, copy.get());
        // Moving the unique_ptr leaves the item at its address, so the pointer just stored in the
        // row stays good.
        m_working.push_back(std::move(copy));
    }
    FitList();
    // Falls back to the first row when the old one is gone: caret 4 with three rows left gives 0,
    // and an empty list gives -1.
    const int row = current >= 0 && current < m_list.GetCount() ? current : (m_list.GetCount() > 0 ? 0 : -1);
    if (row >= 0) m_list.SetCaretIndex(row);
    // Setting rows and caret from code sends no selection notice, so the buttons are updated by
    // hand.
    m_list.m_enabler.Update();
}

// Stores copies instead of moving the working items out, so the rows stay usable afterwards. It
// walks the rows because m_working does not follow their order: additions go to its end wherever
// their row is.
void CMergeFieldsPage::SaveList()
{
    m_itemList.DeleteAll();
    for (int row = 0; row < m_list.GetCount(); ++row)
        if (CMergeItem* item = ItemOf(m_list.GetItemData(row)))
            m_itemList.Add(std::make_unique<CMergeItem>(*item));
}

// Pointers come in m_working's order, not the list's, and hold only until the item is deleted or
// FillList runs.
std::vector<CMergeItem*> CMergeFieldsPage::WorkingItems() const
{
    std::vector<CMergeItem*> items;
    for (const auto& item : m_working)
        items.push_back(item.get());
    return items;
}

// Finds the item by address and passes ownership to the caller, or gives null if the page does not
// hold it. The row is left for the caller to remove.
std::unique_ptr<CMergeItem> CMergeFieldsPage::TakeWorkingItem(const CMergeItem* item)
{
    const auto found =
        std::find_if(m_working.begin(), m_working.end(),
                     [&](const std::unique_ptr<CMergeItem>& held) { return held.get() == item; });
    if (found == m_working.end()) return nullptr;
    std::unique_ptr<CMergeItem> taken = std::move(*found);
    m_working.erase(found);
    return taken;
}

// A list box cannot change the text of a row, so the row is deleted and inserted again at the same
// index. Its item data and selection go with it, which is why the item is passed in and `select`
// restores the selection.
void CMergeFieldsPage::ReplaceEntry(int row, CMergeItem* item, BOOL select)
{
    m_list.DeleteString(row);
    InsertEntry(row, item);
    FitList();
    if (select) m_list.SetSel(row, TRUE);
}

CWnd* CMergeFieldsPage::DialogParent()
{
    return FindTopLevelHost(this);
}

std::vector<int> CMergeFieldsPage::SelectedRows() const
{
    // GetSelCount gives -1 on a single-selection list, which would become a huge size without the
    // max.
    std::vector<int> rows(size_t(std::max(0, m_list.GetSelCount())));
    if (!rows.empty()) rows.resize(size_t(m_list.GetSelItems(int(rows.size()), rows.data())));
    // Ascending order is relied on by the callers: OnDuplicate takes the last entry as the lowest
    // selected row on screen.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CMergeFieldsPage::OnAdd()
{
    auto item = std::make_unique<CMergeItem>();
    // The new item is not among the working items yet, and a cancel simply destroys it.
    if (!EditMergeItemInDialog(*item, m_pRegister, WorkingItems(), DialogParent())) return;
    const int current = m_list.GetCount() > 0 ? m_list.GetCaretIndex() : -1;
    // The new row goes in front of the caret row, or at the end of an empty list.
    const int row = InsertEntry(current >= 0 && current < m_list.GetCount() ? current : -1, item.get());
    m_working.push_back(std::move(item));
    FitList();
    // An index of -1 clears the selection on all rows, leaving the new one as the only one
    // selected.
    m_list.SetSel(-1, FALSE);
    m_list.SetSel(row, TRUE);
    m_list.SetCaretIndex(row);
    m_list.m_enabler.Update();
}

void CMergeFieldsPage::OnDuplicate()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    // The copies form a block below the last selected row: rows 1 and 3 get theirs at 4 and 5.
    // Nothing is inserted above a row still to be read, so the collected indices stay right.
    int insertAt = rows.back() + 1;
    for (const int row : rows) {
        const CMergeItem* source = ItemOf(m_list.GetItemData(row));
        if (!source) continue;
        auto copy = std::make_unique<CMergeItem>(*source);
        // Counts up until the Id is free, ignoring case. Copies made earlier in this run count
        // too, as they are already in m_working; if "Copy of Total" exists, the next is "Copy(2)
        // of Total".
        for (int n = 1;; ++n) {
            const CString id = MergeCopyId(source->m_strId, n);
            const bool taken = std::any_of(m_working.begin(), m_working.end(), [&](const auto& item) {
                return item->m_strId.CompareNoCase(id) == 0;
            });
            if (!taken) {
                copy->m_strId = id;
                break;
            }
        }
        InsertEntry(insertAt++, copy.get());
        m_working.push_back(std::move(copy));
    }
    FitList();
    m_list.m_enabler.Update();
}

void CMergeFieldsPage::OnAdvanced()
{
    CRect button;
    m_advanced.GetWindowRect(&button);
    // The same limit of two that OnCommonProperties checks.
    const BOOL several = m_list.GetSelCount() >= 2;
    CMyPopupMenu menu;
    menu.m_bScreenFromWindow = FALSE;
    menu.AppendMenu(MF_STRING, ID_MERGE_SCALE_ALL, "Scale All...");
    menu.AppendMenu(MF_STRING, ID_MERGE_MOVE_ALL, "Move All...");
    menu.AppendMenu(MF_STRING | (several ? 0 : MF_GRAYED), ID_MERGE_COMMON_PROPERTIES,
                    "Common Properties...");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_MERGE_SELECT_ALL, "Select All");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_MERGE_TEST_PRINTING_WINDOW, "Test Printing Window...");
    menu.SetPosition(this, button.right, button.top);
    const UINT chosen = menu.Track(TPM_LEFTALIGN | TPM_LEFTBUTTON);
    // Track gives 0 when nothing was chosen. The command is sent with an lParam of 0, which
    // OnCommand accepts as a menu choice.
    if (chosen) SendMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

namespace {

// A scale of nothing or less would leave every item without a size, its layout lost.
class CScaleAllDlg : public CPercentEntryDlg
{
public:
    using CPercentEntryDlg::CPercentEntryDlg;
    CString CheckText(const CString& text) override
    {
        // The base check runs first, so m_value is looked at only for a text it has accepted.
        CString message = CPercentEntryDlg::CheckText(text);
        if (message.IsEmpty() && m_value.ToDouble() <= 0) message = "Invalid percentage";
        return message;
    }
};

} // namespace

void CMergeFieldsPage::OnScaleAll()
{
    CScaleAllDlg dialog(IDD_TEXT_ENTRY_TALL);
    dialog.SetCaptionF("Scale All Fields");
    dialog.m_strPrompt = "Enter the amount to scale all the fields by:";
    // The items' own size to start with: an OK straight away changes nothing.
    dialog.m_strInitial = "100%";
    if (dialog.DoModal() != IDOK) return;
    // One factor serves both directions and keeps proportions: 150% gives 1.5.
    const double factor = dialog.m_value.ToDouble() / 100.0;
    // ScaleAll works on m_itemList, so the page's edits have to be in it first or FillList would
    // throw them away. FillList then replaces all working items, and pointers taken earlier are
    // void.
    SaveList();
    m_itemList.ScaleAll(factor, factor);
    FillList();
}

void CMergeFieldsPage::OnMoveAll()
{
    // The limits are symmetric, so a move may go equally far either way.
    CFixedDecimal lowest, highest;
    lowest.FromDouble(-kMergeMoveAllMostInches);
    highest.FromDouble(kMergeMoveAllMostInches);
    CXYMeasurementDlg dialog(IDD_XY_MEASUREMENT, DialogParent(), lowest, highest);
    dialog.SetCaptionF("Move All Fields");
    dialog.m_strMessage = "Enter the amount to move all the fields by:";
    if (dialog.DoModal() != IDOK) return;
    // Save, change, refill, in the same order and for the same reason as in OnScaleAll.
    SaveList();
    m_itemList.MoveAll(dialog.m_x.ToDouble(), dialog.m_y.ToDouble());
    FillList();
}

void CMergeFieldsPage::OnTestPrintingWindow()
{
    CBoxPropertySheet* sheet = GetBoxSheet();
    auto* box = dynamic_cast<CMergeFieldsBox*>(m_pBox);
    // The test needs both the sheet's form and a merge box; without either the command does
    // nothing.
    if (!sheet || !box) return;
    const CNamedStringMap* configs = PrinterPaperConfigsOf(m_pRegister);
    CPrinterPaperConfig config;
    if (!configs || !config.Lookup(*configs, sheet->m_form.m_settings.m_printerPaperName)) {
        ShowWarningMsg(nullptr, 0, "Unable to determine printer for form");
        return;
    }
    // The printer the form prints on must answer, as it would for printing.
    CFormPrinterSource& printers = GetFormPrinterSource();
    SFormPrinterPage printer;
    CString error;
    if (!printers.Open(DatabaseOf(m_pRegister), config, int(sheet->m_form.m_settings.m_printerOptions),
                       printer, error)) {
        ShowWarningMsg(nullptr, 0, "Unable to access printer information: %s", LPCTSTR(error));
        return;
    }
    // Opening was only the check, so the printer is given back before the window comes up.
    printers.Close(printer);
    // Brings unsaved edits into m_itemList, which is then copied for the test.
    SaveList();
    // The box asks with the page's items while the window shows; its stored items stay as they are.
    ++box->m_nTestModeCounter;
    box->m_testItems = m_itemList;
    CPrintingContext context;
    context.values[0] = LPARAM(m_pRegister);
    context.values[1] = sheet->m_record;
    CPrintingWindow window;
    const BOOL shown = window.Run(sheet->m_form, context, DialogParent(), sheet->m_formName, TRUE);
    // Lowered as soon as Run returns, whether or not a window was shown, so that the count
    // balances.
    --box->m_nTestModeCounter;
    if (!shown) ShowInfoMsg(nullptr, 0, "There are no merge items that require a printing window");
}

void CMergeFieldsPage::OnSelectAll()
{
    for (int row = 0; row < m_list.GetCount(); ++row)
        m_list.SetSel(row, TRUE);
    m_list.m_enabler.Update();
}

void CMergeFieldsPage::OnCommonProperties()
{
    const std::vector<int> rows = SelectedRows();
    // Repeats the menu's condition, as the command can also arrive without the menu.
    if (rows.size() < 2) return;
    // Replacing rows deletes them and can shift the caret, so it is put back at the end.
    const int current = m_list.GetCaretIndex();
    CMergeFieldsCommonDlg dialog(DialogParent());
    dialog.m_pRegister = m_pRegister;
    // Rows are ascending, so the topmost selected item comes first and supplies the values the
    // dialog shows.
    for (const int row : rows)
        dialog.m_targets.push_back(ItemOf(m_list.GetItemData(row)));
    if (dialog.DoModal() != IDOK) return;
    // Each row is replaced at its own index, so the remaining row numbers stay valid.
    for (const int row : rows)
        ReplaceEntry(row, ItemOf(m_list.GetItemData(row)), TRUE);
    m_list.SetCaretIndex(current);
    m_list.Invalidate();
}

BOOL CMergeFieldsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Lets through button clicks and menu commands, whose lParam is 0; other notices from the same
    // controls go to the base.
    if (code == BN_CLICKED || lParam == 0) {
        switch (id) {
        case IDC_MERGE_ADD:
            OnAdd();
            return TRUE;
        case IDC_MERGE_DUPLICATE:
            OnDuplicate();
            return TRUE;
        case IDC_MERGE_ADVANCED:
            OnAdvanced();
            return TRUE;
        case ID_MERGE_COMMON_PROPERTIES:
            OnCommonProperties();
            return TRUE;
        case ID_MERGE_SCALE_ALL:
            OnScaleAll();
            return TRUE;
        case ID_MERGE_MOVE_ALL:
            OnMoveAll();
            return TRUE;
        case ID_MERGE_TEST_PRINTING_WINDOW:
            OnTestPrintingWindow();
            return TRUE;
        case ID_MERGE_SELECT_ALL:
            OnSelectAll();
            return TRUE;
        case IDC_MERGE_DELETE:
            // A click is the button's own (it runs the action on the list); this is the Delete key's.
            m_list.m_enabler.RunAction(&m_deleteAction);
            return TRUE;
        default:
            break;
        }
    }
    return CBoxPropertyPage::OnCommand(wParam, lParam);
}

BOOL CMergeFieldsPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE) {
        // Posted, not run here, so the deletion happens after this key message is done with. It
        // takes the same path as a command from the button, and returning TRUE keeps the key from
        // the focused control.
        PostMessage(WM_COMMAND, MAKEWPARAM(IDC_MERGE_DELETE, BN_CLICKED), LPARAM(m_delete.GetSafeHwnd()));
        return TRUE;
    }
    return CBoxPropertyPage::PreTranslateMessage(pMsg);
}

void InstallMergeFieldsPage()
{
    // Registers two functions for this box kind: the first adds the page, the second writes its
    // items back and tells whether anything changed.
    SetBoxKindPages('z', {[](CFormBox& box, CBoxPropertySheet& sheet) {
                              auto* merge = dynamic_cast<CMergeFieldsBox*>(&box);
                              if (!merge) return;
                              auto* page = new CMergeFieldsPage(sheet.m_pRegister);
                              // The page gets its own copy of the items, so the box is untouched
                              // until the second function runs.
                              page->m_itemList = merge->m_items;
                              sheet.AddPage(page);
                          },
                          [](CFormBox& box, CBoxPropertySheet& sheet) {
                              auto* merge = dynamic_cast<CMergeFieldsBox*>(&box);
                              if (!merge) return FALSE;
                              // Looks for the page by type, not by position. TRUE is returned only
                              // when the items really differ from the box's, and an unchanged list
                              // is not assigned.
                              for (int i = 0; i < sheet.GetPageCount(); ++i)
                                  if (auto* page = dynamic_cast<CMergeFieldsPage*>(sheet.GetPage(i));
                                      page && !(page->m_itemList == merge->m_items)) {
                                      merge->m_items = page->m_itemList;
                                      return TRUE;
                                  }
                              return FALSE;
                          }});
}
