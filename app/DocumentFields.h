#pragma once
// The program's answer to the document-wide fields of forms ("<$Name>"): the database document that
// holds the register being expanded answers its own names ("VATNumber"), the "LicencedUser" fields
// are the details of the first of the user's own contacts (its full name, address, phone, fax,
// e-mail address and web site; empty when the user has no contact of their own), and the fields every
// document shares ("Date") are answered without a document too.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CRegister;

CString ResolveProgramDocumentField(const CRegister* pRegister, LPCTSTR name, const CStringArray& arguments,
                                    int options);

// Installs it behind SetDocumentFieldResolver.
void InstallDocumentFieldResolver();
