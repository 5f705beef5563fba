/*
 * Converts option bits and label settings to and from comma texts, and compares style values. The
 * texts nest: a label setting is encoded into one text, and the list of such texts becomes a
 * single item of the style value's own text. CStyleValue does not decode the settings in its list,
 * so a malformed one stays there as text until a CStyleOptionParam tries to read it.
 */
#include "values/StyleValue.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"
#include "text/PictureCodes.h"

void CStyleOptionParam::Clear()
{
    m_nBit = -1;
    m_strLabel.Empty();
    m_nAlign = 8;
    m_nUseLabel = 0;
    m_nShowEmpty = 0;
}

CString CStyleOptionParam::ToText() const
{
    CStringArray items;
    items.Add("a");
    items.Add(IntToString(m_nBit));
    items.Add(m_strLabel);
    items.Add(AnchorCode(m_nAlign));
    items.Add(TriStateCode(m_nUseLabel));
    items.Add(TriStateCode(m_nShowEmpty));
    return EncodeStringList(items);
}

BOOL CStyleOptionParam::FromText(LPCTSTR text)
{
    Clear();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() != 6 || items[0] != "a") return FALSE;
    int bit;
    if (!ParseInt(items[1], bit) || bit < 0 || bit > 255) return FALSE;
    // These go into locals and are copied after the last check, so a failed read leaves the
    // cleared defaults and not a mixture.
    int align, useLabel, showEmpty;
    if (!ParseAnchorCode(items[3], align) || !ParseTriState(items[4], useLabel) ||
        !ParseTriState(items[5], showEmpty))
        return FALSE;
    m_nBit = bit;
    m_strLabel = items[2];
    m_nAlign = align;
    m_nUseLabel = useLabel;
    m_nShowEmpty = showEmpty;
    return TRUE;
}

BOOL CStyleValue::IsBitSet(int bit) const
{
    if (bit < 0 || bit > 255) return FALSE;
    // Bit 70 is position 6 of m_masks[1]. The & 1 comes before the result narrows to BOOL, so the
    // upper bits of a group count too.
    return (m_masks[bit / 64] >> (bit % 64)) & 1;
}

void CStyleValue::SetBit(int bit, BOOL set)
{
    if (bit < 0 || bit > 255) return;
    // The 1 is widened first, because shifting a plain int by 32 or more is undefined.
    const ULONGLONG mask = ULONGLONG(1) << (bit % 64);
    if (set)
        m_masks[bit / 64] |= mask;
    else
        m_masks[bit / 64] &= ~mask;
}

CString CStyleValue::ToText() const
{
    CStringArray items;
    items.Add("a");
    for (ULONGLONG mask : m_masks)
        items.Add(FormatHex64(mask));
    items.Add(EncodeStringList(m_params));
    items.Add(AnchorCode(m_nAlign));
    return EncodeStringList(items);
}

void CStyleValue::Clear()
{
    for (ULONGLONG& mask : m_masks)
        mask = 0;
    m_params.RemoveAll();
}

BOOL CStyleValue::FromText(LPCTSTR text)
{
    Clear();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() != 7 || items[0] != "a") return FALSE;
    for (int g = 0; g < 4; ++g) {
        if (!ParseHex64(items[g + 1], m_masks[g])) return FALSE;
    }
    if (!DecodeStringList(items[5], m_params)) return FALSE;
    // Clear leaves the alignment alone and this local shields it, so a failed read keeps the
    // earlier alignment.
    int align;
    if (!ParseAnchorCode(items[6], align)) return FALSE;
    m_nAlign = align;
    return TRUE;
}

BOOL CStyleValue::FromInt(LPCTSTR text)
{
    Clear();
    int value;
    if (!ParseInt(text, value)) return FALSE;
    // The cast to DWORD stops sign extension: -1 sets bits 0 to 31 and not all 64 of the group.
    m_masks[0] = DWORD(value);
    return TRUE;
}

BOOL CStyleValue::FromHex(LPCTSTR text)
{
    Clear();
    return ParseHex64(text, m_masks[0]);
}

BOOL CStyleValue::FromHex4(LPCTSTR group1, LPCTSTR group2, LPCTSTR group3, LPCTSTR group4)
{
    Clear();
    const LPCTSTR groups[4] = {group1, group2, group3, group4};
    for (int g = 0; g < 4; ++g) {
        if (!ParseHex64(groups[g], m_masks[g])) return FALSE;
    }
    return TRUE;
}

bool CStyleValue::operator==(const CStyleValue& other) const
{
    for (int g = 0; g < 4; ++g) {
        if (m_masks[g] != other.m_masks[g]) return false;
    }
    // Equal sizes let the loop below index both lists. The order counts: the same entries in
    // another order are unequal.
    if (m_nAlign != other.m_nAlign || m_params.GetSize() != other.m_params.GetSize()) return false;
    for (INT_PTR i = 0; i < m_params.GetSize(); ++i) {
        if (m_params[i] != other.m_params[i]) return false;
    }
    return true;
}
