#pragma once
// The value of a merge item's source field read from a record: the field reference names a field of
// the record itself (link 0) or of the record that one of its link fields points to. A field the
// record type lacks, a link that leads nowhere or a value that does not read gives nothing, silently.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>

class CFieldType;
class CRegister;

// The field id of a field reference (bits 10 to 19) and its link field id (bits 0 to 9, 0 for none).
inline int FieldIdOfRef(DWORD fieldRef)
{
    return int((fieldRef >> 10) & 0x3FF);
}
inline int LinkFieldOfRef(DWORD fieldRef)
{
    return int(fieldRef & 0x3FF);
}

// Whether the record type of the register has the field (stored or counting links).
BOOL IsFieldOf(const CRegister* pRegister, int fieldId);
// The register the link field of the register's record type points into; null when the field is no
// link or its target is not open beside the register.
CRegister* LinkedRegisterOf(const CRegister& reg, int linkField);

// How far reading a field got: no record holds it (a field the record type lacks, a link without a
// linked record), it holds no value, or the value was handed on.
enum EFieldReading
{
    kFieldUnreachable,
    kFieldNotGiven,
    kFieldGiven,
};

// Reads the referenced field and hands a value that is given to `use`.
EFieldReading ReadFieldValue(CRegister* pRegister, int record, DWORD fieldRef,
                             const std::function<void(const CFieldType&)>& use);

// Sets the flag value to the flag field's value (0 or 1); leaves it as it was when nothing reads.
void ReadFieldAsFlag(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue);

// The field's text; a link field gives the name of the record it points to, field id 0 the record's
// own name. `pHolder` and `holderRecord` receive the register and record that hold the field (the
// linked one for a field of a linked record), for the data format of a format element.
// With `keepLines` a text field gives its lines as stored, else joined on one line.
CString ReadFieldText(CRegister* pRegister, int record, DWORD fieldRef, CRegister*& pHolder,
                      int& holderRecord, BOOL keepLines = FALSE);
