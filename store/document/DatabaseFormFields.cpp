/*
 * Answers the VATNumber form field from the accounts configuration and passes other names to
 * ResolveCommonDocumentField; a null or empty name gives empty text.
 */
#include "store/document/DatabaseDocument.h"
#include "store/document/DocumentWideFields.h"

namespace {
constexpr char kVatNumberField[] = "VATNumber";
} // namespace

CString CDatabaseDocument::ResolveFormField(LPCTSTR name, const CStringArray& arguments, int flags) const
{
    if (!name || !*name) return CString();
    if (CString(name) == kVatNumberField) return m_accountsConfig.m_strVatNumber;
    return ResolveCommonDocumentField(name, arguments, flags);
}
