/*
 * Answers lookups against the static field table: by id, where the id is range-checked before it
 * indexes a row, and by name, where a linear scan returns the first match.
 */
#include "store/schema/FieldTable.h"

#include "text/AnsiChars.h"
#include "text/TermTable.h"

namespace {

bool IsFieldTableId(int id)
{
    return id >= 0 && id < kFieldIdCount;
}

} // namespace

LPCTSTR GetFieldNameById(int id)
{
    return IsFieldTableId(id) ? g_fieldTable[id].m_pszName : "";
}

int FindFieldIdByName(LPCTSTR name)
{
    if (!name || !*name) return 0;
    for (int id = 1; id < kFieldIdCount; ++id) {
        if (CompareAnsiNoCase(g_fieldTable[id].m_pszName, name) == 0) return id;
    }
    return 0;
}

EFieldValueType GetFieldValueType(int id)
{
    return IsFieldTableId(id) ? g_fieldTable[id].m_nValueType : kValueTypeUnused;
}

CString GetFieldHelpText(int id)
{
    CString text;
    // An id inside the table can still lack help: id 6 passes the range check but its pointer is
    // null, so the second test keeps `text` empty.
    if (IsFieldTableId(id) && g_fieldTable[id].m_pszHelp) SubstituteTerms(g_fieldTable[id].m_pszHelp, text);
    return text;
}
