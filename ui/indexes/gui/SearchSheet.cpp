/*
 * Runs the search wizard on copies of the caller's criteria, sort keys and columns. DoModal loads
 * the copies and the register into the page editors, shows the sheet and copies the editors'
 * values back only when the result is IDOK. The columns step refers to the editors of the other
 * two steps, so what it proposes follows what they hold at the moment it is loaded.
 */
#include "ui/indexes/gui/SearchSheet.h"

#include "platform/gui/DataExchange.h"
#include "resources/search_wizard.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"

CDisplayedColumnsPage::CDisplayedColumnsPage(UINT nIDTemplate, const CSortOrderEditor& sortOrder,
                                             const CSelectionCriteriaEditor& criteria)
    : CMyPropertyPage(nIDTemplate), m_sortOrder(sortOrder), m_criteria(criteria)
{
}

BOOL CDisplayedColumnsPage::OnInitDialog()
{
    m_editor.m_pOwnerWnd = this;
    m_editor.m_pParentWnd = GetParent();
    CMyPropertyPage::OnInitDialog();
    m_editor.FillLists();
    return TRUE;
}

void CDisplayedColumnsPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    // The base OnInitDialog runs the first loading exchange, so the proposal is in m_columns
    // before OnInitDialog goes on to FillLists. Columns the caller already set are left as they
    // are.
    if (!pDX->m_bSaveAndValidate && m_editor.m_columns.GetSize() == 0) ProposeColumns();
    m_editor.DoDataExchange(pDX);
}

void CDisplayedColumnsPage::ProposeColumns()
{
    const CIdArray& showable = m_editor.m_pRegister->GetSchema()->m_columnFields;
    CIdArray fields;
    for (INT_PTR i = 0; i < m_sortOrder.m_keys.GetSize(); ++i)
        fields.Add(DWORD(m_sortOrder.m_keys.GetItem(i)->m_nFieldId));
    const CFieldConditionList& conditions = m_criteria.m_conditions.m_conditions;
    for (INT_PTR i = 0; i < conditions.GetSize(); ++i)
        fields.Add(DWORD(conditions.GetCondition(i)->m_nFieldId));
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
        const int fieldId = int(fields[i]);
        // The second test also catches columns added earlier in this loop. With sort keys on
        // fields 5 and 9, conditions on 9 and 12, and 12 not showable, the columns become 5 and 9.
        if (showable.Find(fieldId) < 0 || FindColumnByFieldId(m_editor.m_columns, fieldId) >= 0) continue;
        m_editor.m_columns.Add(new CCustomColumn(fieldId));
    }
}

// m_columnsPage is declared after the other two pages, so the editors it refers to are built
// before it and destroyed after it.
CSearchSheet::CSearchSheet(UINT nIDCaption, UINT criteriaPageId, UINT sortPageId, UINT columnsPageId,
                           CWnd* pParent)
    : CMyPropertySheet(nIDCaption, pParent),
      m_criteriaPage(criteriaPageId ? criteriaPageId : UINT(IDD_SEARCH_CRITERIA_PAGE)),
      m_sortPage(sortPageId ? sortPageId : UINT(IDD_SEARCH_SORT_ORDER_PAGE)),
      m_columnsPage(columnsPageId ? columnsPageId : UINT(IDD_SEARCH_COLUMNS_PAGE), m_sortPage.m_editor,
                    m_criteriaPage.m_editor)
{
    AddPage(&m_criteriaPage);
    AddPage(&m_sortPage);
    AddPage(&m_columnsPage);
    // One path of the three steps: a wizard whose Back and Next check the page they leave.
    PushPagePath(&m_criteriaPage, &m_sortPage, &m_columnsPage);
}

INT_PTR CSearchSheet::DoModal()
{
    // The register and the values are handed over here and not in the constructor, because the
    // caller sets them on the finished sheet.
    m_criteriaPage.m_editor.m_pRegister = m_pRegister;
    m_sortPage.m_editor.m_pRegister = m_pRegister;
    m_columnsPage.m_editor.m_pRegister = m_pRegister;
    m_criteriaPage.m_editor.m_conditions.Assign(m_criteria);
    m_sortPage.m_editor.m_keys.CopyFrom(m_sortOrder);
    m_columnsPage.m_editor.m_columns.CloneFrom(m_columns);
    const INT_PTR result = CMyPropertySheet::DoModal();
    if (result != IDOK) return result;
    m_criteria.Assign(m_criteriaPage.m_editor.m_conditions);
    m_sortOrder.CopyFrom(m_sortPage.m_editor.m_keys);
    m_columns.CloneFrom(m_columnsPage.m_editor.m_columns);
    return result;
}
