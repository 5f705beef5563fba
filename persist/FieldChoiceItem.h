#pragma once
// The fields a form can use, as the merge-field dialogs list them, and their multi-key sort.

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CPtrArrayEx;

class CFieldChoiceItem : public CObject
{
public:
    CString m_strName;
    CString m_strSecond;
    int m_nFirst = 0;
    int m_nSecond = 0;
    CString m_strThird;
    CString m_strFourth;
    CString m_strFifth;
};

// The sort keys hold up to four key bytes, the most significant first; a zero byte is no key.
inline constexpr DWORD kChoiceKeyDescending = 0x80;
inline constexpr DWORD kChoiceKeyCaseSensitive = 0x40;
inline constexpr DWORD kChoiceKeyName = 0x20;
inline constexpr DWORD kChoiceKeySecondText = 0x10;  // when the name bit is clear
inline constexpr DWORD kChoiceKeyFirstNumber = 0x08; // when both text bits are clear; none: the second number
// By name, ascending, without regard to case: the merge-field dialogs' order.
inline constexpr DWORD kChoiceSortByName = 0x20000000;

// Negative, 0 or positive by the first key that tells the items apart; 0 when none does.
int CompareFieldChoiceItems(const CFieldChoiceItem& a, const CFieldChoiceItem& b, DWORD sortKeys);
// Sorts an array of CFieldChoiceItem pointers in place (not stable); nothing for a null array.
void SortFieldChoiceItems(CPtrArrayEx* items, DWORD sortKeys);
