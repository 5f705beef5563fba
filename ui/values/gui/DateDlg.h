#pragma once
// The Date dialog: one date typed into a date edit or picked from the calendar, with or without its day
// and month as the caller allows.

#include "ui/dialogs/MyDialog.h"
#include "values/PartialDate.h"
#include "ui/values/gui/DateButton.h"

class CDateDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CDateDlg)
public:
    CDateDlg(CWnd* pParent, BOOL allowPartial);

    // No date until the caller sets one; after OK, what the user typed (no date for a blank edit).
    CPartialDate m_date;
    // Replaces the prompt above the edit when not empty.
    CString m_strPrompt;
    // A blank edit is refused ("A date is required here") instead of giving no date.
    BOOL m_bRequired = FALSE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BOOL m_bAllowPartial;
    CDateButton m_btnDate;
};
