#pragma once
// CRarelyChangedOptionsDlg: the Misc page's options that are seldom changed, on a copy of the page's
// first 13 fields; OK hands them back to the page, which reaches the preferences only with the
// sheet's OK.

#include "ui/dialogs/MyDialog.h"
#include "ui/prefs/PreferenceFields.h"

class CRarelyChangedOptionsDlg : public CMyDialog, public CRarelyChangedFields
{
public:
    explicit CRarelyChangedOptionsDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
