/*
 * Fills a combo box with field names, each row carrying its field id as item data, and exchanges
 * the chosen id with a dialog's variable. Since rows are looked up by that id, their order does
 * not matter.
 */
#include "ui/registers/gui/FieldCombo.h"

#include "persist/IdArray.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "store/registers/Register.h"

namespace {

// The id whose item may carry a text of the dialog's own ("all fields", "none").
constexpr int kOwnTextId = 1;

CComboBox* FindFieldCombo(CWnd* pDialog, int controlId)
{
    return pDialog ? dynamic_cast<CComboBox*>(pDialog->GetDlgItem(controlId)) : nullptr;
}

} // namespace

void FillFieldCombo(CWnd* pDialog, int controlId, const CIdArray& ids, CRegister& reg, LPCTSTR textForId1)
{
    CComboBox* pCombo = FindFieldCombo(pDialog, controlId);
    if (!pCombo) return;
    pCombo->ResetContent();
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        const int id = int(ids[i]);
        // The caller's text replaces the name of id 1 only when it is neither null nor empty.
        const CString text =
            id == kOwnTextId && textForId1 && *textForId1 ? CString(textForId1) : reg.GetFieldName(id);
        const int item = pCombo->AddString(text);
        // The row returned by AddString is used instead of `i`, as a sorted list may place the
        // text elsewhere.
        if (item >= 0) pCombo->SetItemData(item, DWORD_PTR(id));
    }
}

void ExchangeFieldCombo(CDataExchange* pDX, int controlId, int& chosenId, const CIdArray& ids, CRegister& reg,
                        LPCTSTR textForId1)
{
    if (ids.GetSize() == 0) {
        // With no fields to choose from, saving gives 0 and loading leaves the control alone.
        if (pDX->m_bSaveAndValidate) chosenId = 0;
        return;
    }
    CComboBox* pCombo = FindFieldCombo(pDX->m_pDlgWnd, controlId);
    if (!pCombo) return;
    if (pDX->m_bSaveAndValidate) {
        const int selected = pCombo->GetCurSel();
        // Without a selection the variable keeps its old value.
        if (selected >= 0) chosenId = int(pCombo->GetItemData(selected));
        return;
    }
    if (pCombo->GetCount() == 0) FillFieldCombo(pDX->m_pDlgWnd, controlId, ids, reg, textForId1);
    // An id that is not in the list falls back to the first row, whose id is then what a save
    // stores.
    int select = 0;
    for (int i = 0; i < pCombo->GetCount(); ++i) {
        if (int(pCombo->GetItemData(i)) == chosenId) {
            select = i;
            break;
        }
    }
    pCombo->SetCurSel(select);
}
