#include "store/registers/RecordFieldReader.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"
#include "store/schema/RecordSchema.h"

CRecordFieldReader::CRecordFieldReader(CRegister& reg, int r) : m_reg(reg), m_nRecord(r)
{
    if (reg.PeekRecord(r)) {
        m_loaded.Bind(&reg, r);
        m_bHasRecord = m_loaded.Get() != nullptr;
    } else {
        m_bHasRecord = reg.HasRecord(r);
    }
}

CRecordFieldReader::~CRecordFieldReader() = default;

CRecord* CRecordFieldReader::RecordFor(int valueSet) const
{
    // A transaction's values from before a change live only in the record object, given back when it is
    // unpacked. An edit's pre-edit copies live only in a loaded record, which the reader holds already:
    // a record that is not loaded has none and answers with its current values, so that an index's
    // upkeep during a bulk change does not unpack every neighbour it compares with.
    if (valueSet == CFieldType::kSecondValueSet && m_bHasRecord && !m_loaded.Get())
        m_loaded.Bind(&m_reg, m_nRecord);
    return m_loaded.Get();
}

CFieldType* CRecordFieldReader::GetTypedFieldValue(int fieldId, int valueSet)
{
    if (CRecord* record = RecordFor(valueSet)) return record->GetTypedFieldValue(fieldId, valueSet);
    return PeekFieldValue(fieldId, valueSet);
}

CFieldType* CRecordFieldReader::PeekFieldValue(int fieldId, int valueSet) const
{
    if (CRecord* record = RecordFor(valueSet)) return record->PeekFieldValue(fieldId, valueSet);
    if (!m_bHasRecord || m_reg.GetSchema()->m_storedFields.IndexOf(fieldId) < 0) return nullptr;
    return Decode(fieldId);
}

CFieldType* CRecordFieldReader::Decode(int fieldId) const
{
    for (const auto& [id, value] : m_decoded)
        if (id == fieldId) return value.get();
    std::unique_ptr<CFieldType> value(m_reg.GetStoredFieldValue(m_nRecord, fieldId));
    if (!value) ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kFieldUndecodable);
    return m_decoded.emplace_back(fieldId, std::move(value)).second.get();
}
