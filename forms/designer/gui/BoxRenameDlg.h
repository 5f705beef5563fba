#pragma once
// The dialog that renames a box of a form from its general property page: one line of text, which may
// not be empty nor, ignoring case, the name of another box of the form. The box's own name in another
// case is accepted.

#include "platform/base/Array.h"
#include "ui/asks/TextEntryDlg.h"

class CBoxRenameDlg : public CTextEntryDlg
{
public:
    CBoxRenameDlg(CWnd* parent, LPCTSTR currentName, const CStringArray& boxNames);

    CString CheckText(const CString& text) override;

private:
    CString m_currentName;
    CStringArray m_boxNames;
};
