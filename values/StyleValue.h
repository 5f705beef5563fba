#pragma once
// Style values: the display options a user chose for a designed output (pedigree forms, HTML
// pedigrees, descendants reports, cover sheets...) as 256 option bits in four 64-bit groups, with
// the custom label settings of some options, kept in the output's template as a comma text.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// One option's label setting.
class CStyleOptionParam
{
public:
    CStyleOptionParam() = default;

    void Clear();
    void CopyFrom(const CStyleOptionParam& other) { *this = other; }
    // "a", the bit, the label, the alignment code, then the two tri-states as one letter each.
    CString ToText() const;
    // Clears, then reads the text: "a" and exactly six items, a bit from 0 to 255, a valid alignment
    // code and two tri-states; FALSE otherwise.
    BOOL FromText(LPCTSTR text);

    int m_nBit = -1;      // the option's first bit; -1 none
    CString m_strLabel;   // the custom label
    int m_nAlign = 8;     // one of the nine positions, 0 centre to 8 south-west
    int m_nUseLabel = 0;  // tri-state: the custom label is used
    int m_nShowEmpty = 0; // tri-state: the label shows when the field is empty
};

class CStyleValue
{
public:
    // The masks zeroed and the list empty; the alignment belongs to the owner and starts at 8.
    CStyleValue() = default;

    BOOL IsBitSet(int bit) const;
    void SetBit(int bit, BOOL set);

    // "a", the four masks in upper-case hexadecimal, the parameter list as one comma text, and the
    // alignment code.
    CString ToText() const;
    // Clears, then reads the text: "a" and exactly seven items. On a failure the fields read so far stay.
    BOOL FromText(LPCTSTR text);
    // Older stored forms: a decimal number as the low 32 bits of group 1; one hexadecimal 64-bit
    // value as group 1; four hexadecimal texts as the four groups. Each clears the value first.
    BOOL FromInt(LPCTSTR text);
    BOOL FromHex(LPCTSTR text);
    BOOL FromHex4(LPCTSTR group1, LPCTSTR group2, LPCTSTR group3, LPCTSTR group4);
    // Masks zeroed and the list emptied; the alignment is kept.
    void Clear();

    bool operator==(const CStyleValue& other) const;
    bool operator!=(const CStyleValue& other) const { return !(*this == other); }

    ULONGLONG m_masks[4] = {0, 0, 0, 0}; // option bit n of group g is bit (g - 1) x 64 + n
    CStringArray m_params;               // CStyleOptionParam texts, in the user's order
    int m_nAlign = 8;                    // alignment given to new parameter entries
};
