/*
 * Reads chosen fields of one record at a time, from the cached object when there is one and
 * otherwise from the stored entry in its cluster. MoveTo picks the source and must succeed before
 * a field has a value. GetValue then hides the choice, and the typed reads all go through it.
 * Field ids become reader positions through a table built at construction, so a lookup is one
 * index. Values handed out by pointer or reference should be used before the next MoveTo.
 */
#include "store/registers/RecordCursor.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"

namespace {

const CString& EmptyText()
{
    static const CString empty;
    return empty;
}

} // namespace

CRecordCursor::CRecordCursor(CRegister& reg, const CIdArray& fieldIds)
    : m_reg(reg), m_reader(*reg.GetPrototype(), fieldIds), m_nRecord(CRegister::kNoRecord)
{
    // Walking backwards lets the first of several equal ids win: for ids 7, 9, 7 position 2 is
    // stored for 7 and then overwritten by 0. An id outside the range gets no position and so
    // reads as no value.
    for (INT_PTR i = fieldIds.GetSize() - 1; i >= 0; --i) {
        const int fieldId = int(fieldIds[i]);
        if (fieldId < 0 || fieldId > CIdArray::kMaxFieldId) continue;
        if (size_t(fieldId) >= m_indexOf.size()) m_indexOf.resize(size_t(fieldId) + 1, -1);
        m_indexOf[size_t(fieldId)] = int(i);
    }
}

CRecordCursor::CRecordCursor(CRegister& reg, std::initializer_list<int> fieldIds)
    : CRecordCursor(reg, [&] {
          CIdArray ids;
          for (const int id : fieldIds)
              ids.Add(DWORD(id));
          return ids;
      }())
{
}

CRecordCursor::~CRecordCursor() = default;

BOOL CRecordCursor::MoveTo(int r)
{
    // The old position is dropped first and the new number is stored only at the end, so a missing
    // record or a thrown error leaves the cursor on no record.
    m_nRecord = CRegister::kNoRecord;
    m_pLoaded = nullptr;
    m_loaded.Release();
    if (!m_reg.HasRecord(r)) return FALSE;
    if (m_reg.PeekRecord(r)) {
        m_loaded.Bind(&m_reg, r);
        m_pLoaded = m_loaded.Get();
    } else {
        const CCluster* cluster = m_reg.GetCluster(r / CCluster::kSlots);
        DWORD start = 0, length = 0;
        // The reader runs only once the block has been found, since start and length are not
        // filled in before that.
        if (!cluster->FindValueBlock(r % CCluster::kSlots, start, length) ||
            !m_reader.Read(cluster->GetBuffer() + start, length))
            ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kFieldUndecodable);
    }
    m_nRecord = r;
    return TRUE;
}

int CRecordCursor::IndexOf(int fieldId) const
{
    return fieldId >= 0 && size_t(fieldId) < m_indexOf.size() ? m_indexOf[size_t(fieldId)] : -1;
}

const CFieldType* CRecordCursor::GetValue(int fieldId) const
{
    // A failed move leaves the reader untouched, so without this test its values from an earlier
    // record could be answered.
    if (m_nRecord == CRegister::kNoRecord) return nullptr;
    const int index = IndexOf(fieldId);
    if (index < 0) return nullptr;
    if (m_pLoaded) return m_pLoaded->PeekFieldValue(fieldId, CFieldType::kCurrentValues);
    return m_reader.GetValue(index);
}

CFieldType* CRecordCursor::GetTypedFieldValue(int fieldId, int valueSet)
{
    if (CFieldType* value = PeekFieldValue(fieldId, valueSet)) return value;
    const int index = IndexOf(fieldId);
    if (index < 0 || m_nRecord == CRegister::kNoRecord) return nullptr;
    // Sized once and filled on demand. The same empty object answers for a field on later records
    // too, so callers must not write to it.
    if (m_empty.size() < size_t(m_reader.GetFieldCount())) m_empty.resize(size_t(m_reader.GetFieldCount()));
    std::unique_ptr<CFieldType>& empty = m_empty[size_t(index)];
    if (!empty) empty.reset(m_reg.GetSchema()->CreateFieldItem(fieldId));
    return empty.get();
}

BOOL CRecordCursor::IsEmpty(int fieldId) const
{
    const CFieldType* value = GetValue(fieldId);
    return !value || value->m_bEmpty;
}

int CRecordCursor::GetInt(int fieldId, int defaultValue) const
{
    const CFieldType* value = GetValue(fieldId);
    if (!value || value->m_bEmpty) return defaultValue;
    if (const auto* flag = DynamicDowncast<CBoolFieldType>(value)) return flag->m_nValue;
    if (const auto* link = DynamicDowncast<CReferenceFieldType>(value)) return link->m_nRecord;
    if (const auto* number = DynamicDowncast<CIntFieldType>(value)) return number->m_nNumber;
    if (const auto* time = DynamicDowncast<CTimeFieldType>(value)) return time->m_nMinutes;
    return defaultValue;
}

const CString& CRecordCursor::GetText(int fieldId) const
{
    const auto* text = DynamicDowncast<CTextFieldType>(GetValue(fieldId));
    return text && !text->m_bEmpty ? text->m_strText : EmptyText();
}

CPartialDate CRecordCursor::GetDate(int fieldId) const
{
    const auto* date = DynamicDowncast<CDateFieldType>(GetValue(fieldId));
    return date && !date->m_bEmpty ? date->m_date : CPartialDate();
}
