#pragma once
// Lookup tables: small text files of key and value pairs, one pair a line, through which the
// importers translate incoming values. Keys are found without regard to case. A table written by
// another program is read as the text imports read such a file (UTF-8, UTF-16 or Windows-1252, as its
// bytes choose), its lines in the program's letters; the lines whose letters changed are kept for the
// import's summary, and a line whose key lost a letter is not used, since two such keys could read
// alike and would then share one translation. Nor is a line whose key reads as an earlier line's but that
// the file writes otherwise beyond case and accents ("Білий", spelled "Bilij", after "Bilij"): only the
// first of the two keys translates.
//
// File format, every line trimmed of white space first (a line longer than 2047 characters is read
// as several lines):
//   an empty line                          ignored
//   ";SEP" and one more character          that character separates the pairs of the lines after it
//   any other line beginning with ";"      a comment
//   any other line                         key, separator, value (the value may hold further
//                                          separators); without a separator a key with an empty
//                                          value; key and value trimmed; an empty key is ignored

#include "persist/ObjectOwnerArray.h"
#include "platform/base/String.h"
#include "platform/base/TextReading.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class CLookupPair : public CObject
{
public:
    CString m_strKey;
    CString m_strValue;
    // The key as the file wrote it (UTF-8) where its letters changed on their way in; empty where the
    // key stands for itself.
    std::string m_strFileKey;
    // The line of the file, from 1.
    int m_nLine = 0;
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

// A line that held letters the program cannot keep.
struct CLookupLineNote
{
    // From 1.
    int m_nLine = 0;
    // As read, in the program's letters.
    CString m_strText;
    // Whether its key lost a letter (a stand-in took its place), which leaves the line unused.
    BOOL m_bUnused = FALSE;
    // For a line unused because its key reads as an earlier line's: the two keys as the file wrote them,
    // in UTF-8, this line's and the earlier one's. Empty otherwise.
    std::string m_strFileKey;
    std::string m_strEarlierKey;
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
    // As Lookup, for a key that an import's file wrote as `fileText` (UTF-8; empty where the key stands
    // for itself): a pair whose key the table writes otherwise beyond case and accents only reads as the
    // file's text ("王伟" and "王维" both spelled "Wang Wei"), translates nothing, and is given through
    // `alike`, which is null otherwise.
    LPCTSTR LookupAsWritten(LPCTSTR key, const std::string& fileText, const CLookupPair*& alike) const;

    CLookupPairArray m_pairs;
    // The lines of the last load that held letters the program cannot keep, in the file's order.
    std::vector<CLookupLineNote> m_notes;

private:
    // The key of each pair read so far, as the file wrote it (UTF-8), by the key as read.
    struct CKeyLess
    {
        bool operator()(const CString& a, const CString& b) const;
    };
    using CFileKeys = std::map<CString, std::string, CKeyLess>;

    // One line of the file, in its reading; `separator` changes at a ";SEP" line.
    void AddLine(std::string_view line, ETextReading reading, int number, char& separator, CFileKeys& keys);
};
