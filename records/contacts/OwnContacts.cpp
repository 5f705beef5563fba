/*
 * Keeps the user's own names, a list encoded in the OwnNames preference, in step with the own-user
 * flag on contacts. Entries are parsed into title, forenames and surname and compared with a
 * contact's fields. After the list changes, RefreshOwnContacts finds the contacts whose flag
 * disagrees with it and stores them again, which sets the flag.
 */
#include "records/contacts/OwnContacts.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"

#include <algorithm>
#include <vector>

using namespace contact_fields;

namespace {

// Sample-data mode: the contact hook asks no questions about the contacts changed.
constexpr int kQuietUpdateMode = 1;

} // namespace

// Parts are assigned from the end, so a lone part is the surname. "Dr, PhD, Ann, Lee" gives
// surname Lee, forenames Ann and title "Dr, PhD".
COwnName ParseOwnName(const CString& entry)
{
    std::vector<CString> parts;
    int start = 0;
    for (int comma; (comma = entry.Find(',', start)) >= 0; start = comma + 1)
        parts.push_back(entry.Mid(start, comma - start));
    parts.push_back(entry.Mid(start));
    for (CString& part : parts)
        part.Trim();
    COwnName name;
    name.surname = parts.back();
    if (parts.size() >= 2) name.forenames = parts[parts.size() - 2];
    if (parts.size() >= 3) {
        // A title with commas of its own keeps them.
        name.title = parts[0];
        for (size_t i = 1; i + 2 < parts.size(); ++i)
            name.title += ", " + parts[i];
    }
    return name;
}

CString FormatOwnName(const COwnName& name)
{
    // With a title, empty forenames still get their place, as in "Mr, , Smith"; otherwise parsing
    // would take the title for forenames.
    if (!name.title.IsEmpty()) return name.title + ", " + name.forenames + ", " + name.surname;
    if (!name.forenames.IsEmpty()) return name.forenames + ", " + name.surname;
    return name.surname;
}

BOOL HasOwnNames()
{
    CStringArray entries;
    if (OwnNames.IsEmpty() || !DecodeStringList(OwnNames, entries)) return FALSE;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        // Entries that are blank after trimming do not count as names.
        CString entry = entries[i];
        entry.Trim();
        if (!entry.IsEmpty()) return TRUE;
    }
    return FALSE;
}

BOOL IsOwnName(const CString& title, const CString& forenames, const CString& surname)
{
    if (OwnNames.IsEmpty()) return FALSE;
    CStringArray entries;
    if (!DecodeStringList(OwnNames, entries)) return FALSE;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const COwnName name = ParseOwnName(entries[i]);
        if (name.title.CompareNoCase(title) == 0 && name.forenames.CompareNoCase(forenames) == 0 &&
            name.surname.CompareNoCase(surname) == 0)
            return TRUE;
    }
    return FALSE;
}

BOOL HasOwnName(CRecord& contact)
{
    return IsOwnName(ContactText(contact, kTitle), ContactText(contact, kForenames),
                     ContactText(contact, kSurname));
}

BOOL AddOwnNameOf(CRecord& contact)
{
    COwnName name{ContactText(contact, kTitle), ContactText(contact, kForenames),
                  ContactText(contact, kSurname)};
    // A title alone is not enough to make a name, and one already listed, ignoring case, is not
    // added twice.
    if ((name.forenames.IsEmpty() && name.surname.IsEmpty()) || HasOwnName(contact)) return FALSE;
    CStringArray entries;
    if (!OwnNames.IsEmpty()) DecodeStringList(OwnNames, entries);
    entries.Add(FormatOwnName(name));
    OwnNames = EncodeStringList(entries);
    return TRUE;
}

BOOL IsUsersOwnContact(CRegister& contacts, int r)
{
    if (r == CRegister::kNoRecord) return FALSE;
    CRecordPtr held(&contacts, r);
    return held.Get() && held->GetFieldInt(kIsOwnUser, 0, CFieldType::kCurrentValues) != 0;
}

int FirstUsersOwnContact(CRegister& contacts)
{
    auto* index = dynamic_cast<CRecordIndex*>(contacts.FindIndex("d-c-aha"));
    int first = CRegister::kNoRecord;
    // Starting from kNoRecord relies on its being greater than any record number; it is also the
    // result when the index is absent or empty.
    for (int i = 0; index && i < index->GetCount(); ++i)
        first = std::min(first, index->GetAt(i));
    return first;
}

void RefreshOwnContacts(CRegistersDocument& doc)
{
    if (doc.GetRegisterCount() <= kContactTypeIndex) return;
    CRegister& contacts = *doc.GetRegister(kContactTypeIndex);
    // Record numbers are gathered first, so the walk over the allocated set is finished before any
    // contact is stored, and no transaction is opened when nothing is wrong.
    std::vector<int> wrong;
    for (int r = contacts.m_allocated.NextMember(0); r != CRegister::kNoRecord;
         r = contacts.m_allocated.NextMember(r + 1)) {
        CRecordPtr held(&contacts, r);
        // The flag is reduced to true or false before the comparison, because HasOwnName returns
        // just TRUE or FALSE.
        if (CRecord* contact = held.Get();
            contact &&
            (contact->GetFieldInt(kIsOwnUser, 0, CFieldType::kCurrentValues) != 0) != HasOwnName(*contact))
            wrong.push_back(r);
    }
    if (wrong.empty() || !contacts.GetTable()) return;
    CRegisterTable& table = *contacts.GetTable();
    CDocumentTransaction transaction(table, kQuietUpdateMode);
    // Storing a contact sets its flag from its name.
    for (int r : wrong)
        if (CRecord* copy = contacts.BeginUpdate(r)) contacts.CommitUpdate(copy);
    transaction.End(TRUE);
}
