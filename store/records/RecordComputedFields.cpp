// The computed field every record type shares: the names of the set user flags.

#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"

namespace {

constexpr const char* kUserAttributesField = "UserAttributes";
// UserFlag1 to UserFlag5.
constexpr int kFirstUserFlag = 383;
constexpr int kLastUserFlag = 387;
constexpr const char* kUnknownComputedField = "!";
constexpr const char* kFlagNameSeparator = ", ";
// The line of a field's definition text that holds its name.
constexpr int kNameLine = 1;

CRecord::CFieldNamer g_fieldNamer = nullptr;

// Built once, on first use, in ascending id order; the names in the joined text come out in that
// same order.
const CIdArray& UserFlagIds()
{
    static const CIdArray ids = [] {
        CIdArray made;
        for (int id = kFirstUserFlag; id <= kLastUserFlag; ++id)
            made.Add(DWORD(id));
        return made;
    }();
    return ids;
}

} // namespace

void CRecord::SetFieldNamer(CFieldNamer namer)
{
    g_fieldNamer = namer;
}

// Joins the names of the flags whose current value is neither empty nor 0; with no such flag the
// text is empty.
CString CRecord::GetSetFlagNames(const CIdArray& flagIds)
{
    CString joined;
    for (INT_PTR i = 0; i < flagIds.GetSize(); ++i) {
        const int fieldId = int(flagIds[i]);
        if (IsFieldEmpty(fieldId, CFieldType::kCurrentValues) ||
            GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) == 0)
            continue;
        // The namer takes a register, so a record without one falls back to the name line of the
        // schema's definition.
        CString name = g_fieldNamer && m_pRegister ? g_fieldNamer(*m_pRegister, fieldId)
                                                   : m_pSchema->GetDefinitionLine(fieldId, kNameLine);
        // One closing question mark is cut off, so a flag named "Paid?" is listed as "Paid".
        if (name.GetLength() > 0 && name[name.GetLength() - 1] == '?') name = name.Left(name.GetLength() - 1);
        if (!joined.IsEmpty()) joined += kFlagNameSeparator;
        joined += name;
    }
    return joined;
}

CString CRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    if (!name || !*name) return CString();
    if (CString(name).CompareNoCase(kUserAttributesField) == 0) return GetSetFlagNames(UserFlagIds());
    // A name that is not known comes back behind the marker: "Foo" gives "!Foo".
    return CString(kUnknownComputedField) + name;
}
