/*
 * Keeps options in the order they are added and answers questions about them by index. AddOption
 * comes first, then SetOptionObject for an index that exists; the queries read the same list.
 * Pages are not stored: GetGroups works them out from the options' start flags. An option meets a
 * user's value through its bit masks, with all its bits in Describe and with its lowest bit in
 * FindParam.
 */
#include "values/StyleOptionTable.h"

#include "persist/TextHelpers.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CStyleOptionTable, CObject)

CStyleOptionTable::~CStyleOptionTable() = default;

void CStyleOptionTable::Clear()
{
    m_options.clear();
}

void CStyleOptionTable::AddOption(LPCTSTR text, LPCTSTR groupName, LPCTSTR subgroupName,
                                  const ULONGLONG masks[4], DWORD flags, const LPCTSTR* extra, LPCTSTR hint)
{
    Option option;
    option.m_strText = SubstitutedTerms(text);
    option.m_strGroup = SubstitutedTerms(groupName);
    option.m_strSubgroup = SubstitutedTerms(subgroupName);
    // Null masks give an option without bits: FirstBit answers -1 for it and Describe does not
    // list it.
    for (int g = 0; g < 4; ++g)
        option.m_masks[g] = masks ? masks[g] : 0;
    option.m_dwFlags = m_options.empty() ? flags | STYLE_STARTS_GROUP : flags;
    for (int i = 0; i < kExtraTexts; ++i)
        option.m_extra[i] = extra ? extra[i] : nullptr;
    option.m_strHint = SubstitutedTerms(hint);
    m_options.push_back(std::move(option));
}

void CStyleOptionTable::SetOptionObject(int option, CObject* object)
{
    // Ownership is taken before the index is checked, so an object passed with an index out of
    // range is deleted here, as is an object that a new one replaces.
    std::unique_ptr<CObject> owned(object);
    if (option >= 0 && option < GetCount()) m_options[size_t(option)].m_object = std::move(owned);
}

CObject* CStyleOptionTable::GetOptionObject(int option) const
{
    return option >= 0 && option < GetCount() ? m_options[size_t(option)].m_object.get() : nullptr;
}

int CStyleOptionTable::FirstBit(int option) const
{
    const ULONGLONG* masks = GetMasks(option);
    for (int g = 0; g < 4; ++g) {
        if (masks[g] == 0) continue;
        for (int bit = 0; bit < 64; ++bit) {
            // Masks of 0, 0x10, 0, 0 skip the first group and give 1 * 64 + 4 = 68.
            if ((masks[g] >> bit) & 1) return g * 64 + bit;
        }
    }
    return -1;
}

BOOL CStyleOptionTable::StartsGroup(int option, CString* groupName) const
{
    if (groupName) *groupName = m_options[size_t(option)].m_strGroup;
    return (GetFlags(option) & STYLE_STARTS_GROUP) != 0;
}

BOOL CStyleOptionTable::StartsSubgroup(int option, CString* subgroupName) const
{
    if (subgroupName) *subgroupName = m_options[size_t(option)].m_strSubgroup;
    return (GetFlags(option) & STYLE_STARTS_SUBGROUP) != 0;
}

void CStyleOptionTable::GetGroups(CArray<int, int>& counts, CStringArray* names) const
{
    counts.RemoveAll();
    if (names) names->RemoveAll();
    for (const Option& option : m_options) {
        // With start flags on the first and fourth of five options the counts are 3 and 2. A page
        // takes its name from the option that opens it.
        if ((option.m_dwFlags & STYLE_STARTS_GROUP) || counts.IsEmpty()) {
            counts.Add(1);
            if (names) names->Add(option.m_strGroup);
        } else {
            ++counts[counts.GetUpperBound()];
        }
    }
}

BOOL CStyleOptionTable::IsAvailable(int option, int outputKind) const
{
    const DWORD flags = GetFlags(option);
    if (outputKind == 0 && (flags & STYLE_NOT_FOR_KIND0)) return FALSE;
    if (outputKind == 1 && (flags & STYLE_NOT_FOR_KIND1)) return FALSE;
    if (outputKind == 2 && (flags & STYLE_NOT_FOR_KIND2)) return FALSE;
    return TRUE;
}

CString CStyleOptionTable::Describe(const CStyleValue& value) const
{
    CString description;
    for (const Option& option : m_options) {
        bool shares = false;
        // One common bit is enough, so an option with several bits is listed even when the value
        // holds only some of them.
        for (int g = 0; g < 4; ++g)
            shares = shares || (option.m_masks[g] & value.m_masks[g]) != 0;
        if (shares) AppendWithComma(description, option.m_strText);
    }
    return description;
}

BOOL CStyleOptionTable::FindParam(int option, const CStringArray& params, CStyleOptionParam& param) const
{
    const int bit = FirstBit(option);
    for (INT_PTR i = 0; i < params.GetSize(); ++i) {
        CStyleOptionParam candidate;
        // An option without bits has -1 here, which no entry can match, because FromText accepts
        // only bits from 0 to 255.
        if (candidate.FromText(params[i]) && candidate.m_nBit == bit) {
            param = candidate;
            return TRUE;
        }
    }
    // Clear puts the alignment back to 8, so the caller's alignment has to be carried across it.
    const int align = param.m_nAlign;
    param.Clear();
    param.m_nAlign = align;
    param.m_nBit = bit;
    return FALSE;
}
