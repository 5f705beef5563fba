/*
 * Lets the user build an ordered list of sort keys in two list boxes whose rows carry key objects
 * owned by the editor. The exchange only binds the controls, so each host calls FillLists itself
 * after the base OnInitDialog, when the first exchange has made the list boxes usable. Add and
 * Change work on row objects; a saving exchange runs Check, which replaces m_keys with clones of
 * the Current rows in their order.
 */
#include "ui/indexes/gui/SortOrderEditor.h"

#include "platform/gui/DataExchange.h"
#include "resources/index_editors.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "ui/dialogs/MessageHelpers.h"

#include <memory>

CString CSortOrderEditor::CurrentLabel(const CFieldItem& item) const
{
    CString order;
    item.DescribeOrder(order, *m_pRegister->GetSchema());
    return m_pRegister->GetFieldName(item.m_nFieldId) + ", " + order;
}

void CSortOrderEditor::FillLists()
{
    CMyListBox& current = m_chooser.m_listIncl;
    CMyListBox& available = m_chooser.m_listAvail;
    // Rows are removed before the objects they point to.
    current.ResetContent();
    available.ResetContent();
    DeleteAllOwned();
    for (INT_PTR i = 0; i < m_keys.GetSize(); ++i) {
        // The row's clone can be edited freely; m_keys keeps the owner's keys until Check accepts
        // the list.
        auto* clone = static_cast<CFieldItem*>(Own(m_keys.GetItem(i)->Clone()));
        if (clone) AddEntry(current, CurrentLabel(*clone), clone);
    }
    SelectFirst(current);
    const CRecordSchema& schema = *m_pRegister->GetSchema();
    for (INT_PTR i = 0; i < schema.m_visibleSortableFields.GetSize(); ++i) {
        const int fieldId = int(schema.m_visibleSortableFields[i]);
        std::unique_ptr<CFieldType> value(schema.CreateFieldItem(fieldId));
        // A field whose type creates no key is left out of the Available list.
        CConfigObject* item = Own(value ? value->CreateItem(fieldId) : nullptr);
        if (item) AddEntry(available, m_pRegister->GetFieldName(fieldId), item);
    }
    SelectFirst(available);
    UpdateButtons();
    // The hosts return FALSE from OnInitDialog so that this focus stays.
    available.SetFocus();
}

void CSortOrderEditor::DoDataExchange(CDataExchange* pDX)
{
    ExchangeControls(pDX, IDC_EDITOR_UP, IDC_EDITOR_DOWN, IDC_SORT_CHANGE);
    AttachActions(TRUE);
    if (pDX->m_bSaveAndValidate) Check(pDX);
}

void CSortOrderEditor::OnAdd(int, CConfigObject& object)
{
    // Asking for the direction on a clone leaves the Available row as a template for further keys.
    // A refused edit drops the clone and adds nothing.
    std::unique_ptr<CFieldItem> clone(static_cast<CFieldItem*>(object.Clone()));
    if (!clone || !clone->EditOrder(*m_pRegister->GetSchema(), m_pParentWnd)) return;
    const CString label = CurrentLabel(*clone);
    AddCurrentSelected(label, Own(clone.release()));
}

void CSortOrderEditor::OnChange(int row, CConfigObject& object)
{
    auto& item = static_cast<CFieldItem&>(object);
    // The row's own key is edited, so after a confirmed edit only its label has to be renewed.
    if (item.EditOrder(*m_pRegister->GetSchema(), m_pParentWnd)) RelabelCurrent(row, CurrentLabel(item));
}

void CSortOrderEditor::Check(CDataExchange* pDX)
{
    std::vector<CFieldItem*> items;
    for (CConfigObject* object : Objects(m_chooser.m_listIncl))
        items.push_back(static_cast<CFieldItem*>(object));
    // Named before both checks, so that either failure sends the focus back to the Current list.
    pDX->PrepareCtrl(IDC_EDITOR_CURRENT);
    if (items.empty()) FailWithWarning(pDX, "You must set up at least one sort field");
    // Two keys on one field are the same key when they differ only in direction: compare them both
    // ascending, then give them their directions back.
    for (size_t i = 0; i < items.size(); ++i) {
        // Each key is compared only with those after it, which covers each pair once: three keys
        // give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < items.size(); ++j) {
            CFieldItem& first = *items[i];
            CFieldItem& second = *items[j];
            if (first.m_nFieldId != second.m_nFieldId) continue;
            const int firstAscending = first.m_bAscending;
            const int secondAscending = second.m_bAscending;
            first.SetAscending(1);
            second.SetAscending(1);
            // For example, field 7 ascending and field 7 descending are both ascending at this
            // point, so they compare as the same key and are refused. Keys on one field that
            // differ in some other setting still compare as different and pass.
            const BOOL same = first.IsSameOrder(second);
            // These are the objects behind the visible rows, so the directions are put back before
            // the warning, which leaves the function. Otherwise a refused list would hold
            // directions that its labels do not show.
            first.SetAscending(firstAscending);
            second.SetAscending(secondAscending);
            if (same)
                FailWithWarning(
                    pDX,
                    "You have set up the same sort field (%s) twice or more.\n\nEach different sort "
                    "field may only be given once.",
                    LPCTSTR(m_pRegister->GetFieldName(first.m_nFieldId)));
        }
    }
    // Reached only when all checks passed. The items belong to the rows and not to m_keys, so
    // deleting the old keys leaves them valid for cloning.
    m_keys.m_items.DeleteAll();
    for (CFieldItem* item : items)
        m_keys.m_items.Add(item->Clone());
}

CSortOrderDlg::CSortOrderDlg(CWnd* pParent) : CMyDialog(IDD_SORT_ORDER, pParent) {}

BOOL CSortOrderDlg::OnInitDialog()
{
    m_editor.m_pOwnerWnd = this;
    m_editor.m_pParentWnd = this;
    CMyDialog::OnInitDialog();
    m_editor.FillLists();
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it from the
    // Available list to the default control.
    return FALSE;
}

void CSortOrderDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX);
}

CSortOrderPage::CSortOrderPage(UINT nIDTemplate) : CMyPropertyPage(nIDTemplate) {}

BOOL CSortOrderPage::OnInitDialog()
{
    m_editor.m_pOwnerWnd = this;
    // The sheet, not the page, becomes the parent of the dialog that asks for a key's direction.
    m_editor.m_pParentWnd = GetParent();
    CMyPropertyPage::OnInitDialog();
    m_editor.FillLists();
    return FALSE;
}

void CSortOrderPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX);
}
