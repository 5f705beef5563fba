/*
 * Stores the parts of a merge item as nested packed lists and holds the installed function that
 * makes their edit pages. A rendition packs its base's whole text as one element of its own list,
 * so each class checks only its own layer when reading back.
 */
#include "merge/MergeFieldPart.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CMergeFieldPart, CObject)
IMPLEMENT_DYNAMIC(CMergeRendition, CMergeFieldPart)

namespace {
MergePartPageMaker g_pageMaker = nullptr;
} // namespace

void SetMergePartPageMaker(MergePartPageMaker maker)
{
    g_pageMaker = maker;
}

CMergeFieldPartDlg* MakeMergePartPage(CMergeFieldPart& part, UINT dialogId)
{
    return g_pageMaker ? g_pageMaker(part, dialogId) : nullptr;
}

CString CMergeFieldPart::WriteText() const
{
    CStringArray list;
    list.Add("a");
    return EncodeStringList(list);
}

BOOL CMergeFieldPart::ReadText(LPCTSTR text)
{
    CStringArray list;
    return DecodeStringList(text, list) && list.GetSize() == 1 && list[0] == "a";
}

CString CMergeRendition::WriteText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(CMergeFieldPart::WriteText());
    list.Add(UIntToStringCopy(m_nNumber));
    return EncodeStringList(list);
}

BOOL CMergeRendition::ReadText(LPCTSTR text)
{
    // Cleared before any check, so a failed read and a version "a" text both leave 0.
    m_nNumber = 0;
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 2) return FALSE;
    // Letter and element count must agree: "b" with two elements is refused.
    const BOOL versionA = list[0] == "a" && list.GetSize() == 2;
    const BOOL versionB = list[0] == "b" && list.GetSize() == 3;
    if (!versionA && !versionB) return FALSE;
    if (!CMergeFieldPart::ReadText(list[1])) return FALSE;
    if (versionB) {
        int number = 0;
        if (!ParseIntTo(list[2], number)) return FALSE;
        m_nNumber = DWORD(number);
    }
    return TRUE;
}
