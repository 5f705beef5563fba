#pragma once
// CImportOptions: the options every importer keeps, and their stored text, which each importer packs
// into its own options text and keeps with the database's settings.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CImportOptions
{
public:
    CImportOptions() { Reset(); }

    // Every member to its default: texts empty, AddNewTitles 1, every other flag 0.
    void Reset();
    void CopyFrom(const CImportOptions& other) { *this = other; }
    // Eleven texts packed as a comma text: the version letter "e", then the members in table order,
    // each flag as "t", "f" or "i".
    CString WriteText() const;
    // Reads any version from "a" to "e". Never fails: a text of another shape, or a flag that is no
    // flag code, resets every member; members an older version does not carry keep their values.
    void ReadText(LPCTSTR text);

    // Flags hold 0 or 1, and 2 (not given) when read from a stored text.
    CString m_strFileName;
    int m_bFromClipboard;
    int m_bAddNewTitles;
    CString m_strLookupTableFile;
    CString m_strDefaultRegistry;
    int m_bAutoDetectRegistry;
    int m_bTagUpdated;
    int m_bTagInserted;
    int m_bPromptAmbiguities;
    int m_bRemoveAccents;
};
