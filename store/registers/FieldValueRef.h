#pragma once
// CFieldValueRef: one field of any record of a register, loaded or not. A record that is not loaded is
// not unpacked: the one field is decoded from its stored entry into a value the holder owns. A value of
// a loaded record stays the record's, and the holder pins the record, so that a cache trim cannot take
// the value away while it is held. A number without a record gives an empty value.

#include "platform/base/Types.h"

#include <memory>

class CFieldType;
class CRecordPtr;
class CRegister;

class CFieldValueRef
{
public:
    // A stored entry whose field cannot be decoded raises the file-format error.
    CFieldValueRef(CRegister& reg, int r, int fieldId, int valueSet);
    ~CFieldValueRef();
    CFieldValueRef(const CFieldValueRef&) = delete;
    CFieldValueRef& operator=(const CFieldValueRef&) = delete;

    // Null only for a field of a kind that has no value class in the program yet.
    CFieldType* Get() const { return m_pValue; }
    BOOL IsOwned() const { return m_pOwned != nullptr; }
    BOOL IsEmpty() const;

private:
    void UnpackFieldValue(CRegister& reg, int r, int fieldId, int valueSet);
    // A link-count field: a new value holding the number of back-references through the links it
    // counts, from the stored entry when the record is not loaded.
    void CountLinks(CRegister& reg, int r, int fieldId, int valueSet);

    CFieldType* m_pValue = nullptr;
    std::unique_ptr<CFieldType> m_pOwned;
    std::unique_ptr<CRecordPtr> m_pHolder;
};
