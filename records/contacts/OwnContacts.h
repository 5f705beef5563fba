#pragma once
// The user's own contacts: the contacts that hold the details of the program's user or users. They
// carry the own-user flag, which the index "d-c-aha" lists. The flag follows the names the user goes
// by (the "OwnNames" preference): a contact carries it exactly when its title, forenames and surname
// equal the three parts of one of those names, without regard to case (an empty field compares as the
// empty text). Each contact is judged when it is stored, and every contact of the open database after
// it was opened and after the names changed, so the flag and the name test always agree.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRecord;
class CRegister;
class CRegistersDocument;

// One name the user goes by. An entry of the list reads "title, forenames, surname"; with two parts
// they are the forenames and surname, with one the surname.
struct COwnName
{
    CString title;
    CString forenames;
    CString surname;
};
COwnName ParseOwnName(const CString& entry);
// The entry of a name as ParseOwnName reads it back: without a title "forenames, surname", without
// forenames either the surname alone.
CString FormatOwnName(const COwnName& name);

// Whether the user has entered any name of their own: without one no contact is the user's.
BOOL HasOwnNames();
// Whether the three texts are one of the user's own names.
BOOL IsOwnName(const CString& title, const CString& forenames, const CString& surname);
// Whether contact `contact` carries one of them.
BOOL HasOwnName(CRecord& contact);
// Adds the title, forenames and surname of contact `contact` to the names the user goes by, unless
// they are one of them already or the contact has no name; TRUE when the names changed.
BOOL AddOwnNameOf(CRecord& contact);

// Whether contact r of `contacts` is one of the user's own; FALSE for no record.
BOOL IsUsersOwnContact(CRegister& contacts, int r);
// The first of the user's own contacts in record-number order; kNoRecord when there is none.
int FirstUsersOwnContact(CRegister& contacts);

// Gives every contact of the document whose flag disagrees with its name the right flag, in one
// update of its own; nothing changes, and nothing is marked modified, when all agree.
void RefreshOwnContacts(CRegistersDocument& doc);
