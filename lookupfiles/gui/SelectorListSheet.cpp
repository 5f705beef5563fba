/*
 * Runs the search wizard on the main index of a lookup register: the index's conditions, sort keys
 * and columns fill the sheet, and on OK the edited set goes back to the database.
 */
#include "lookupfiles/gui/SelectorListSheet.h"

#include "lookupfiles/LookupDatabase.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"

CSelectorListSheet::CSelectorListSheet(CLookupDatabase& db, CWnd* pParent)
    : CSearchSheet(db.GetSelectorListPages().caption, db.GetSelectorListPages().criteria,
                   db.GetSelectorListPages().sortOrder, db.GetSelectorListPages().columns, pParent),
      m_database(db)
{
    // The list shows every record until the user restricts it.
    m_criteriaPage.m_editor.m_bAllowNoConditions = 1;
}

INT_PTR CSelectorListSheet::DoModal()
{
    CRegister& reg = m_database.GetLookupRegister();
    // The cast gives null for an index of another type too, so that case ends like a missing one.
    const auto* main = dynamic_cast<const CRecordIndex*>(reg.FindIndexByName(""));
    if (!main) return IDCANCEL;
    m_pRegister = &reg;
    // The pages work on copies, so Cancel leaves the index as it was.
    m_criteria.Assign(main->m_conditions);
    m_sortOrder.CopyFrom(main->m_sortKeys);
    m_columns.CloneFrom(main->m_columns);
    const INT_PTR result = CSearchSheet::DoModal();
    if (result == IDOK) m_database.SetSelectorListDefinition(m_criteria, m_sortOrder, m_columns);
    reg.ReleaseLoadedClusters(FALSE);
    return result;
}
