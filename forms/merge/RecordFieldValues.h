#pragma once
// The value of a merge item's source field read from a record: the field reference names a field of
// the record itself (link 0) or of the record that one of its link fields points to. A field the
// record type lacks, a link that leads nowhere or a value that does not read gives nothing, silently.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRegister;

// Sets the flag value to the flag field's value (0 or 1); leaves it as it was when nothing reads.
void ReadFieldAsFlag(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue);

// The field's text; a link field gives the name of the record it points to, field id 0 the record's
// own name. `pHolder` and `holderRecord` receive the register and record that hold the field (the
// linked one for a field of a linked record), for the data format of a format element.
CString ReadFieldText(CRegister* pRegister, int record, DWORD fieldRef, CRegister*& pHolder,
                      int& holderRecord);
