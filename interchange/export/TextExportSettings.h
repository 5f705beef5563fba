#pragma once
// CTextExportSettings: what the text export remembers per database and record type (the layout, the
// file and where the lines go), kept as one text in the database's "ExportData" setting.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CTextExportSettings
{
public:
    enum EDestination
    {
        kToFile = 0,
        kToClipboard = 1,
    };

    // Four texts: "a", the layout, the file and the destination as one truth letter.
    CString ToText() const;
    // Anything but a list of four texts beginning with "a" and ending with one truth letter gives the
    // defaults (no layout, no file, a file).
    void FromText(LPCTSTR text);

    CString m_strLayout;
    CString m_strFile;
    int m_nDestination = kToFile;
};

// The layout name a settings text keeps; empty for a text of another shape.
CString TextExportLayoutName(LPCTSTR settingsText);
