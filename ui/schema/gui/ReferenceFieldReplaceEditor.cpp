/*
 * Edits a find-and-replace rule on a link field, where the record to find and the record to put in
 * its place are each picked from a list. LoadFrom copies the rule into m_rule and StoreTo copies
 * it out again. PrepareControls has to follow LoadFrom, since it takes the field id and both
 * records from m_rule to set up the lists. Exchange reads the selections back into m_rule, and
 * OnDestroy takes the list windows down.
 */
#include "ui/schema/gui/ReferenceFieldReplaceEditor.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/link_field_dialogs.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "ui/schema/gui/PaneLayout.h"

namespace {
// The linked type's index that lists each of its records once, by the fields that tell them apart.
constexpr const char* kPickerIndexName = "d-uniq";

// The current record of a list, which the check requires when asked to.
void ExchangeListRecord(CDataExchange* pDX, int listId, const CRecordListWnd& list, BOOL check, int& record)
{
    // The caller's value is overwritten before the check, so an unchecked list with no selection
    // stores kNoRecord.
    record = list.GetCurRecord();
    if (!check || record != CRecordListWnd::kNoRecord) return;
    pDX->PrepareCtrl(listId);
    CString message;
    message.LoadString(IDS_SELECT_A_RECORD);
    ShowDataExchangeMessage(pDX->m_pDlgWnd, message);
    pDX->Fail();
}
} // namespace

void CReferenceFieldReplaceEditor::LoadFrom(const CFieldReplace& rule)
{
    // The cast is unchecked, so the host must pass a rule of the link kind here and in StoreTo.
    const auto& link = static_cast<const CReferenceFieldReplace&>(rule);
    m_rule.m_nFieldId = link.m_nFieldId;
    m_rule.m_nMatchMode = link.m_nMatchMode;
    m_rule.m_nReplaceMode = link.m_nReplaceMode;
    m_rule.m_nMatchRecord = link.m_nMatchRecord;
    m_rule.m_nReplacementRecord = link.m_nReplacementRecord;
}

void CReferenceFieldReplaceEditor::StoreTo(CFieldReplace& rule) const
{
    auto& link = static_cast<CReferenceFieldReplace&>(rule);
    link.m_nFieldId = m_rule.m_nFieldId;
    link.m_nMatchMode = m_rule.m_nMatchMode;
    link.m_nReplaceMode = m_rule.m_nReplaceMode;
    link.m_nMatchRecord = m_rule.m_nMatchRecord;
    link.m_nReplacementRecord = m_rule.m_nReplacementRecord;
}

int CReferenceFieldReplaceEditor::PrepareControls(CWnd*)
{
    // Each step may end in null: no linked records, no register for the field, no index of that
    // name, or an index of another class. Both lists are still registered and then get a null
    // index.
    CLinkedRecords* links = GetLinkedRecords();
    m_pLinkedSchema = links ? links->GetLinkedSchema(m_schema, m_rule.m_nFieldId) : nullptr;
    CRegister* linked = links ? links->GetLinkedRegister(m_schema, m_rule.m_nFieldId) : nullptr;
    auto* index = linked ? dynamic_cast<CRecordIndex*>(linked->FindIndexByName(kPickerIndexName)) : nullptr;
    m_findList.Register(IDC_LINK_REPLACE_FIND_LIST);
    m_replacementList.Register(IDC_LINK_REPLACE_NEW_LIST);
    m_findList.SetIndex(index, m_rule.m_nMatchRecord, nullptr);
    m_replacementList.SetIndex(index, m_rule.m_nReplacementRecord, nullptr);
    return 1;
}

int CReferenceFieldReplaceEditor::InitControls(CWnd* dialog)
{
    for (CRecordListWnd* list : {&m_findList, &m_replacementList}) {
        if (list->m_hWnd) list->Relayout();
    }
    CString typeName;
    // The singular name goes into the prompts and the type name stands in when it is empty.
    // Without a linked type the prompts are filled with an empty name.
    if (m_pLinkedSchema)
        typeName = m_pLinkedSchema->m_strSingularName.IsEmpty() ? m_pLinkedSchema->m_strTypeName
                                                                : m_pLinkedSchema->m_strSingularName;
    for (int id : {IDC_REPLACE_IS_SET, IDC_REPLACE_WITH_VALUE, IDC_REPLACE_WITH_NONE})
        FillFieldPrompt(dialog, id, typeName);
    return 1;
}

void CReferenceFieldReplaceEditor::EnableControls(CWnd*, BOOL enableMatch, BOOL enableReplacement)
{
    if (m_findList.m_hWnd) m_findList.EnableWindow(enableMatch);
    if (m_replacementList.m_hWnd) m_replacementList.EnableWindow(enableReplacement);
}

void CReferenceFieldReplaceEditor::Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement)
{
    // Loading has nothing to do, because PrepareControls has already given each list its record.
    if (!pDX->m_bSaveAndValidate) return;
    // The find list is checked first, so when both lists lack a selection the user sees one
    // message, about this list.
    ExchangeListRecord(pDX, IDC_LINK_REPLACE_FIND_LIST, m_findList, checkMatch, m_rule.m_nMatchRecord);
    ExchangeListRecord(pDX, IDC_LINK_REPLACE_NEW_LIST, m_replacementList, checkReplacement,
                       m_rule.m_nReplacementRecord);
}

void CReferenceFieldReplaceEditor::OnDestroy(CWnd*)
{
    // The lists are members and outlive the pane, so only their windows are destroyed; a list that
    // has none is passed over.
    for (CRecordListWnd* list : {&m_findList, &m_replacementList}) {
        if (list->m_hWnd) list->DestroyWindow();
    }
}

UINT CReferenceFieldReplaceEditor::GetDialogId() const
{
    return IDD_LINK_REPLACE;
}
