/*
 * Runs a dialog that edits the records of one lookup database through a list bound to an index of
 * its register. A command arrives at OnEditorCommand, is checked against the state that GetState
 * gathers and is dispatched to a method; the same rules grey the controls and the menu items.
 * Adding, changing and deleting records is bracketed by the database's BeginUpdate and EndUpdate,
 * and a change that was kept goes on to ShowChange. The caller must set m_pDatabase and
 * m_pRegister before the dialog is initialised, since OnInitDialog uses both.
 */
#include "lookupfiles/gui/LookupListEditor.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/gui/FieldListValuesDlg.h"
#include "lookupfiles/gui/SelectorListSheet.h"
#include "persist/UiServices.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WaitCursor.h"
#include "resources/lookup_editor.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/RegisterListConfigure.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/BulkFieldCommands.h"
#include "ui/lists/gui/ListWnd.h"
#include "ui/recordview/RecordFindDlg.h"

#include <memory>

IMPLEMENT_DYNAMIC(CLookupListEditor, CMyDialog)

BEGIN_MESSAGE_MAP(CLookupListEditor, CMyDialog)
// The sort box and the record list lie between the commands' two runs of ids.
ON_COMMAND_RANGE(ID_LOOKUP_FIELD_LIST_FIRST, ID_LOOKUP_IMPORT_TEXT, &CLookupListEditor::OnEditorCommand)
ON_COMMAND_RANGE(IDC_LOOKUP_UPDATE, ID_LOOKUP_TRANSFER_FIELD, &CLookupListEditor::OnEditorCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_LOOKUP_FIELD_LIST_FIRST, ID_LOOKUP_IMPORT_TEXT,
                           &CLookupListEditor::OnUpdateEditorCommand)
ON_UPDATE_COMMAND_UI_RANGE(IDC_LOOKUP_UPDATE, ID_LOOKUP_TRANSFER_FIELD,
                           &CLookupListEditor::OnUpdateEditorCommand)
ON_CBN_SELCHANGE(IDC_LOOKUP_SORT, &CLookupListEditor::OnSortChange)
END_MESSAGE_MAP()

namespace {

// One pointer shared by all editors. While it is null, GetState reports text import as unavailable
// and ImportTextFile does nothing.
LookupTextImportRunner g_textImportRunner = nullptr;

// The drop-down buttons' arrow: bitmap 1351 in cells of 16 by 15 pixels, image 4 (its index times 256).
constexpr UINT kDropDownButtonImages = 1351;
constexpr int kDropDownImage = 4 * 256;

// The "d-" indexes of the fields are the sort orders; the one of the unique key is none.
constexpr const char* kSortIndexPrefix = "d-";
constexpr const char* kUniquenessIndexName = "d-uniq";

// One of the editor's commands, enabled by the editor's rules over the command filters.
class CLookupEditorCommand : public CCommand
{
public:
    // `run` may be null for a command that is built only to update a control's state. Such an
    // object must not be executed, because Execute calls the pointer without a test.
    CLookupEditorCommand(CLookupListEditor* editor, UINT nId, void (*run)(CLookupListEditor&, UINT))
        : CCommand(editor, nId), m_run(run)
    {
    }
    BOOL IsEnabled() override
    {
        // The state is gathered anew at each call, so the answer follows the current selection and
        // find state and is not fixed when the command is built.
        return CCommand::IsEnabled() && IsLookupEditorCommandEnabled(m_nId, Editor().GetState());
    }
    void Execute() override { m_run(Editor(), m_nId); }

private:
    // The constructor takes only a CLookupListEditor and passes it on as the owner, which is what
    // makes this cast valid.
    CLookupListEditor& Editor() { return *static_cast<CLookupListEditor*>(m_pOwner); }
    void (*m_run)(CLookupListEditor&, UINT);
};

// Runs the record's entry window; whether it was accepted (and, for a change, changed something).
BOOL RunEntry(CRecord& record, BOOL isNew, const CString& title, CWnd* parent)
{
    CEntryDialogRequest request;
    request.m_bNew = isNew;
    request.m_pContext = parent;
    request.m_strTitle = title;
    CEntryDialogResult result;
    if (!OpenEntryDialog(record, request, result)) return FALSE;
    // OK on an untouched existing record gives accepted TRUE but changed FALSE, so the result is
    // FALSE and the caller finishes as if the entry had been cancelled. The same OK on a new
    // record gives TRUE.
    return result.m_bAccepted && (isNew || result.m_bChanged);
}

} // namespace

CLookupListEditor::CLookupListEditor(UINT nIDTemplate, CWnd* pParent) : CMyDialog(nIDTemplate, pParent)
{
    m_list.Register(IDC_LOOKUP_LIST);
}

int CLookupListEditor::GetCurrentRecord() const
{
    // The row count is tested as well as the index, so that a bound but empty list reports
    // kNoRecord.
    return m_list.GetIndex() && m_list.GetRowCount() > 0 ? m_list.GetCurrentRecord()
                                                         : CRecordColumnListWnd::kNoRecord;
}

void SetLookupTextImportRunner(LookupTextImportRunner runner)
{
    g_textImportRunner = runner;
}

LookupEditorState CLookupListEditor::GetState() const
{
    LookupEditorState state;
    state.recordSelected = GetCurrentRecord() != CRecordColumnListWnd::kNoRecord;
    state.findActive = m_bFindActive;
    state.fieldLists = m_bFieldLists;
    // A null database is tolerated here: it reads as no selector list and, below, as no default
    // record.
    state.selectorListAvailable = m_pDatabase && m_pDatabase->HasSelectorList();
    state.textImportAvailable = g_textImportRunner != nullptr;
    state.hasDefaultRecord = m_pDatabase && m_pDatabase->GetDefaultRecord() != CLookupDatabase::kNoRecord;
    return state;
}

void CLookupListEditor::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOOKUP_SORT, m_sort);
    DDX_Control(pDX, IDC_LOOKUP_ADVANCED, m_advanced);
    DDX_Control(pDX, IDC_LOOKUP_ADD, m_add);
    // With the flag off the template may lack this button, and DDX_Control fails on a missing
    // control, so the exchange is left out. OnInitDialog hides the button if it is there after
    // all.
    if (m_bFieldLists) DDX_Control(pDX, IDC_LOOKUP_FIELD_LISTS, m_fieldLists);
}

BOOL CLookupListEditor::OnInitDialog()
{
    // The images are set on the button objects before the base initialisation, whose data exchange
    // attaches the objects to their windows. m_fieldLists may stay unattached.
    for (CMyButton* button : {&m_advanced, &m_add, &m_fieldLists})
        button->SetImages(kDropDownButtonImages, 0, 16, 15, kDropDownImage, kDropDownImage);
    CMyDialog::OnInitDialog();
    if (!m_bFieldLists)
        if (CWnd* button = GetDlgItem(IDC_LOOKUP_FIELD_LISTS)) button->ShowWindow(SW_HIDE);
    {
        CWaitCursor wait;
        // This comes before the loop over the indexes and before the list is bound, so that both
        // work on the register as AfterLoad leaves it.
        m_pDatabase->AfterLoad();
    }
    int initial = -1;
    for (int i = 0; i < m_pRegister->GetIndexCount(); ++i) {
        auto* index = dynamic_cast<CRecordIndex*>(m_pRegister->GetIndex(i));
        // Find must return 0, so the prefix has to open the name: "d-breed" qualifies, while
        // "old-x" gives 2 and is passed over. An index without a description would have no text to
        // show in the box.
        if (!index || index->GetName().Find(kSortIndexPrefix) != 0 ||
            index->GetName() == kUniquenessIndexName || index->GetDescription().IsEmpty())
            continue;
        const int item = m_sort.AddString(index->GetDescription());
        // The pointer stored with the item leads SelectedIndex from the chosen text back to the
        // index. The box only refers to the index, which must stay alive as long as the dialog
        // uses it.
        m_sort.SetItemDataPtr(item, index);
        // The first index whose leading sort key is the database's initial sort field becomes the
        // starting order; later matches are ignored because `initial` is then no longer negative.
        // The size is tested first because key 0 is read.
        if (initial < 0 && index->m_sortKeys.GetSize() > 0 &&
            index->m_sortKeys.GetItem(0)->m_nFieldId == m_pDatabase->GetInitialSortField())
            initial = item;
    }
    // Without a match the first entry is taken. In an empty box this selects nothing, GetCurSel
    // gives -1 and SelectedIndex looks an index up by name.
    m_sort.SetCurSel(initial >= 0 ? initial : 0);
    BindList(CRecordColumnListWnd::kNoRecord);
    m_list.SetFocus();
    // Cleared only after the box and the list are set up; until then OnSortChange returns at once.
    m_bSettingUp = FALSE;
    RefreshDetails();
    UpdateControlsOnIdle();
    // FALSE tells the dialog manager to leave the focus where SetFocus put it, on the list.
    return FALSE;
}

CRecordIndex* CLookupListEditor::SelectedIndex()
{
    const int item = m_sort.GetCurSel();
    // The static cast suffices because OnInitDialog stores nothing but CRecordIndex pointers in
    // the box. The result is null when the lookup by name finds no record index, so callers that
    // use it directly have to test it.
    return item >= 0 ? static_cast<CRecordIndex*>(m_sort.GetItemDataPtr(item))
                     : dynamic_cast<CRecordIndex*>(m_pRegister->FindIndexByName(""));
}

void CLookupListEditor::BindList(int r)
{
    CRecordIndex* index = SelectedIndex();
    // SetIndex is skipped when the list already shows this index, so the method also serves as a
    // refresh after records were added, changed or removed.
    if (m_list.GetIndex() != index) m_list.SetIndex(index, nullptr);
    // The row count first, so that the record is found among all the rows.
    m_list.SyncSelection(FALSE);
    // EnsureCurrent is the fallback both for kNoRecord and for a record that the list cannot make
    // current.
    if (r == CRecordColumnListWnd::kNoRecord || !m_list.SetCurrentRecord(r)) m_list.EnsureCurrent();
    m_list.SyncSelection(FALSE);
}

void CLookupListEditor::RefreshDetails()
{
    // The record may be kNoRecord here, for example after all records were deleted, so the
    // formatter has to cope with that value.
    SetDlgItemText(IDC_LOOKUP_DETAILS, FormatLookupRecordDetails(*m_pRegister, GetCurrentRecord()));
}

void CLookupListEditor::OnSortChange()
{
    if (m_bSettingUp) return;
    // The argument is read before BindList changes the index, so the record that was current stays
    // current at its row in the new order.
    BindList(GetCurrentRecord());
    // Find Next goes on from a row number, and the new order gives the rows other records, so the
    // active find ends here.
    m_bFindActive = FALSE;
    UpdateControlsOnIdle();
}

BOOL CLookupListEditor::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr->idFrom == IDC_LOOKUP_LIST && (hdr->code == LWN_ACTIVATE || hdr->code == LWN_SELCHANGE)) {
        // Activating a row posts the update command instead of running it here, so the entry
        // window opens only after the list has finished sending its notification. The posted
        // command also passes the enable test in OnEditorCommand.
        if (hdr->code == LWN_ACTIVATE)
            PostMessage(WM_COMMAND, IDC_LOOKUP_UPDATE, 0);
        else
            RefreshDetails();
        *pResult = 0;
        return TRUE;
    }
    return CMyDialog::OnNotify(wParam, lParam, pResult);
}

void CLookupListEditor::OnUpdateEditorCommand(CCmdUI* pCmdUI)
{
    CLookupEditorCommand(this, pCmdUI->m_nID, nullptr).UpdateUI(pCmdUI);
}

void CLookupListEditor::OnEditorCommand(UINT nId)
{
    // The lambda has to stay without captures, because the command stores a plain function
    // pointer. That is why the editor and the id come in as arguments.
    CLookupEditorCommand(this, nId, [](CLookupListEditor& editor, UINT id) {
        switch (id) {
        case IDC_LOOKUP_ADD:
        case IDC_LOOKUP_ADVANCED:
        case IDC_LOOKUP_FIELD_LISTS:
            editor.DropMenu(id);
            break;
        case ID_LOOKUP_NEW:
        case ID_LOOKUP_DUPLICATE:
            editor.NewRecord(id == ID_LOOKUP_DUPLICATE);
            break;
        case ID_LOOKUP_ADD_STANDARD:
            editor.AddStandardRecords();
            break;
        case IDC_LOOKUP_UPDATE:
            editor.UpdateRecord();
            break;
        case IDC_LOOKUP_DELETE:
            editor.DeleteRecord();
            break;
        case ID_LOOKUP_DELETE_ALL:
            editor.DeleteAllRecords();
            break;
        case IDC_LOOKUP_FIND:
        case IDC_LOOKUP_FIND_NEXT:
            editor.Find(id == IDC_LOOKUP_FIND_NEXT);
            break;
        case ID_LOOKUP_FIND_REPLACE:
        case ID_LOOKUP_CHANGE_CASE:
        case ID_LOOKUP_TRANSFER_FIELD:
            editor.RunRegisterOperation(id);
            break;
        case ID_LOOKUP_SELECTOR_LIST:
            // The sheet marks the copy modified when it changed the selector list.
            CSelectorListSheet(*editor.m_pDatabase, &editor).DoModal();
            break;
        case ID_LOOKUP_IMPORT_TEXT:
            editor.ImportTextFile();
            break;
        case ID_LOOKUP_IMPORT_LAYOUTS:
            editor.ConfigureImportLayouts();
            break;
        case ID_LOOKUP_SET_DEFAULT:
            editor.SetDefault(editor.GetCurrentRecord());
            break;
        case ID_LOOKUP_SET_NO_DEFAULT:
            editor.SetDefault(CLookupDatabase::kNoRecord);
            break;
        default:
            // The id carries a position in the value-list fields: ID_LOOKUP_FIELD_LIST_FIRST + 2
            // gives n = 2, the third field. The size is tested because the run of ids can be
            // longer than the database's list of fields.
            if (id >= ID_LOOKUP_FIELD_LIST_FIRST && id <= ID_LOOKUP_FIELD_LIST_LAST) {
                const CIdArray& fields = editor.m_pDatabase->GetValueListFields();
                const INT_PTR n = INT_PTR(id - ID_LOOKUP_FIELD_LIST_FIRST);
                if (n < fields.GetSize())
                    EditLookupFieldListValues(*editor.m_pDatabase, int(fields[n]), &editor);
            }
            break;
        }
    }).Run();
    // A command may have changed the selection, the find state or the default record, so the
    // controls are refreshed here once for all the cases above.
    UpdateControlsOnIdle();
}

void CLookupListEditor::BuildMenu(UINT button, CMyPopupMenu& menu)
{
    // One snapshot of the state serves the whole menu. The rule applied to it is the one that
    // CLookupEditorCommand tests again when the chosen item is run.
    const LookupEditorState state = GetState();
    auto add = [&](UINT id, const CString& text) {
        menu.AppendCommand(MF_STRING | (IsLookupEditorCommandEnabled(id, state) ? 0 : MF_GRAYED), id, 0,
                           text);
    };
    if (button == IDC_LOOKUP_ADD) {
        for (UINT id : {UINT(ID_LOOKUP_NEW), UINT(ID_LOOKUP_DUPLICATE), UINT(ID_LOOKUP_ADD_STANDARD)})
            add(id, LookupAddMenuText(*m_pDatabase, id));
    } else if (button == IDC_LOOKUP_ADVANCED) {
        for (UINT id :
             {UINT(ID_LOOKUP_IMPORT_TEXT), UINT(ID_LOOKUP_IMPORT_LAYOUTS), UINT(ID_LOOKUP_FIND_REPLACE),
              UINT(ID_LOOKUP_CHANGE_CASE), UINT(ID_LOOKUP_TRANSFER_FIELD), UINT(ID_LOOKUP_DELETE_ALL),
              UINT(ID_LOOKUP_SELECTOR_LIST)})
            add(id, LoadedString(id));
        if (m_bDefaultRecordCommands) {
            menu.AppendSeparator();
            add(ID_LOOKUP_SET_DEFAULT, LookupSetDefaultMenuText(*m_pDatabase));
            add(ID_LOOKUP_SET_NO_DEFAULT, LoadedString(ID_LOOKUP_SET_NO_DEFAULT));
        }
    } else if (button == IDC_LOOKUP_FIELD_LISTS) {
        const CIdArray& fields = m_pDatabase->GetValueListFields();
        // Fields beyond kLookupFieldListMenuItems get no item. The offset added to the first id is
        // the one that OnEditorCommand subtracts to find the field.
        for (INT_PTR i = 0; i < fields.GetSize() && i < kLookupFieldListMenuItems; ++i)
            add(UINT(ID_LOOKUP_FIELD_LIST_FIRST + i), LookupFieldListMenuText(*m_pDatabase, int(fields[i])));
    }
}

void CLookupListEditor::DropMenu(UINT button)
{
    CWnd* control = GetDlgItem(int(button));
    if (!control) return;
    CMyPopupMenu menu;
    BuildMenu(button, menu);
    // Shift centres the menu on the corner, Control puts it to the corner's left.
    UINT align = 0;
    // GetKeyState sets the top bit while the key is down, which makes its signed result negative.
    if (GetKeyState(VK_SHIFT) < 0) align |= TPM_CENTERALIGN;
    if (GetKeyState(VK_CONTROL) < 0) align |= TPM_RIGHTALIGN;
    CRect rect;
    control->GetWindowRect(&rect);
    menu.m_pOwnerWnd = this;
    menu.SetPosition(control, rect.Width(), 0, align);
    // A result of 0 means that nothing was chosen. A chosen id is sent as an ordinary command and
    // so runs through OnEditorCommand again, nested inside the call that dropped the menu.
    if (const UINT chosen = menu.Track(align)) SendMessage(WM_COMMAND, chosen, 0);
}

void CLookupListEditor::ImportTextFile()
{
    if (!g_textImportRunner || !m_pDatabase) return;
    if (g_textImportRunner(*m_pDatabase, this)) ShowChange(GetCurrentRecord());
}

void CLookupListEditor::ConfigureImportLayouts()
{
    if (!m_pRegister) return;
    CString selected;
    // The layouts do not alter the records on show, so a change only marks the database modified
    // and the list is left alone.
    if (ConfigureRegisterList(m_pRegister->GetConfigList(CRegister::kImportLayouts),
                              reinterpret_cast<LPARAM>(m_pRegister), this, selected))
        m_pDatabase->SetModifiedFlag(TRUE);
}

void CLookupListEditor::ShowChange(int r)
{
    m_pDatabase->SetModifiedFlag(TRUE);
    BindList(r);
    // BindList may find the index and the current record unchanged, so the repaint is forced to
    // bring edited values onto the screen.
    m_list.Invalidate(TRUE);
    RefreshDetails();
}

void CLookupListEditor::NewRecord(BOOL duplicate)
{
    const int templateRecord = GetCurrentRecord();
    // Held in the register's recent clusters while the command runs.
    CRecordPtr pattern(m_pRegister, duplicate ? templateRecord : CRecordColumnListWnd::kNoRecord);
    // Duplicating needs a source record. Nothing has been begun at this point, so a plain return
    // leaves nothing to undo.
    if (duplicate && !pattern.Get()) return;
    const CString title =
        duplicate ? LookupDuplicateRecordTitle(*m_pDatabase, m_pRegister->GetRecordName(templateRecord))
                  : LookupNewRecordTitle(*m_pDatabase);
    m_pDatabase->BeginUpdate(0);
    CString reason;
    CRecord* record = m_pRegister->CreateRecord(duplicate ? pattern.Get() : nullptr, nullptr, 0, &reason);
    BOOL accepted = FALSE;
    int r = CRecordColumnListWnd::kNoRecord;
    if (!record) {
        GetUiServices().ShowMessage(duplicate ? LookupDuplicateFailure(*m_pDatabase, reason)
                                              : LookupNewRecordFailure(*m_pDatabase, reason),
                                    kMessageBoxWarning, 0);
    } else {
        // The number is noted while the record is in hand; after FinishNewRecord the pointer is
        // not used again, and ShowChange needs only the number.
        r = record->m_nRecordNumber;
        m_pDatabase->PrepareNewRecord(*record);
        // Whether the entry window returns or throws, the record is finished first and the
        // database update ended after it. The catch block passes FALSE to both, so that a failed
        // entry is not kept, and then lets the exception travel on.
        try {
            accepted = RunEntry(*record, TRUE, title, this);
            // The values are noted only for an accepted record, and before FinishNewRecord, while
            // the record can still be read through this pointer.
            if (accepted) m_pDatabase->NoteRecordValues(*record);
        } catch (...) {
            m_pRegister->FinishNewRecord(record, FALSE);
            m_pDatabase->EndUpdate(FALSE);
            throw;
        }
        m_pRegister->FinishNewRecord(record, accepted);
    }
    m_pDatabase->EndUpdate(accepted);
    if (accepted) ShowChange(r);
}

void CLookupListEditor::UpdateRecord()
{
    const int r = GetCurrentRecord();
    m_pDatabase->BeginUpdate(0);
    // The entry window edits the record that BeginUpdate hands out, and FinishUpdate is told
    // whether to keep the edit. When there is no such record the entry is skipped, and the
    // database update still ends, with FALSE.
    CRecord* copy = m_pRegister->BeginUpdate(r);
    BOOL accepted = FALSE;
    if (copy) {
        try {
            accepted = RunEntry(*copy, FALSE, LookupUpdateRecordTitle(*m_pDatabase), this);
            if (accepted) m_pDatabase->NoteRecordValues(*copy);
        } catch (...) {
            m_pRegister->FinishUpdate(copy, FALSE);
            m_pDatabase->EndUpdate(FALSE);
            throw;
        }
        m_pRegister->FinishUpdate(copy, accepted);
    }
    m_pDatabase->EndUpdate(accepted);
    if (accepted) ShowChange(r);
}

void CLookupListEditor::DeleteRecord()
{
    const int r = GetCurrentRecord();
    const CString question = LookupDeleteQuestion(*m_pDatabase, m_pRegister->GetRecordName(r));
    const CString& prompt = m_pDatabase->GetDeletePromptName();
    // The question contains a record name, so it is passed as an argument to "%s"; used as the
    // format itself, a percent sign in the name would be read as a directive.
    if (!AskYesNoWarn(prompt.IsEmpty() ? nullptr : prompt.GetString(), 0, "%s", LPCTSTR(question))) return;
    m_pDatabase->BeginUpdate(0);
    const BOOL removed = m_pRegister->RemoveRecordByNumber(r, CRecordColumnListWnd::kNoRecord) != 0;
    // The update is ended before the early return below, so that it is closed even when the record
    // was not removed.
    m_pDatabase->EndUpdate(removed);
    if (!removed) return;
    // The list keeps the row, clamped to the new last row, and takes the record found there.
    ShowChange(CRecordColumnListWnd::kNoRecord);
}

void CLookupListEditor::DeleteAllRecords()
{
    if (!AskYesNoWarnDefaultNo(nullptr, 0, "%s", LPCTSTR(LookupDeleteAllQuestion(*m_pDatabase)))) return;
    m_pDatabase->BeginUpdate(0);
    m_pRegister->DeleteAllRecords();
    m_pDatabase->EndUpdate(TRUE);
    ShowChange(CRecordColumnListWnd::kNoRecord);
}

void CLookupListEditor::Find(BOOL next)
{
    BOOL fromTop = FALSE;
    // Find Next reuses the condition kept in the register, and only a plain Find asks for one.
    // Cancelling the dialog leaves both that condition and the find state as they were.
    if (!next) {
        CRecordFindDlg dialog(this, *m_pRegister->GetSchema(), m_pRegister->m_pFindCondition.get());
        if (dialog.DoModal() != IDOK || !dialog.m_pCondition) return;
        const CFieldCondition& chosen = *dialog.m_pCondition;
        const CFieldCondition* last = m_pRegister->m_pFindCondition.get();
        // The classes are compared first, so that IsEqual only meets a condition of its own class.
        // Searching again for the same thing stores nothing and does not mark the database
        // modified.
        if (!last || last->GetRuntimeClass() != chosen.GetRuntimeClass() || !last->IsEqual(&chosen)) {
            // `chosen` belongs to the dialog, which is gone at the end of this block, so the
            // register keeps a clone.
            m_pRegister->m_pFindCondition.reset(static_cast<CFieldCondition*>(chosen.Clone()));
            m_pDatabase->SetModifiedFlag(TRUE);
        }
        fromTop = dialog.m_bStartAtTop;
    }
    CRecordIndex* index = SelectedIndex();
    int found = -1;
    if (index && m_pRegister->m_pFindCondition) {
        CIndexConditionList conditions(FALSE);
        conditions.m_conditions.Add(m_pRegister->m_pFindCondition->Clone());
        // The search begins after the current row: with row 4 current it begins at row 5, so that
        // repeated finds move on instead of stopping at the same record. Starting at the top
        // begins at row 0.
        found = index->Search(conditions, fromTop ? 0 : m_list.GetCurrentRow() + 1,
                              CRecordColumnListWnd::kNoRecord, CRecordIndex::kAskBeforeLengthySearch, 0);
    }
    m_bFindActive = found >= 0;
    // A negative value also covers a missing index or condition, because `found` starts at -1. The
    // current record stays as it was.
    if (found < 0) {
        ErrorBeep();
        return;
    }
    // `found` is a row of the index, and GetAt turns it into the record number that BindList
    // expects. The index cannot be null here, since only its Search can make `found` non-negative.
    BindList(index->GetAt(found));
    RefreshDetails();
}

void CLookupListEditor::RunRegisterOperation(UINT nId)
{
    const int r = GetCurrentRecord();
    // The index is looked up by name and not taken from the sort box, so the order the user chose
    // for the list does not decide which index the operation gets.
    auto* first = dynamic_cast<CRecordIndex*>(m_pRegister->FindIndexByName(""));
    if (!first) return;
    const int scope = CRecordIterator::kAutomatic;
    if (nId == ID_LOOKUP_FIND_REPLACE) FindReplaceRecords(this, *first, r, scope);
    if (nId == ID_LOOKUP_CHANGE_CASE) ChangeCaseRecords(this, *first, r, scope);
    if (nId == ID_LOOKUP_TRANSFER_FIELD) TransferFieldRecords(this, *first, r, scope);
    BindList(r);
    RefreshDetails();
}

void CLookupListEditor::SetDefault(int r)
{
    m_pDatabase->SetDefaultRecord(r);
    m_pDatabase->SetModifiedFlag(TRUE);
    // The list colours the default record differently, so it must be repainted, both for a new
    // default and for kNoRecord, which clears it.
    m_list.Invalidate(TRUE);
    RefreshDetails();
}

void CLookupListEditor::AddStandardRecords()
{
    // Read before the records are added, so that BindList can return to the user's record among
    // the added ones.
    const int r = GetCurrentRecord();
    m_pDatabase->AddMoreStandardRecords();
    BindList(r);
    RefreshDetails();
}
