/*
 * Lets the user build a set of match conditions in two list boxes whose rows carry condition
 * objects owned by the editor. A loading exchange fills the rows with clones of m_conditions and
 * with fresh conditions to pick from; Add and Change touch only row objects, and a saving exchange
 * writes clones back once Check passes. The hosts must set the editor's two windows before the
 * base OnInitDialog, which runs the first exchange, and call Attach after it.
 */
#include "ui/indexes/gui/SelectionCriteriaEditor.h"

#include "platform/gui/DataExchange.h"
#include "resources/index_editors.h"
#include "ui/indexes/gui/ConditionEdit.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "ui/dialogs/MessageHelpers.h"

#include <memory>

CString CSelectionCriteriaEditor::CurrentLabel(const CFieldCondition& condition) const
{
    CString description;
    condition.Describe(description, *m_pRegister->GetSchema());
    return m_pRegister->GetFieldName(condition.m_nFieldId) + ", " + description;
}

void CSelectionCriteriaEditor::FillLists()
{
    CMyListBox& current = m_chooser.m_listIncl;
    CMyListBox& available = m_chooser.m_listAvail;
    current.ResetContent();
    available.ResetContent();
    // The rows point to the owned objects, so both lists are emptied before the objects are
    // deleted.
    DeleteAllOwned();
    const CFieldConditionList& conditions = m_conditions.m_conditions;
    for (INT_PTR i = 0; i < conditions.GetSize(); ++i) {
        // Change edits the row's object in place, so the row gets a clone and m_conditions stays
        // as it was if the user cancels.
        auto* clone = static_cast<CFieldCondition*>(Own(conditions.GetCondition(i)->Clone()));
        if (clone) AddEntry(current, CurrentLabel(*clone), clone);
    }
    const CRecordSchema& schema = *m_pRegister->GetSchema();
    for (INT_PTR i = 0; i < schema.m_visibleSelectableFields.GetSize(); ++i) {
        const int fieldId = int(schema.m_visibleSelectableFields[i]);
        // The field value is needed only to create the condition and is freed at the end of each
        // pass. A field that yields no value or no condition gets no row.
        std::unique_ptr<CFieldType> value(schema.CreateFieldItem(fieldId));
        CConfigObject* condition = Own(value ? value->CreateCondition(fieldId) : nullptr);
        if (condition) AddEntry(available, m_pRegister->GetFieldName(fieldId), condition);
    }
    SelectFirst(current);
    SelectFirst(available);
    UpdateButtons();
}

void CSelectionCriteriaEditor::DoDataExchange(CDataExchange* pDX)
{
    ExchangeControls(pDX, 0, 0, IDC_CRITERIA_CHANGE);
    // The list boxes are bound by ExchangeControls, so they can be filled only after it.
    if (!pDX->m_bSaveAndValidate) FillLists();
    // The radio's position in its group serves as the flag itself: 0 is restrictive, where all
    // conditions must match, and 1 is relaxed, where one is enough.
    int matchAny = m_conditions.m_bMatchAny ? 1 : 0;
    DDX_Radio(pDX, IDC_CRITERIA_RESTRICTIVE, matchAny);
    if (pDX->m_bSaveAndValidate) Check(pDX, matchAny);
}

void CSelectionCriteriaEditor::Attach()
{
    AttachActions(FALSE);
    // Sets the radios for the rows loaded at the start; without this call they would keep the
    // template's state until the list first changed.
    OnCurrentChanged();
}

void CSelectionCriteriaEditor::OnCurrentChanged()
{
    const BOOL several = m_chooser.m_listIncl.GetCount() > 1;
    for (const int id : {IDC_CRITERIA_RESTRICTIVE, IDC_CRITERIA_RELAXED}) {
        if (CWnd* radio = m_pOwnerWnd->GetDlgItem(id)) radio->EnableWindow(several);
    }
}

void CSelectionCriteriaEditor::OnAdd(int, CConfigObject& object)
{
    // The user edits a clone, so the Available row stays unchanged and can be added again. When
    // the edit is cancelled, the unique_ptr frees the clone.
    std::unique_ptr<CFieldCondition> clone(static_cast<CFieldCondition*>(object.Clone()));
    if (!clone || !EditFieldCondition(*clone, *m_pRegister, m_pParentWnd)) return;
    // The label is made in its own statement because the order in which arguments are evaluated is
    // not fixed: release() could empty the pointer before the label was read from it.
    const CString label = CurrentLabel(*clone);
    AddCurrentSelected(label, Own(clone.release()));
}

void CSelectionCriteriaEditor::OnChange(int row, CConfigObject& object)
{
    auto& condition = static_cast<CFieldCondition&>(object);
    if (EditFieldCondition(condition, *m_pRegister, m_pParentWnd))
        RelabelCurrent(row, CurrentLabel(condition));
}

// Fail throws, so m_conditions is replaced only when everything passes. An empty list is refused
// outright unless m_bAllowNoConditions is set, then refused in restrictive mode, and in relaxed
// mode kept only if the user answers yes.
void CSelectionCriteriaEditor::Check(CDataExchange* pDX, int matchAny)
{
    const std::vector<CConfigObject*> current = Objects(m_chooser.m_listIncl);
    if (current.empty()) {
        pDX->PrepareCtrl(IDC_EDITOR_AVAILABLE);
        if (!m_bAllowNoConditions) FailWithWarning(pDX, "You must set up at least one match condition");
        if (!matchAny)
            FailWithWarning(pDX, "You must set up at least one condition when using restrictive matching");
        if (!AskYesNo(nullptr, 0,
                      "You have not set any match conditions. This will have the effect of matching all "
                      "%s.\n\nIs this what you intended?",
                      LPCTSTR(m_pRegister->GetSchema()->m_strPluralName)))
            pDX->Fail();
    }
    m_conditions.RemoveAll();
    // Clones again, because the row objects stay with the editor and are deleted the next time the
    // lists are filled.
    for (CConfigObject* condition : current)
        m_conditions.m_conditions.Add(condition->Clone());
    m_conditions.m_bMatchAny = matchAny;
}

CSelectionCriteriaDlg::CSelectionCriteriaDlg(UINT nIDTemplate, CWnd* pParent)
    : CMyDialog(nIDTemplate, pParent)
{
}

BOOL CSelectionCriteriaDlg::OnInitDialog()
{
    m_editor.m_pOwnerWnd = this;
    m_editor.m_pParentWnd = this;
    CMyDialog::OnInitDialog();
    m_editor.Attach();
    return TRUE;
}

void CSelectionCriteriaDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX);
}

CPowerFindDlg::CPowerFindDlg(CWnd* pParent) : CSelectionCriteriaDlg(IDD_POWER_FIND, pParent) {}

void CPowerFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CSelectionCriteriaDlg::DoDataExchange(pDX);
    // Comes after the criteria exchange, so on saving m_bStartAtTop changes only when the
    // conditions were accepted.
    DDX_Check(pDX, IDC_POWER_FIND_START_AT_TOP, m_bStartAtTop);
}

CSelectionCriteriaPage::CSelectionCriteriaPage(UINT nIDTemplate) : CMyPropertyPage(nIDTemplate) {}

BOOL CSelectionCriteriaPage::OnInitDialog()
{
    // The page holds the controls, but the dialogs that Add and Change open get the sheet as their
    // parent.
    m_editor.m_pOwnerWnd = this;
    m_editor.m_pParentWnd = GetParent();
    CMyPropertyPage::OnInitDialog();
    m_editor.Attach();
    return TRUE;
}

void CSelectionCriteriaPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX);
}
