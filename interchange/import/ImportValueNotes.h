#pragma once
// The values of a run that its summary tells of, so that none changes without a word: those that could
// not be read and were imported empty without the user being asked (automatic mode, or every field
// error ignored), and those that held letters the program cannot keep and were stored in plain letters
// or stand-ins; and the lines of the lookup tables the run read that held such letters. Counted by field
// (by table for the lines), the first few kept with their record (line) and text.

#include "platform/base/String.h"

#include <vector>

class CImportValueNotes
{
public:
    enum EKind
    {
        kLeftEmpty,            // the text as the file gave it
        kLettersNotKept,       // the text as it was stored
        kLookupLettersNotKept, // a lookup table's line as it was read
        kLookupLineUnused,     // a lookup table's line not used, its key having lost letters
    };

    // The texts named for each field; the rest are only counted.
    static constexpr size_t kListedPerField = 3;
    // A listed text is cut to this many characters, so that one long value cannot swamp the summary.
    static constexpr int kListedTextLength = 40;

    // The text as the summary lists it: cut to kListedTextLength characters, "..." telling of the rest.
    static CString Shortened(LPCTSTR text);

    void Clear() { m_fields.clear(); }
    // `field` is the field's name as the user knows it, or the lookup table's file name; `record` the
    // import record's number, or the line's.
    void Note(EKind kind, const CString& field, int record, LPCTSTR text);
    BOOL IsEmpty() const { return m_fields.empty(); }
    // A line for each kind and field, the values left empty first, then in the order the fields were
    // first met: how many of its values were noted, and the first of them. Empty when there were none.
    CString Describe() const;

private:
    struct CField
    {
        EKind m_nKind = kLeftEmpty;
        CString m_strName;
        int m_nCount = 0;
        std::vector<CString> m_listed;
    };
    std::vector<CField> m_fields;
};
