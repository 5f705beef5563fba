#pragma once
// Lookup tables: small text files of key and value pairs, one pair a line, through which the
// importers translate incoming values. Keys are found without regard to case.
//
// File format, every line trimmed of white space first (a line longer than 2048 characters is read
// as several lines):
//   an empty line                          ignored
//   ";SEP" and one more character          that character separates the pairs of the lines after it
//   any other line beginning with ";"      a comment
//   any other line                         key, separator, value (the value may hold further
//                                          separators); without a separator a key with an empty
//                                          value; key and value trimmed; an empty key is ignored

#include "persist/ObjectOwnerArray.h"
#include "platform/base/String.h"

class CLookupPair : public CObject
{
public:
    CString m_strKey;
    CString m_strValue;
};

// Negative, 0 or positive as a's key sorts before, with or after b's, ignoring case.
int CompareLookupPairs(const CLookupPair& a, const CLookupPair& b);

// Owns its pairs.
class CLookupPairArray : public CObjectOwnerArray
{
public:
    CLookupPair* GetPair(INT_PTR index) const { return static_cast<CLookupPair*>(GetAt(index)); }
    // By CompareLookupPairs; pairs with equal keys keep no particular order.
    void Sort() override;
    // The index of a pair that compares equal to the probe in the sorted array, or -1.
    int Find(const CLookupPair& probe) const;
};

class CLookupTable
{
public:
    // Reads the file, `separator` separating the pairs until a ";SEP" line changes it (0: none).
    // 1 when the file was read; 0 when it could not be (the user has been told), the table then
    // being empty.
    int Load(LPCTSTR fileName, char separator);
    // The value of the pair whose key equals the given one ignoring case (the key is not trimmed),
    // and its index through `index`; null and -1 when the key is null or not found. The text lives
    // as long as the table is not loaded again.
    LPCTSTR Lookup(LPCTSTR key, int* index = nullptr) const;

    CLookupPairArray m_pairs;
};
