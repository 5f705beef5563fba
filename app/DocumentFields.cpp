/*
 * Gives document-wide fields their values once InstallDocumentFieldResolver has handed the
 * resolver to the store layer. ResolveProgramDocumentField tries the print date first, then finds
 * the document holding the register, and in it looks for the user's own details before the
 * document's other fields. Without such a document the common fields answer.
 */
#include "app/DocumentFields.h"

#include "forms/model/PrintingDate.h"

#include "records/contacts/ContactSchema.h"
#include "records/contacts/OwnContacts.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DocumentWideFields.h"
#include "store/registers/FieldReferences.h"
#include "store/registers/Register.h"
#include "values/PartialDate.h"

namespace {

constexpr char kOwnUserPrefix[] = "LicencedUser";
// The contact fields the user's own details are read from.
constexpr const char* kOwnUserFields[] = {"FullName", "Address", "Phone", "Fax", "Email", "Website"};

// The contact field an own-user field names, or null when `name` is none of them.
const char* OwnUserField(const CString& name)
{
    const int prefixLength = CString(kOwnUserPrefix).GetLength();
    // The bare prefix is refused too, so at least one character is left to compare.
    if (name.GetLength() <= prefixLength || name.Left(prefixLength).CompareNoCase(kOwnUserPrefix) != 0)
        return nullptr;
    const CString field = name.Mid(prefixLength);
    // "licenceduserPHONE" yields "Phone": the result is the table's own spelling, a constant that
    // needs no freeing.
    for (const char* key : kOwnUserFields)
        if (field.CompareNoCase(key) == 0) return key;
    return nullptr;
}

CString OwnUserDetail(CDatabaseDocument& doc, const char* field, int options)
{
    // A document too small to have the contact register, or one without a contact of the user's
    // own, gives an empty text.
    if (doc.GetRegisterCount() <= kContactTypeIndex) return CString();
    CRegister& contacts = *doc.GetRegister(kContactTypeIndex);
    const int own = FirstUsersOwnContact(contacts);
    if (own == CRegister::kNoRecord) return CString();
    return contacts.ResolveFieldReference(own, field, options);
}

} // namespace

CString ResolveProgramDocumentField(const CRegister* pRegister, LPCTSTR name, const CStringArray& arguments,
                                    int options)
{
    if (!name || !*name) return CString();
    // Comes before the search for a document, so it also works when no document holds the
    // register.
    if (CString(name).CompareNoCase("PrintDate") == 0) {
        // Set only while a form is printed or saved; "***" shows where it would go.
        const CPartialDate& printDate = CurrentPrintDate();
        return printDate.IsEmpty() ? CString("***") : FormatDocumentDate(printDate, arguments, options);
    }
    auto* doc = dynamic_cast<CDatabaseDocument*>(CRegistersDocument::FindHolding(pRegister));
    if (!doc) return ResolveCommonDocumentField(name, arguments, options);
    // Checked before the document's own resolver, so these names never reach ResolveFormField.
    if (const char* field = OwnUserField(name)) return OwnUserDetail(*doc, field, options);
    return doc->ResolveFormField(name, arguments, options);
}

void InstallDocumentFieldResolver()
{
    SetDocumentFieldResolver(ResolveProgramDocumentField);
}
