#pragma once
// What the reader of an XML interchange file hands an incoming animal's content to: the file's field
// elements of one record, and the value list the animal's values go to.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CFieldType;
class CPartialDate;

// A date as the file writes it: exactly eight digits, yyyymmdd, of a valid day (a month or day of 0
// for one not known) in a year other than 0. FALSE leaves the date as it was.
BOOL ParseXmlDate(const CString& text, CPartialDate& date);

// One "f" element of a record, in file order: its fid, the number of the group it stands in (0 outside
// groups, else 1, 2, 3 ... in order of appearance in the record), its type (the fid's default when the
// element names none), its "format" and "short" attributes and its text.
struct CXmlIncomingField
{
    int m_nFid = 0;
    int m_nGroup = 0;
    CString m_strType;
    CString m_strFormat;
    CString m_strShort;
    CString m_strText;
};
using CXmlIncomingFields = std::vector<CXmlIncomingField>;

// A part of the file that a value's text holds: a field element's text, or the run of its words (split at
// blanks) from `m_nFirstWord`, `m_nWords` of them (-1: to the end).
struct CXmlTextSource
{
    const CXmlIncomingField* m_pField = nullptr;
    int m_nFirstWord = 0;
    int m_nWords = -1;
};

// The values gathered for one incoming record: each a field value with the link field it describes (0
// for the record's own field).
class CImportValueList
{
public:
    virtual ~CImportValueList() = default;
    // Takes the value over; it replaces an entry for the same field and link field, else is appended.
    // `source`, when not null, is the field element whose text the value holds (whole or in part), so
    // that the reader can tell how that text came from the file.
    virtual void SetValue(CFieldType* value, int linkField, const CXmlIncomingField* source) = 0;
    // The same for a value whose text holds the texts of `sources` in turn, joined by `separator`: a
    // title of several elements, a surname taken from a whole name.
    virtual void SetValueFrom(CFieldType* value, int linkField, const std::vector<CXmlTextSource>& sources,
                              LPCTSTR separator) = 0;
    // The entry for the field and link field, or null.
    virtual CFieldType* FindValue(int fieldId, int linkField) const = 0;
    // A value of the file left out since the record has no further place of its kind (a fifth picture,
    // a fourth breeder): `lastPlace` is the field of the last place, `text` the file's text of the value
    // (of its element `source`, when one element holds it), so that the reader can tell of it.
    virtual void LeaveOut(int lastPlace, const CString& text, const CXmlIncomingField* source)
    {
        (void)lastPlace;
        (void)text;
        (void)source;
    }
};
