/*
 * Moves field entries between a list of available fields and one or two chosen lists. Every row's
 * item data points to an entry object that m_entries owns, so moving a field moves a pointer
 * between rows and not the object. The dialog calls Attach first, which records the optional
 * controls that SubclassControls and DoDataExchange rely on. Buttons and double clicks reach Add,
 * Remove and Edit through CCommand objects, whose answer tells the acting list whether to drop the
 * row. Loading builds entries from the stored texts, and saving rebuilds the texts from the rows.
 */
#include "ui/registers/gui/OutputFieldChooser.h"

#include "platform/gui/DataExchange.h"
#include "resources/output_fields.h"
#include "store/registers/CustomFieldItem.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/NamedStringMap.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

constexpr DWORD kOnSelection = CButtonEnabler::EnableOnOne | CButtonEnabler::EnableOnMany;

bool HasControl(CWnd* dialog, UINT id)
{
    return dialog && dialog->GetDlgItem(int(id)) != nullptr;
}

CCustomFieldItem* EntryOf(DWORD_PTR data)
{
    return reinterpret_cast<CCustomFieldItem*>(data);
}

} // namespace

// One button's action on the entry of a row: adding to, removing from or editing in one of the chosen
// lists. Its answer says whether the row leaves the list the button acts on.
class COutputFieldChooser::CCommand : public ICallbackBase
{
public:
    enum EKind
    {
        kAdd,
        kRemove,
        kEdit,
    };
    CCommand(COutputFieldChooser& chooser, EKind kind, int list)
        : m_chooser(chooser), m_kind(kind), m_list(list)
    {
    }

    // Turns a row's item data back into its entry and passes it to the chooser. An answer of 0
    // leaves the row where it is, which is also what a row without an entry gets.
    DWORD OnItem(int nRow, LPCTSTR, int, DWORD_PTR dwData) override
    {
        CCustomFieldItem* entry = EntryOf(dwData);
        if (!entry) return 0;
        switch (m_kind) {
        case kAdd:
            return m_chooser.Add(m_list, *entry);
        case kRemove:
            return m_chooser.Remove(m_list, *entry);
        case kEdit:
            return m_chooser.Edit(m_list, nRow, *entry);
        }
        return 0;
    }

private:
    COutputFieldChooser& m_chooser;
    EKind m_kind;
    int m_list;
};

// The six commands keep a reference to this chooser, so its address must not change while they
// live; that is one reason copying is deleted.
COutputFieldChooser::COutputFieldChooser()
    : m_pEntryClass(RUNTIME_CLASS(CCustomFieldItem)), m_strList1Name("right hand"),
      m_strList2Name("right hand(2)"), m_add1(std::make_unique<CCommand>(*this, CCommand::kAdd, 1)),
      m_remove1(std::make_unique<CCommand>(*this, CCommand::kRemove, 1)),
      m_edit1(std::make_unique<CCommand>(*this, CCommand::kEdit, 1)),
      m_add2(std::make_unique<CCommand>(*this, CCommand::kAdd, 2)),
      m_remove2(std::make_unique<CCommand>(*this, CCommand::kRemove, 2)),
      m_edit2(std::make_unique<CCommand>(*this, CCommand::kEdit, 2))
{
}

COutputFieldChooser::~COutputFieldChooser() = default;

// m_bSecondList must be set before this call, or the second list's buttons count as absent. Only
// the Up button is looked for: a template that has it must have Down as well.
void COutputFieldChooser::Attach(CWnd* dialog)
{
    m_pDialog = dialog;
    m_bHasUpDown = HasControl(dialog, IDC_OUTPUT_UP);
    m_bHasEdit = HasControl(dialog, IDC_OUTPUT_EDIT);
    m_bHasUpDown2 = m_bSecondList && HasControl(dialog, IDC_OUTPUT_UP2);
    m_bHasEdit2 = m_bSecondList && HasControl(dialog, IDC_OUTPUT_EDIT2);
}

void COutputFieldChooser::SubclassControls()
{
    // An id of 0 is passed for each control the template does not have.
    const UINT list2 = m_bSecondList ? IDC_OUTPUT_CHOSEN2 : 0;
    m_chooser.SubclassControls(IDC_OUTPUT_AVAILABLE, IDC_OUTPUT_CHOSEN, IDC_OUTPUT_ADD, IDC_OUTPUT_REMOVE,
                               m_bHasUpDown ? IDC_OUTPUT_UP : 0, m_bHasUpDown ? IDC_OUTPUT_DOWN : 0, list2,
                               list2 ? IDC_OUTPUT_ADD2 : 0, list2 ? IDC_OUTPUT_REMOVE2 : 0,
                               m_bHasUpDown2 ? IDC_OUTPUT_UP2 : 0, m_bHasUpDown2 ? IDC_OUTPUT_DOWN2 : 0);
    // The chooser's own buttons only copy rows; these move the entries' objects as well.
    m_chooser.m_btnAdd.Attach(&m_chooser.m_listAvail, m_add1.get(), kOnSelection, 1);
    m_chooser.m_btnRemove.Attach(&m_chooser.m_listIncl, m_remove1.get(), kOnSelection, 1);
    // The action of a list's enabler is what a double click runs: by default it adds from the
    // available list and removes from a chosen one.
    m_chooser.m_listAvail.m_enabler.m_pAction = m_add1.get();
    m_chooser.m_listIncl.m_enabler.m_pAction = m_remove1.get();
    if (m_bSecondList) {
        m_chooser.m_btnAdd2.Attach(&m_chooser.m_listAvail, m_add2.get(), kOnSelection, 1);
        m_chooser.m_btnRemove2.Attach(&m_chooser.m_listIncl2, m_remove2.get(), kOnSelection, 1);
        m_chooser.m_listIncl2.m_enabler.m_pAction = m_remove2.get();
    }
    // A double click on a chosen entry edits it where the list has an Edit button.
    if (m_bHasEdit) {
        m_btnEdit.Attach(&m_chooser.m_listIncl, m_edit1.get(), CButtonEnabler::EnableOnOne, 1);
        // Replaces the remove action set above, so this has to come after it. Removing then
        // remains possible through the button.
        m_chooser.m_listIncl.m_enabler.m_pAction = m_edit1.get();
    }
    if (m_bHasEdit2) {
        m_btnEdit2.Attach(&m_chooser.m_listIncl2, m_edit2.get(), CButtonEnabler::EnableOnOne, 1);
        m_chooser.m_listIncl2.m_enabler.m_pAction = m_edit2.get();
    }
    UpdateButtons();
}

void COutputFieldChooser::DoDataExchange(CDataExchange* pDX, BOOL required)
{
    const UINT list2 = m_bSecondList ? IDC_OUTPUT_CHOSEN2 : 0;
    m_chooser.DoDataExchange(pDX, IDC_OUTPUT_AVAILABLE, IDC_OUTPUT_CHOSEN, IDC_OUTPUT_ADD, IDC_OUTPUT_REMOVE,
                             m_bHasUpDown ? IDC_OUTPUT_UP : 0, m_bHasUpDown ? IDC_OUTPUT_DOWN : 0, list2,
                             list2 ? IDC_OUTPUT_ADD2 : 0, list2 ? IDC_OUTPUT_REMOVE2 : 0,
                             m_bHasUpDown2 ? IDC_OUTPUT_UP2 : 0, m_bHasUpDown2 ? IDC_OUTPUT_DOWN2 : 0);
    if (m_bHasEdit) DDX_Ctrl(pDX, IDC_OUTPUT_EDIT, m_btnEdit);
    if (m_bHasEdit2) DDX_Ctrl(pDX, IDC_OUTPUT_EDIT2, m_btnEdit2);
    // The controls are bound by now, which Load and Save need because both work directly on the
    // list boxes.
    if (pDX->m_bSaveAndValidate) {
        Save(pDX, required);
    } else {
        Load();
    }
}

BOOL COutputFieldChooser::EditEntry(CCustomFieldItem& entry, int, CWnd* parent)
{
    // Without a register nothing can be edited, which callers treat like a cancelled dialog.
    return m_pRegister && entry.Edit(*m_pRegister, parent);
}

CString COutputFieldChooser::ChosenText(const CCustomFieldItem& entry, int list) const
{
    if (!m_pRegister) return CString();
    return list == 1 ? entry.GetChosenText(*m_pRegister) : entry.GetChosenText2(*m_pRegister);
}

// Creates an entry of the dialog's own entry class. When that class is null, cannot be created or
// is not derived from CCustomFieldItem, the stray object is deleted and a plain entry is returned,
// so the result is never null.
CCustomFieldItem* COutputFieldChooser::NewEntry() const
{
    CObject* object = m_pEntryClass ? m_pEntryClass->CreateObject() : nullptr;
    if (auto* entry = dynamic_cast<CCustomFieldItem*>(object)) return entry;
    delete object;
    return new CCustomFieldItem;
}

void COutputFieldChooser::Load()
{
    // Rows go before entries, since their item data points at the objects that DeleteAll destroys.
    CListCtrlHelper(&m_chooser.m_listAvail, nullptr).ResetContent();
    CListCtrlHelper(&m_chooser.m_listIncl, nullptr).ResetContent();
    if (m_bSecondList) CListCtrlHelper(&m_chooser.m_listIncl2, nullptr).ResetContent();
    m_entries.DeleteAll();

    // Each name is offered once: a name chosen already, in either list, is no longer available.
    const CRecordSchema* schema = m_pRegister ? m_pRegister->GetSchema() : nullptr;
    // A working copy: LoadChosen strikes chosen names out of it, and the schema's own map stays
    // whole.
    CNamedStringMap offered = schema ? schema->m_names : CNamedStringMap();
    // List 1 goes first and so wins a field stored in both lists: if both name the same field, the
    // first strikes it from `offered` and the second finds nothing to remove and skips it.
    LoadChosen(1, offered);
    if (m_bSecondList) LoadChosen(2, offered);

    CListCtrlHelper available(&m_chooser.m_listAvail, nullptr);
    POSITION pos = offered.GetStartPosition();
    while (pos) {
        CString name, label;
        offered.GetNextAssoc(pos, name, label);
        // An empty name marks an entry as custom text, so a nameless field cannot be offered.
        if (name.IsEmpty()) continue;
        CCustomFieldItem* entry = NewEntry();
        entry->m_strName = name;
        m_entries.Add(entry);
        // m_pRegister is not null here: without a register `offered` is empty and the loop does
        // not run.
        Insert(m_chooser.m_listAvail, -1, entry->GetAvailableText(*m_pRegister), *entry);
    }
    if (m_bHasEdit) {
        CCustomFieldItem* custom = NewEntry();
        custom->m_strOutput = kCustomFieldEntryText;
        m_entries.Add(custom);
        // Shown as what the user is to replace: every custom entry has the same default heading.
        Insert(m_chooser.m_listAvail, -1, kCustomFieldEntryText, *custom);
    }
    if (available.GetCount() > 0) available.Select(0);
    UpdateButtons();
}

// Turns the stored texts of one list into rows, in their stored order, and takes each accepted
// field out of `offered`. Texts that are skipped get no row, and as Save works from the rows they
// are gone from the layout's texts after saving.
void COutputFieldChooser::LoadChosen(int list, CNamedStringMap& offered)
{
    const CStringArray& texts = list == 1 ? m_chosen1 : m_chosen2;
    CMyListBox& box = ChosenList(list);
    for (INT_PTR n = 0; n < texts.GetSize(); ++n) {
        // Holds the entry until it is accepted, so each `continue` below destroys it.
        std::unique_ptr<CCustomFieldItem> entry(NewEntry());
        if (!entry->FromText(texts[n])) continue;
        // Custom text can only be entered, and so only kept, where the list has its Edit button.
        if (entry->m_strName.IsEmpty()) {
            if (!HasEdit(list)) continue;
        } else if (!offered.RemoveKey(entry->GetFieldSpec())) {
            // A field the record type no longer offers, or one listed already.
            continue;
        }
        // Taken before the release below, because the text needs the entry while the pointer still
        // holds it. m_entries then becomes the owner, and the row gets the bare address.
        const CString text = ChosenText(*entry, list);
        m_entries.Add(entry.get());
        Insert(box, -1, text, *entry.release());
    }
    CListCtrlHelper helper(&box, nullptr);
    if (helper.GetCount() > 0) helper.Select(0);
    helper.AutoSizeColumns();
}

// Rebuilds the texts from the rows, top to bottom, so the order on screen becomes the output
// order. Each list is written before it is checked, and list 1 is checked before list 2.
void COutputFieldChooser::Save(CDataExchange* pDX, BOOL required)
{
    for (int list = 1; list <= (m_bSecondList ? 2 : 1); ++list) {
        CStringArray& texts = list == 1 ? m_chosen1 : m_chosen2;
        CListCtrlHelper helper(&ChosenList(list), nullptr);
        texts.RemoveAll();
        for (int row = 0; row < helper.GetCount(); ++row)
            if (const CCustomFieldItem* entry = EntryOf(helper.GetItemData(row))) texts.Add(entry->ToText());
        const BOOL mayBeEmpty = list == 1 ? m_bList1MayBeEmpty : m_bList2MayBeEmpty;
        if (texts.GetSize() == 0 && !mayBeEmpty && required) {
            // Names the control at fault, so that the failed exchange can put the focus there.
            pDX->PrepareCtrl(list == 1 ? IDC_OUTPUT_CHOSEN : IDC_OUTPUT_CHOSEN2);
            FailWithWarning(pDX, "You must set up at least one field in the %s list",
                            LPCTSTR(list == 1 ? m_strList1Name : m_strList2Name));
        }
    }
    // Texts handed in for a second list that the dialog does not show are not handed back.
    if (!m_bSecondList) m_chosen2.RemoveAll();
}

// Moves an available entry to the end of a chosen list. Where the list has an Edit button the user
// customises it first, and cancelling adds nothing.
DWORD COutputFieldChooser::Add(int list, CCustomFieldItem& entry)
{
    if (HasEdit(list)) {
        // The user edits a copy, so cancelling leaves the available entry as it was.
        std::unique_ptr<CCustomFieldItem> copy(static_cast<CCustomFieldItem*>(entry.Clone()));
        CWnd* parent = m_pDialog ? m_pDialog->GetTopLevelParent() : nullptr;
        if (!copy || !EditEntry(*copy, list, parent)) return 0;
        if (copy->m_strName.IsEmpty()) {
            // Custom text is entered afresh each time: the available entry stays to be added again.
            const CString text = ChosenText(*copy, list);
            m_entries.Add(copy.get());
            CListCtrlHelper helper(&ChosenList(list), nullptr);
            Insert(ChosenList(list), -1, text, *copy.release());
            helper.Select(helper.GetCount() - 1);
            UpdateButtons();
            return 0;
        }
        // A named field keeps its original object, which takes over the edited values; the copy
        // dies at the end of this block.
        entry.Assign(*copy);
    }
    CListCtrlHelper helper(&ChosenList(list), nullptr);
    // For a moment both lists have a row for this entry. The answer below makes the available list
    // drop its row, while m_entries goes on owning the object.
    Insert(ChosenList(list), -1, ChosenText(entry, list), entry);
    helper.Select(helper.GetCount() - 1);
    UpdateButtons();
    return ICallbackBase::ItemDeleteAndSelectNext;
}

DWORD COutputFieldChooser::Remove(int, CCustomFieldItem& entry)
{
    // Adding custom text left its available row in place, so a removed custom entry has nowhere to
    // return to and is destroyed.
    if (entry.m_strName.IsEmpty()) {
        Forget(entry);
        return ICallbackBase::ItemDeleteAndSelectNext;
    }
    // Back among the available fields the entry is the plain field again.
    entry.m_strLabel.Empty();
    CListCtrlHelper available(&m_chooser.m_listAvail, nullptr);
    Insert(m_chooser.m_listAvail, -1, entry.GetAvailableText(*m_pRegister), entry);
    // Finds the new row by the entry's address, so the selection does not depend on where the row
    // went.
    available.SelectByData(-1, DWORD_PTR(&entry));
    UpdateButtons();
    return ICallbackBase::ItemDeleteAndSelectNext;
}

// Edits the entry in place. The row is then deleted and inserted again at the same index, which
// renews its text and keeps the output order; the entry outlives this because rows do not own it.
// The answer is 0 since the row has already been dealt with here.
DWORD COutputFieldChooser::Edit(int list, int row, CCustomFieldItem& entry)
{
    if (!HasEdit(list)) return 0;
    CWnd* parent = m_pDialog ? m_pDialog->GetTopLevelParent() : nullptr;
    if (!EditEntry(entry, list, parent)) return 0;
    CListCtrlHelper helper(&ChosenList(list), nullptr);
    helper.DeleteString(row);
    Insert(ChosenList(list), row, ChosenText(entry, list), entry);
    helper.Select(row);
    UpdateButtons();
    return 0;
}

// A negative `row` appends, any other value inserts at that index. Columns are sized again each
// time, as the new text may be wider.
void COutputFieldChooser::Insert(CMyListBox& list, int row, LPCTSTR text, CCustomFieldItem& entry)
{
    CListCtrlHelper helper(&list, nullptr);
    if (row < 0)
        helper.AddWithData(text, -1, DWORD_PTR(&entry));
    else
        helper.InsertWithData(row, text, -1, DWORD_PTR(&entry));
    helper.AutoSizeColumns();
}

void COutputFieldChooser::Forget(CCustomFieldItem& entry)
{
    const int at = m_entries.Find(&entry);
    if (at < 0) return;
    // Taken out of the owning array before the delete, so that the array never holds a dead
    // pointer. An entry it does not know is left alone.
    m_entries.RemoveAt(at);
    delete &entry;
}

// Called after the code itself changes rows or selections, so that the buttons match the new
// state.
void COutputFieldChooser::UpdateButtons()
{
    m_chooser.m_listAvail.m_enabler.Update();
    m_chooser.m_listIncl.m_enabler.Update();
    if (m_bSecondList) m_chooser.m_listIncl2.m_enabler.Update();
}
