/*
 * Decides which built-in items are offered and joins texts into entry strings.
 */
#include "store/schema/BuiltInItems.h"

#include "text/NumberText.h"

BOOL IsBuiltInItemAvailable(DWORD flags, int windowsLevel)
{
    // These two flags hide an item at every level.
    if (flags & (kBuiltInNeverAvailable | kBuiltInWithdrawn)) return FALSE;
    if ((flags & kBuiltInNeedsLevel2) && windowsLevel < 2) return FALSE;
    if ((flags & kBuiltInNeedsLevel5) && windowsLevel < 5) return FALSE;
    if ((flags & kBuiltInNeedsLevel7) && windowsLevel < 7) return FALSE;
    return TRUE;
}

CString BuildDefinitionText(LPCTSTR templateName, LPCTSTR label, LPCTSTR option, DWORD flags, LPCTSTR extra,
                            LPCTSTR title)
{
    CString text;
    // Missing fields keep their colons: "A", "B", null, 256, null, "T" gives "A:B::256::T".
    for (LPCTSTR field : {templateName, label, option}) {
        if (field) text += field;
        text += ':';
    }
    text += UIntToString(flags);
    for (LPCTSTR field : {extra, title}) {
        text += ':';
        if (field) text += field;
    }
    return text;
}

CString JoinWithSemicolons(std::initializer_list<CString> texts)
{
    CString joined;
    for (const CString& text : texts) {
        // Addresses are compared, not contents, so an empty or repeated text still gets its
        // separator.
        if (&text != texts.begin()) joined += ';';
        joined += text;
    }
    return joined;
}
