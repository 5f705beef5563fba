#include "ui/exchange/TextExchange.h"

#include "persist/LineBreaks.h"
#include "text/Trim.h"
#include "ui/dialogs/MessageHelpers.h"

void DdxTextEx(CDataExchange* pDX, int nId, CString& text, int minimum, int maximum, BOOL trimLeading,
               BOOL trimTrailing)
{
    DDX_Text(pDX, nId, text);
    if (trimLeading && trimTrailing)
        TrimText(text);
    else if (trimLeading)
        TrimLeftText(text);
    else if (trimTrailing)
        TrimRightText(text);
    if (!pDX->m_bSaveAndValidate) return;
    const int length = text.GetLength();
    if (length < minimum || length > maximum) {
        FailWithWarning(pDX, "Please enter between %d and %d characters.", minimum, maximum);
    }
}

void DdxText(CDataExchange* pDX, int nId, CString& text, int minimum, int maximum)
{
    DdxTextEx(pDX, nId, text, minimum, maximum, TRUE, TRUE);
}

void DdxTextTrimRight(CDataExchange* pDX, int nId, CString& text, int minimum, int maximum)
{
    DdxTextEx(pDX, nId, text, minimum, maximum, FALSE, TRUE);
}

void DdxTextLines(CDataExchange* pDX, int nId, CStringArray& lines)
{
    CString text;
    if (pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, nId, text);
        SplitCrLfLines(lines, text);
    } else {
        JoinLinesCrLf(text, lines);
        DDX_Text(pDX, nId, text);
    }
}
