/*
 * Answers field values from memory, reading a record through a field reader on first use.
 * BeginSearch sets the field list that Value turns into a position within the record's row, so it
 * has to come before any lookup. Rows that may be kept lie in one flat table; a record open for
 * update uses a single separate slot.
 */
#include "store/indexes/IndexKeyCache.h"

#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"

#include <algorithm>

CIndexKeyCache::CIndexKeyCache() = default;
CIndexKeyCache::~CIndexKeyCache() = default;

void CIndexKeyCache::BeginSearch(const CIdArray& fields)
{
    m_nUnkept = -1;
    m_unkept.clear();
    // Order counts too, since values are found by their field's position in the list.
    const bool same = fields.GetSize() == m_fields.GetSize() &&
                      std::equal(fields.GetData(), fields.GetData() + fields.GetSize(), m_fields.GetData());
    if (same) return;
    ForgetAll();
    m_fields = fields;
}

void CIndexKeyCache::Forget(int r)
{
    if (r == m_nUnkept) {
        m_nUnkept = -1;
        m_unkept.clear();
    }
    if (r < 0 || size_t(r) >= m_kept.size() || !m_kept[size_t(r)]) return;
    m_kept[size_t(r)] = false;
    const size_t count = size_t(m_fields.GetSize());
    // With 3 fields, record 5 has slots 15 to 17.
    for (size_t k = 0; k < count; ++k)
        m_values[size_t(r) * count + k].reset();
}

void CIndexKeyCache::ForgetAll()
{
    // Swapping with an empty vector also gives back the memory, which clear would hold on to.
    std::vector<std::unique_ptr<CFieldType>>().swap(m_values);
    std::vector<bool>().swap(m_kept);
    m_nUnkept = -1;
    m_unkept.clear();
}

const std::unique_ptr<CFieldType>* CIndexKeyCache::Read(CRegister& reg, int r)
{
    if (r < 0) return nullptr;
    const size_t count = size_t(m_fields.GetSize());
    if (size_t(r) < m_kept.size() && m_kept[size_t(r)]) return m_values.data() + size_t(r) * count;
    if (r == m_nUnkept) return m_unkept.data();
    const CRecordFieldReader reader(reg, r);
    if (!reader.HasRecord()) return nullptr;
    std::vector<std::unique_ptr<CFieldType>> values(count);
    for (size_t k = 0; k < count; ++k) {
        const CFieldType* value = const_cast<CRecordFieldReader&>(reader).GetTypedFieldValue(
            int(m_fields[INT_PTR(k)]), CFieldType::kCurrentValues);
        // Cloned so that the cache owns a value that outlives the local reader; a null answer
        // leaves the slot null.
        if (value) values[k].reset(static_cast<CFieldType*>(value->Clone()));
    }
    if (reg.IsOpenForUpdate(r)) {
        m_nUnkept = r;
        m_unkept = std::move(values);
        return m_unkept.data();
    }
    // Both tables grow together: with 2 fields, record 7 needs 8 flags and 16 slots. Growth can
    // move the slots, so row pointers from earlier calls become invalid.
    if (m_kept.size() <= size_t(r)) {
        m_kept.resize(size_t(r) + 1, false);
        m_values.resize(m_kept.size() * count);
    }
    m_kept[size_t(r)] = true;
    std::move(values.begin(), values.end(), m_values.begin() + std::ptrdiff_t(size_t(r) * count));
    return m_values.data() + size_t(r) * count;
}

const CFieldType* CIndexKeyCache::Value(CRegister& reg, int r, int fieldId)
{
    const INT_PTR k = m_fields.Find(fieldId);
    if (k < 0) return nullptr;
    const std::unique_ptr<CFieldType>* values = Read(reg, r);
    return values ? values[k].get() : nullptr;
}

CFieldType* CIndexKeyCache::CEntry::GetTypedFieldValue(int fieldId, int)
{
    // The value set asked for is ignored. The caller gets the cached object itself, so changing it
    // would alter later comparisons.
    return const_cast<CFieldType*>(m_cache.Value(m_reg, m_nRecord, fieldId));
}

CFieldType* CIndexKeyCache::CEntry::PeekFieldValue(int fieldId, int valueSet) const
{
    return const_cast<CEntry*>(this)->GetTypedFieldValue(fieldId, valueSet);
}
