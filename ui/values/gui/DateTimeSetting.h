#pragma once
// CDateTimeSetting: a group of a page's controls that sets a moment relative to another one, such as
// the reminder of an appointment: an exact date and time, a number of days, hours or minutes before
// (or after) the reference moment, or off. The group is no window; the page owns it and exchanges it
// from its DoDataExchange. CSettingModeButton: the group's radio buttons, which re-enable the group's
// controls when clicked.

#include "platform/base/String.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/MyComboBox.h"
#include "values/PartialDate.h"
#include "ui/values/gui/DateButton.h"

class CDataExchange;
class CDateTimeSetting;
class CHintCtrl;

class CSettingModeButton : public CMyButton
{
    DECLARE_DYNAMIC(CSettingModeButton)
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CDateTimeSetting* m_pSetting = nullptr;
};

class CDateTimeSetting
{
public:
    enum
    {
        modeExact = 0,
        modePeriod = 1,
        modeOff = 2
    };
    enum
    {
        unitDays = 0,
        unitHours = 1,
        unitMinutes = 2
    };

    CDateTimeSetting(BOOL bBefore, LPCTSTR lpszName, LPCTSTR lpszRefName, int idExact, int idPeriod,
                     int idOff, int idDate, int idTime, int idAtLabel, int idUnits, int idAmount,
                     int idPeriodLabel);

    // Ties the radio buttons to the setting; once, before the first exchange.
    void Init();
    // The hints of the group's controls; lpszClause says what happens at the moment ("you will be
    // reminded of the appointment/task"), lpszDirection is "before" or "after".
    void SetHints(CWnd* pDlg, CHintCtrl* pHints, LPCTSTR lpszName, LPCTSTR lpszClause, LPCTSTR lpszDirection);
    // The mode from the checked radio button, and the controls of the other modes disabled.
    void UpdateEnabling();
    // The group's data exchange against the reference moment (time in minutes, -1 none). Reading
    // refuses a moment in the past unless bAllowPast, and one on the wrong side of the reference.
    void Exchange(CDataExchange* pDX, const CPartialDate& refDate, int nRefTime, BOOL bAllowPast);

    CPartialDate m_date;
    int m_nTime = -1;
    CPartialDate m_defaultDate;
    int m_nDefaultTime = -1;
    BOOL m_bBefore;
    CString m_strName;
    CString m_strRefName;
    int m_idExact;
    int m_idPeriod;
    int m_idOff;
    int m_idDate;
    int m_idTime;
    int m_idAtLabel;
    int m_idUnits;
    int m_idAmount;
    int m_idPeriodLabel;
    int m_nUnits = unitDays;
    int m_nMode = modeOff;
    int m_nAmount = 0;
    CSettingModeButton m_btnExact;
    CSettingModeButton m_btnPeriod;
    CSettingModeButton m_btnOff;
    CMyComboBox m_cboUnits;
    CDateButton m_btnDate;

private:
    // The moment the period mode gives, counted from the reference.
    void SetFromPeriod(const CPartialDate& refDate, int nRefTime);
    // Refuses a moment in the past or on the wrong side of the reference.
    void CheckMoment(CDataExchange* pDX, const CPartialDate& refDate, int nRefTime, BOOL bAllowPast);
    // A control of the page the group sits on.
    CWnd* GetControl(int nId) const;
};
