#pragma once
// The text pedigree import's choices, remembered per database: the import options every importer
// keeps, and how the pasted pedigree is to be decoded (automatically for a number of generations, or
// with one of the database's decoding formats), which names mark an ancestor as absent, and the date
// format of the dates in the text.

#include "interchange/import/ImportOptions.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"

class CTextPedigreeImportOptions : public CImportOptions
{
public:
    static constexpr int kMinGenerations = 1;
    static constexpr int kMaxGenerations = 16;

    CTextPedigreeImportOptions() { Reset(); }
    // The import options' defaults with the clipboard as the source; automatic decoding of four
    // generations; the six usual words of an absent ancestor; the text-import date preference.
    void Reset();
    void CopyFrom(const CTextPedigreeImportOptions& other) { *this = other; }
    // A packed list of seven texts: "d", the import options' text, the format name, the automatic flag,
    // the generation count, the ignore words packed as a list of their own, the date format.
    CString ToText() const;
    // Any text of another shape resets the options.
    void FromText(LPCTSTR text);

    CString m_strFormatName;
    int m_bAutomatic = 1;
    int m_nGenerations = 4;
    CStringArray m_ignoreWords;
    CString m_strDateFormat;
};
