#pragma once
// The options of the XML interchange import, kept with the database's settings under
// "MRUImportRUROData": the options every import shares, whether the contacts table is imported too,
// and how an incoming contact's address is put together.

#include "interchange/import/ImportOptions.h"
#include "platform/base/String.h"

class CImportRUROOptions : public CImportOptions
{
public:
    CImportRUROOptions() { Reset(); }
    // The shared options to theirs, contacts imported, the country left out of addresses, and the
    // user's own country as the default one.
    void Reset();
    void CopyFrom(const CImportRUROOptions& other) { *this = other; }
    // The stored text, a packed list of five: "a", the shared options' text (the base's WriteText),
    // ImportContacts and IncludeCountryInAddress as tri-state letters, and DefaultCountry.
    CString ToText() const;
    // Any text of another shape resets the options.
    void FromText(LPCTSTR text);

    int m_bImportContacts;
    int m_bIncludeCountryInAddress;
    CString m_strDefaultCountry;
};
