#include "store/document/DatabaseDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"

namespace {
constexpr LPCTSTR kContactNameIndex = "s-c-unique";
// The uniqueness index is kept up to date record by record, so it also knows the contacts added earlier in
// the same bulk update.
constexpr LPCTSTR kUniquenessIndex = "d-uniq";
} // namespace

int CDatabaseDocument::FindContactByName(LPCTSTR title, LPCTSTR forenames, LPCTSTR surname)
{
    if (GetRegisterCount() <= kContactRegister) return CRegister::kNoRecord;
    CRegister& contacts = *GetRegister(kContactRegister);
    auto* index = dynamic_cast<CRecordIndex*>(
        contacts.FindIndex(IsInBulkUpdate() ? kUniquenessIndex : kContactNameIndex));
    CRecord* prototype = contacts.GetPrototype();
    if (!index || !prototype) return CRegister::kNoRecord;
    CIndexConditionList criteria(FALSE);
    if (!prototype->BuildContactNameCriteria(criteria.m_conditions, title, forenames, surname))
        return CRegister::kNoRecord;
    const int position = index->Search(criteria, 0, CRegister::kNoRecord, 0, CFieldType::kCurrentValues);
    return position < 0 ? CRegister::kNoRecord : index->GetAt(position);
}
