// The values a new record starts with ("No" for a flag, "None" for a title style). In a record the run
// made, a field still at its start value holds nothing a line of the file gave, and preferring the
// existing data fills it as an empty one; once a line gives it, even that very value, it is the line's.

#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportSession.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"

#include <memory>

BOOL CImportPass::IsNewRecordDefault(const CRegister& reg, const CFieldType& value)
{
    std::unique_ptr<CRecord>& fresh = m_newRecordDefaults[reg.GetTypeIndex()];
    if (!fresh) {
        fresh.reset(reg.CreateRecordObject());
        if (!fresh) return FALSE;
        fresh->ApplySchemaDefaults();
        fresh->InitNew(CObArray(), 0);
    }
    const CFieldType* start = fresh->PeekFieldValue(value.m_nFieldId, CFieldType::kCurrentValues);
    if (IsEmptyImportValue(start)) return FALSE;
    return start->GetRuntimeClass() == value.GetRuntimeClass() && start->IsEqual(&value);
}

void CImportPass::NoteGiven(const CRegister& reg, int r, const CFieldType& value)
{
    if (IsEmptyImportValue(&value) || !m_session.m_counted.WasAdded(reg.GetTypeIndex(), r) ||
        !IsNewRecordDefault(reg, value))
        return;
    m_session.m_startValuesGiven.emplace(reg.GetTypeIndex(), r, value.m_nFieldId);
}

BOOL CImportPass::IsEmptyForMerge(const CRecord& record, int fieldId)
{
    const CFieldType* stored = record.PeekFieldValue(fieldId, CFieldType::kCurrentValues);
    if (IsEmptyImportValue(stored)) return TRUE;
    const int typeIndex = record.m_pRegister->GetTypeIndex();
    const int r = record.m_nRecordNumber;
    return m_session.m_counted.WasAdded(typeIndex, r) && IsNewRecordDefault(*record.m_pRegister, *stored) &&
           m_session.m_startValuesGiven.count({typeIndex, r, fieldId}) == 0;
}
