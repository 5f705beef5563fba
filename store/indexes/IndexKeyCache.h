#pragma once
// CIndexKeyCache: the current values of a picker index's sort fields, kept by record number once read,
// so that the index's binary searches compare with values in memory rather than decoding each probed
// record's fields from its packed cluster again. An import searches the same pickers several times for
// every record it reads (its match, each link's target, the uniqueness check, the insertion), and
// decoding the probed records cost most of its time.
// The index forgets a record's values whenever it takes the record out or puts it in, and all of them
// whenever its entries change in any other way; a record open for update is read but never kept, since
// its edit may still be cancelled, and neither is a number that holds no record.

#include "persist/IdArray.h"
#include "store/schema/FieldValueSource.h"

#include <memory>
#include <vector>

class CFieldType;
class CRegister;

class CIndexKeyCache
{
public:
    CIndexKeyCache();
    ~CIndexKeyCache();
    CIndexKeyCache(const CIndexKeyCache&) = delete;
    CIndexKeyCache& operator=(const CIndexKeyCache&) = delete;

    // Begins a search or an insertion over the sort fields named (in the keys' order, no field twice):
    // another list than the last forgets every value, and the values of a record open for update read
    // by the last search are dropped.
    void BeginSearch(const CIdArray& fields);
    void Forget(int r);
    // Whether record r's values are kept.
    BOOL Holds(int r) const { return r >= 0 && size_t(r) < m_kept.size() && m_kept[size_t(r)]; }
    void ForgetAll();

    // The current value of one of the fields in record r, as a record field reader answers it; valid
    // until the next call. Null where the reader answers null.
    const CFieldType* Value(CRegister& reg, int r, int fieldId);

    // Record r's kept values as a field value source, for comparing an entry with a record.
    class CEntry : public CFieldValueSource
    {
    public:
        CEntry(CIndexKeyCache& cache, CRegister& reg, int r) : m_cache(cache), m_reg(reg), m_nRecord(r) {}
        CFieldType* GetTypedFieldValue(int fieldId, int) override;
        CFieldType* PeekFieldValue(int fieldId, int valueSet) const override;
        CFieldType* GetFieldValueForEdit(int) override { return nullptr; }

    private:
        CIndexKeyCache& m_cache;
        CRegister& m_reg;
        int m_nRecord;
    };

private:
    // The values of record r: its kept ones, else read, and kept when it may be.
    const std::unique_ptr<CFieldType>* Read(CRegister& reg, int r);

    CIdArray m_fields;
    // By record number, m_fields.GetSize() values each; m_kept says which records' values are there.
    std::vector<std::unique_ptr<CFieldType>> m_values;
    std::vector<bool> m_kept;
    // The values of the last record read that could not be kept.
    int m_nUnkept = -1;
    std::vector<std::unique_ptr<CFieldType>> m_unkept;
};
