#include "records/contacts/OwnContacts.h"

#include "records/contacts/ContactFields.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"

#include <algorithm>

BOOL IsUsersOwnContact(CRegister& contacts, int r)
{
    if (r == CRegister::kNoRecord) return FALSE;
    CRecordPtr held(&contacts, r);
    return held.Get() && held->GetFieldInt(contact_fields::kIsOwnUser, 0, CFieldType::kCurrentValues) != 0;
}

int FirstUsersOwnContact(CRegister& contacts)
{
    auto* index = dynamic_cast<CRecordIndex*>(contacts.FindIndex("d-c-aha"));
    int first = CRegister::kNoRecord;
    for (int i = 0; index && i < index->GetCount(); ++i)
        first = std::min(first, index->GetAt(i));
    return first;
}
