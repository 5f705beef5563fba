// The checks a record must pass before it is stored: its required fields hold values. The texts are
// returned for the caller to show; they name fields the way the register names them to the user.

#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

namespace {

// The pieces of the required-field message, around the register's list of field names.
constexpr const char* kRequiredLead = "The ";
constexpr const char* kRequiredTail = " must be specified.";

} // namespace

CString CRecord::CheckRequiredFields(CString& message, CIdArray* missing)
{
    CIdArray empty;
    const CIdArray& required = m_pSchema->m_requiredFields;
    for (INT_PTR i = 0; i < required.GetSize(); ++i) {
        const int fieldId = int(required[i]);
        if (IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) empty.Add(DWORD(fieldId));
    }
    if (missing) *missing = empty;
    message.Empty();
    if (empty.GetSize() > 0) message = kRequiredLead + m_pRegister->FormatFieldList(empty) + kRequiredTail;
    return message;
}
