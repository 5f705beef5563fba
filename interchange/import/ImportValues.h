#pragma once
// The values of one import record as the reader hands them over: each value with the link it belongs
// to (0 for the record's own fields, else the id of the link field whose linked record it describes,
// such as the father's name).

#include "platform/base/Types.h"
#include "store/schema/FieldType.h"

#include <memory>
#include <vector>

// Whether an import value gives nothing: no value, or a text with nothing in it.
inline BOOL IsEmptyImportValue(const CFieldType* value)
{
    return !value || value->OrdersAsEmpty();
}

class CRecord;

// Writes an import value into the record's field of the same id: TRUE when the stored value changed.
// A value of another kind than the field's is passed over, and so is a link unless `allowLink` (a
// record number read from a file is written only where the record's link checks follow).
BOOL WriteImportValue(CRecord& record, const CFieldType& value, BOOL allowLink);

class CImportValues
{
public:
    // Takes the value over. A value of the same field for the same link replaces the earlier one in
    // its place; with `removeAccents` a text loses its accents (ligatures become two letters).
    void Add(CFieldType* value, int linkId, BOOL removeAccents);
    void Clear();

    INT_PTR GetCount() const { return INT_PTR(m_values.size()); }
    CFieldType* GetValue(INT_PTR i) const { return m_values[size_t(i)].get(); }
    int GetLink(INT_PTR i) const { return m_links[size_t(i)]; }
    // The value of the field collected for the link, or null.
    CFieldType* Find(int fieldId, int linkId) const;
    // The link field ids the values describe (0 left out), in the order they first occur.
    std::vector<int> GetLinkIds() const;

private:
    std::vector<std::unique_ptr<CFieldType>> m_values;
    std::vector<int> m_links;
};
