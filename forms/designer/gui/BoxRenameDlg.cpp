#include "forms/designer/gui/BoxRenameDlg.h"

#include "resources/asks.h"
#include "resources/form_geometry.h"

CBoxRenameDlg::CBoxRenameDlg(CWnd* parent, LPCTSTR currentName, const CStringArray& boxNames)
    : CTextEntryDlg(IDD_TEXT_ENTRY, parent), m_currentName(currentName)
{
    m_boxNames.Copy(boxNames);
    CString caption, prompt;
    caption.LoadString(IDS_BOX_RENAME_CAPTION);
    prompt.LoadString(IDS_BOX_RENAME_PROMPT);
    SetCaptionF("%s", LPCTSTR(caption));
    m_strPrompt = prompt;
    m_strInitial = currentName;
    m_bAllowEmpty = FALSE;
}

CString CBoxRenameDlg::CheckText(const CString& text)
{
    const CString refused = CTextEntryDlg::CheckText(text);
    if (!refused.IsEmpty() || text.CompareNoCase(m_currentName) == 0) return refused;
    for (int i = 0; i < m_boxNames.GetSize(); ++i)
        if (text.CompareNoCase(m_boxNames[i]) == 0) {
            CString format, message;
            format.LoadString(IDS_BOX_NAME_USED);
            message.Format(format, LPCTSTR(text));
            return message;
        }
    return CString();
}
