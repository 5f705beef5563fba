#pragma once
// The time dialog "Edit Field": one time of day typed into an edit box, shown and read on the clock of
// the "Use24HourClock" preference.

#include "platform/base/String.h"
#include "ui/dialogs/MyDialog.h"
#include "values/TimeOfDayValue.h"

class CEditTimeDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CEditTimeDlg)
public:
    explicit CEditTimeDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // No time until the caller sets one; after OK, what the user typed (no time for a blank edit).
    CTimeOfDay m_time;
    // Replaces the label above the edit when not empty.
    CString m_strPrompt;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
