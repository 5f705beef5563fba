#pragma once
// The user's own contacts: the contacts that hold the details of the program's user or users. They
// carry the own-user flag, which the index "d-c-aha" lists; the database keeps the flag in step with
// the names the user goes by, so the flag and the name test always agree.

#include "platform/base/Types.h"

class CRegister;

// Whether contact r of `contacts` is one of the user's own; FALSE for no record.
BOOL IsUsersOwnContact(CRegister& contacts, int r);
// The first of the user's own contacts in record-number order; kNoRecord when there is none.
int FirstUsersOwnContact(CRegister& contacts);
