#pragma once
// The text a window hands to a tool tip that asks for it (TTN_NEEDTEXT): the tip shows the text
// after the answer, so the window keeps it for as long as it lives.

#include "platform/base/String.h"
#include "platform/gui/Messages.h"

class CTipTextBuffer
{
public:
    // Points the request at a copy of the text; FALSE, leaving the request alone, for an empty text
    // or another notification. The layer asks in the program's code page only.
    BOOL Supply(const CString& strText, NMHDR* pNotify);

private:
    CString m_strText;
};
