/*
 * Lets the user pick the columns to display by moving entries between an available and a displayed
 * list, in a dialog and on a property page that share one editor. The rows point at column objects
 * the editor owns, cloned from m_columns or newly made. Adding, removing and changing touch only
 * these, and m_columns is replaced when the data exchange saves.
 */
#include "ui/indexes/gui/ColumnListEditor.h"

#include "platform/gui/DataExchange.h"
#include "resources/index_editors.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/dialogs/MessageHelpers.h"

#include <memory>

void CColumnListEditor::FillLists()
{
    CMyListBox& displayed = m_chooser.m_listIncl;
    CMyListBox& available = m_chooser.m_listAvail;
    displayed.ResetContent();
    available.ResetContent();
    // The lists are emptied first, since their rows point at the objects deleted here.
    DeleteAllOwned();
    const CRecordSchema& schema = *m_pRegister->GetSchema();
    CIdArray candidates;
    candidates.AddMissing(schema.m_columnFields);
    candidates.AddMissing(schema.m_linkCountFields);
    for (INT_PTR i = 0; i < m_columns.GetSize(); ++i) {
        auto* clone = static_cast<CCustomColumn*>(Own(m_columns.GetColumn(i)->Clone()));
        if (!clone) continue;
        // Only columns not yet displayed stay on offer: with fields 3, 5 and 8 and 5 displayed, 3
        // and 8 remain. A custom column takes no field away.
        if (!clone->IsCustom()) candidates.Remove(clone->m_nFieldId);
        AddEntry(displayed, clone->GetListLabel(*m_pRegister, FALSE), clone);
    }
    SelectFirst(displayed);
    for (INT_PTR i = 0; i < candidates.GetSize(); ++i) {
        auto* column = static_cast<CCustomColumn*>(Own(new CCustomColumn(int(candidates[i]))));
        AddEntry(available, column->GetListLabel(*m_pRegister, TRUE), column);
    }
    auto* custom = static_cast<CCustomColumn*>(Own(new CCustomColumn));
    custom->m_strLabel = "Custom";
    AddEntry(available, custom->GetListLabel(*m_pRegister, TRUE), custom);
    SelectFirst(available);
    UpdateButtons();
}

void CColumnListEditor::DoDataExchange(CDataExchange* pDX)
{
    ExchangeControls(pDX, IDC_EDITOR_UP, IDC_EDITOR_DOWN, IDC_COLUMNS_CHANGE);
    AttachActions(TRUE);
    if (!pDX->m_bSaveAndValidate) return;
    const std::vector<CConfigObject*> displayed = Objects(m_chooser.m_listIncl);
    if (displayed.empty()) {
        pDX->PrepareCtrl(IDC_EDITOR_AVAILABLE);
        FailWithWarning(pDX, "You must select at least one column");
    }
    // Clones are stored because the row objects stay with the editor, while m_columns deletes its
    // own.
    m_columns.DeleteAll();
    for (CConfigObject* column : displayed)
        m_columns.Add(column->Clone());
}

void CColumnListEditor::OnAdd(int row, CConfigObject& object)
{
    auto& chosen = static_cast<CCustomColumn&>(object);
    std::unique_ptr<CCustomColumn> clone(static_cast<CCustomColumn*>(chosen.Clone()));
    // An ordinary column moves to the other list as the same object. A custom one stays available
    // as a pattern, and a clone of it is edited and added; cancelling the edit frees the clone.
    if (!chosen.IsCustom()) {
        chosen.Copy(*clone);
        RemoveEntry(m_chooser.m_listAvail, row);
        AddCurrentSelected(chosen.GetListLabel(*m_pRegister, FALSE), &chosen);
        return;
    }
    if (!clone->Edit(*m_pRegister, m_pParentWnd)) return;
    // Taken before the call below, as arguments have no fixed order and release() leaves clone
    // null.
    const CString label = clone->GetListLabel(*m_pRegister, FALSE);
    AddCurrentSelected(label, Own(clone.release()));
}

void CColumnListEditor::OnRemove(int row, CConfigObject& object)
{
    auto& column = static_cast<CCustomColumn&>(object);
    // The row goes before the object it points at may be deleted.
    RemoveEntry(m_chooser.m_listIncl, row);
    if (column.IsCustom()) {
        DeleteOwned(column);
        return;
    }
    // Drops the label given while displayed, so the column returns to the available list without
    // it.
    column.m_strLabel.Empty();
    CListCtrlHelper available(&m_chooser.m_listAvail, nullptr);
    available.SetCurSel(AddEntry(m_chooser.m_listAvail, column.GetListLabel(*m_pRegister, TRUE), &column));
    UpdateButtons();
}

void CColumnListEditor::OnChange(int row, CConfigObject& object)
{
    auto& column = static_cast<CCustomColumn&>(object);
    if (column.Edit(*m_pRegister, m_pParentWnd))
        RelabelCurrent(row, column.GetListLabel(*m_pRegister, FALSE));
}

CDisplayedColumnsDlg::CDisplayedColumnsDlg(CWnd* pParent) : CMyDialog(IDD_DISPLAYED_COLUMNS, pParent) {}

BOOL CDisplayedColumnsDlg::OnInitDialog()
{
    // The windows are set before the base class runs its first data exchange, which calls into the
    // editor; the lists are filled afterwards, when their controls are attached.
    m_editor.m_pOwnerWnd = this;
    m_editor.m_pParentWnd = this;
    CMyDialog::OnInitDialog();
    m_editor.FillLists();
    return TRUE;
}

void CDisplayedColumnsDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX);
}

CIndexColumnsPage::CIndexColumnsPage() : CMyPropertyPage(IDD_INDEX_COLUMNS_PAGE) {}

BOOL CIndexColumnsPage::OnInitDialog()
{
    m_editor.m_pOwnerWnd = this;
    // Column editing opens over the window that holds the page, not over the page itself.
    m_editor.m_pParentWnd = GetParent();
    CMyPropertyPage::OnInitDialog();
    m_editor.FillLists();
    return TRUE;
}

void CIndexColumnsPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX);
}
