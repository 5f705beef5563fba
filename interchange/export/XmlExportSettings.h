#pragma once
// CXmlExportSettings: the choices of the XML export, remembered per database as one text: the file,
// the description written into it, and whether the animals' breeders and owners and the user-defined
// fields go with the animals.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CXmlExportSettings
{
public:
    // "a", the file, the description and the two choices as one letter each ("t" or "f").
    CString ToText() const;
    // Anything but "a" with its four texts and two readable choices gives every choice its default.
    void FromText(LPCTSTR text);

    CString m_strFile;
    CString m_strDescription;
    BOOL m_bContacts = TRUE;
    BOOL m_bUserFields = FALSE;
};
