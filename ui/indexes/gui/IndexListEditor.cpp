/*
 * Drives a pair of list boxes whose entries carry object pointers as item data, and routes Add,
 * Remove and Change through small callback objects to the virtual operations of the derived
 * editor. Ownership is kept apart from the entries, in m_owned, so an entry can move between the
 * lists without its object changing hands. ExchangeControls has to bind the controls before
 * AttachActions connects the callbacks to them.
 */
#include "ui/indexes/gui/IndexListEditor.h"

#include "platform/gui/DataExchange.h"
#include "resources/index_editors.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"

#include <algorithm>

namespace {

constexpr DWORD kEditorOnSelection = CButtonEnabler::EnableOnOne | CButtonEnabler::EnableOnMany;

} // namespace

// Runs one of the editor's operations for the entry a button or double click acts on; the operation
// changes the lists itself, so the list is told to do nothing more.
class CIndexListEditor::CAction : public ICallbackBase
{
public:
    enum EKind
    {
        kAdd,
        kRemove,
        kChange,
    };
    CAction(CIndexListEditor& editor, EKind kind) : m_editor(editor), m_kind(kind) {}

    DWORD OnItem(int nRow, LPCTSTR, int, DWORD_PTR dwData) override
    {
        auto* object = reinterpret_cast<CConfigObject*>(dwData);
        if (!object) return 0;
        if (m_kind == kAdd) m_editor.OnAdd(nRow, *object);
        if (m_kind == kRemove) m_editor.OnRemove(nRow, *object);
        if (m_kind == kChange) m_editor.OnChange(nRow, *object);
        // This runs after each kind of operation, even one that left the lists alone. OnRemove may
        // have deleted the object by now, so it must not be used here.
        m_editor.OnCurrentChanged();
        return 0;
    }

private:
    CIndexListEditor& m_editor;
    EKind m_kind;
};

// The actions keep a reference to this editor, so the editor must stay at its address; copying is
// deleted in the class.
CIndexListEditor::CIndexListEditor()
    : m_addAction(std::make_unique<CAction>(*this, CAction::kAdd)),
      m_removeAction(std::make_unique<CAction>(*this, CAction::kRemove)),
      m_changeAction(std::make_unique<CAction>(*this, CAction::kChange))
{
}

// Defined here because destroying the unique_ptr members needs the complete CAction, which the
// header just declares.
CIndexListEditor::~CIndexListEditor() = default;

void CIndexListEditor::ExchangeControls(CDataExchange* pDX, UINT upId, UINT downId, UINT changeId)
{
    m_chooser.DoDataExchange(pDX, IDC_EDITOR_AVAILABLE, IDC_EDITOR_CURRENT, IDC_EDITOR_ADD, IDC_EDITOR_REMOVE,
                             upId, downId, 0, 0, 0, 0, 0);
    DDX_Ctrl(pDX, int(changeId), m_btnChange);
}

void CIndexListEditor::AttachActions(BOOL withUpDown)
{
    // A repeated call stops here: the Available list already carrying the add action shows that
    // everything is attached.
    if (m_chooser.m_listAvail.m_enabler.m_pAction == m_addAction.get()) return;
    m_chooser.m_btnAdd.Attach(&m_chooser.m_listAvail, m_addAction.get(), kEditorOnSelection, 1);
    m_chooser.m_btnRemove.Attach(&m_chooser.m_listIncl, m_removeAction.get(), kEditorOnSelection, 1);
    // Change works on a single selected entry, while Add and Remove also accept several.
    m_btnChange.Attach(&m_chooser.m_listIncl, m_changeAction.get(), CButtonEnabler::EnableOnOne, 1);
    if (withUpDown) {
        m_chooser.m_btnUp.Attach(&m_chooser.m_listIncl, &m_chooser.m_up,
                                 kEditorOnSelection | CButtonEnabler::DisableOnFirst, 2);
        m_chooser.m_btnDown.Attach(&m_chooser.m_listIncl, &m_chooser.m_down,
                                   kEditorOnSelection | CButtonEnabler::DisableOnLast, 2);
    }
    m_chooser.m_listAvail.m_enabler.m_pAction = m_addAction.get();
    m_chooser.m_listIncl.m_enabler.m_pAction = m_removeAction.get();
}

void CIndexListEditor::OnRemove(int row, CConfigObject& object)
{
    // The entry goes before its object, so the list is not left carrying a pointer to a deleted
    // object.
    RemoveEntry(m_chooser.m_listIncl, row);
    DeleteOwned(object);
}

CConfigObject* CIndexListEditor::Own(CConfigObject* object)
{
    if (object) m_owned.Add(object);
    return object;
}

void CIndexListEditor::DeleteOwned(CConfigObject& object)
{
    const int at = m_owned.Find(&object);
    // An object that is not in m_owned is left alone, neither removed nor deleted.
    if (at < 0) return;
    m_owned.RemoveAt(at);
    delete &object;
}

int CIndexListEditor::AddEntry(CMyListBox& list, LPCTSTR text, CConfigObject* object, int row)
{
    CListCtrlHelper helper(&list, nullptr);
    return row < 0 ? helper.AddWithData(text, -1, DWORD_PTR(object))
                   : helper.InsertWithData(row, text, -1, DWORD_PTR(object));
}

void CIndexListEditor::AddCurrentSelected(LPCTSTR text, CConfigObject* object)
{
    CListCtrlHelper helper(&m_chooser.m_listIncl, nullptr);
    helper.SetCurSel(AddEntry(m_chooser.m_listIncl, text, object));
    UpdateButtons();
}

void CIndexListEditor::RelabelCurrent(int row, LPCTSTR text)
{
    CListCtrlHelper helper(&m_chooser.m_listIncl, nullptr);
    // The object pointer is read before the entry is deleted, because the replacement entry has to
    // carry it at the same row.
    const DWORD_PTR data = helper.GetItemData(row);
    helper.DeleteString(row);
    helper.SetCurSel(helper.InsertWithData(row, text, -1, data));
    UpdateButtons();
}

void CIndexListEditor::RemoveEntry(CMyListBox& list, int row)
{
    CListCtrlHelper helper(&list, nullptr);
    helper.DeleteString(row);
    // Of five entries, removing row 1 selects the new row 1, while removing row 4 leaves four and
    // selects row 3. An emptied list gets no selection.
    if (const int count = helper.GetCount(); count > 0) helper.SetCurSel(std::min(row, count - 1));
    UpdateButtons();
}

std::vector<CConfigObject*> CIndexListEditor::Objects(CMyListBox& list)
{
    CListCtrlHelper helper(&list, nullptr);
    std::vector<CConfigObject*> objects;
    // The pointers stay owned by the editor; the vector just lends them in row order.
    for (int row = 0; row < helper.GetCount(); ++row)
        objects.push_back(reinterpret_cast<CConfigObject*>(helper.GetItemData(row)));
    return objects;
}

void CIndexListEditor::SelectFirst(CMyListBox& list)
{
    CListCtrlHelper helper(&list, nullptr);
    if (helper.GetCount() > 0) helper.SetCurSel(0);
}

void CIndexListEditor::UpdateButtons()
{
    // Both lists are refreshed, since one operation can change the selection or the entries of
    // either.
    m_chooser.m_listAvail.m_enabler.Update();
    m_chooser.m_listIncl.m_enabler.Update();
}
