/*
 * Exchanges a moment that can be entered exactly, as a distance from a reference, or switched off.
 * Whatever the mode, the result ends up in m_date and m_nTime; the distance itself is converted by
 * SetFromPeriod while saving, and CheckMoment then tests the result just like an exact entry.
 * Exchange attaches the controls before using them and finishes with UpdateEnabling, which also
 * runs on each click of a mode button once Init has linked the buttons to the setting.
 */
#include "ui/values/gui/DateTimeSetting.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/DateTime.h"
#include "ui/values/gui/DateExchange.h"
#include "ui/values/gui/TimeExchange.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSettingModeButton, CMyButton)

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kLeastPeriod = 1;
constexpr int kMostPeriod = 1000;

BOOL IsValidTime(int minutes)
{
    // Accepts 0 to 1439, so both 1440 and the -1 that stands for no time fail.
    return minutes >= 0 && minutes < kMinutesPerDay;
}

int CompareParts(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// Date first, an unknown month or day of either side counting as equal from there on, then the time.
int CompareMoments(const CPartialDate& date, int time, const CPartialDate& otherDate, int otherTime)
{
    int result = CompareParts(date.m_nYear, otherDate.m_nYear);
    // Days are compared only when both months are known and equal. A date with month 6 and day 0
    // thus equals any day of that June, and the time decides.
    if (result == 0 && date.m_nMonth != 0 && otherDate.m_nMonth != 0) {
        result = CompareParts(date.m_nMonth, otherDate.m_nMonth);
        if (result == 0 && date.m_nDay != 0 && otherDate.m_nDay != 0)
            result = CompareParts(date.m_nDay, otherDate.m_nDay);
    }
    // A missing time of -1 sorts before midnight: on the same day, 540 against -1 gives 1, so the
    // first moment counts as later.
    return result != 0 ? result : CompareParts(time, otherTime);
}

} // namespace

BOOL CSettingModeButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
    // Before Init has set the pointer, a click is consumed without any effect.
    if (m_pSetting) m_pSetting->UpdateEnabling();
    return TRUE;
}

CDateTimeSetting::CDateTimeSetting(BOOL bBefore, LPCTSTR lpszName, LPCTSTR lpszRefName, int idExact,
                                   int idPeriod, int idOff, int idDate, int idTime, int idAtLabel,
                                   int idUnits, int idAmount, int idPeriodLabel)
    : m_bBefore(bBefore), m_strName(lpszName), m_strRefName(lpszRefName), m_idExact(idExact),
      m_idPeriod(idPeriod), m_idOff(idOff), m_idDate(idDate), m_idTime(idTime), m_idAtLabel(idAtLabel),
      m_idUnits(idUnits), m_idAmount(idAmount), m_idPeriodLabel(idPeriodLabel)
{
}

void CDateTimeSetting::Init()
{
    // The buttons keep the address of this object, so it must not be moved or copied to another
    // place while they are in use.
    m_btnExact.m_pSetting = this;
    m_btnPeriod.m_pSetting = this;
    m_btnOff.m_pSetting = this;
}

void CDateTimeSetting::SetHints(CWnd* pDlg, CHintCtrl* pHints, LPCTSTR lpszName, LPCTSTR lpszClause,
                                LPCTSTR lpszDirection)
{
    if (!pDlg || !pHints) return;
    CString text;
    text.Format("Click here to select the exact date+time at which %s.", lpszClause);
    pHints->AddHintForItem(pDlg, m_idExact, text);
    text.Format("Click here to select the number of days/hours/minutes %s which %s.", lpszDirection,
                lpszClause);
    pHints->AddHintForItem(pDlg, m_idPeriod, text);
    text.Format("Click here to disable the %s.", lpszName);
    pHints->AddHintForItem(pDlg, m_idOff, text);
    text.Format("Enter the date on which %s.", lpszClause);
    pHints->AddHintForItem(pDlg, m_idDate, text);
    text.Format("Enter the time at which %s.", lpszClause);
    text +=
        "\r\n\r\nTimes are either entered using the 24 hour clock, or using am/pm style. This is a user "
        "preference setting - to change it, select Preferences from the Configure menu, click onto the Misc "
        "tab and tick or clear the 'Use 24 hour clock' option as required.\r\n\r\nIf you have not opted to "
        "use the 24 hour clock, then if you enter a time without specifying am or pm, ~AppName~ will assume "
        "that if the hour is less than 8, then the time is in the afternoon; this means that you can enter "
        "times between 8:00am and 7:59pm without having to give the am/pm part.";
    pHints->AddHintForItem(pDlg, m_idTime, text);
    text.Format("Enter the number of days/hours/minutes %s which %s.", lpszDirection, lpszClause);
    pHints->AddHintForItem(pDlg, m_idAmount, text);
    // The text still holds the amount's hint, which the units list shares.
    pHints->AddHintForItem(pDlg, m_idUnits, text);
}

CWnd* CDateTimeSetting::GetControl(int nId) const
{
    // The page is reached as the parent of the exact button, so this works only after Exchange has
    // attached that button.
    CWnd* page = m_btnExact.GetParent();
    return page ? page->GetDlgItem(nId) : nullptr;
}

void CDateTimeSetting::UpdateEnabling()
{
    const int checked = GetRadioGroupIndex(GetControl(m_idExact));
    // An index below 0 is taken as exact and one above 2 as off, so m_nMode is one of the three
    // modes from here on.
    m_nMode = std::clamp(checked, int(modeExact), int(modeOff));
    const BOOL exact = m_nMode == modeExact;
    const BOOL period = m_nMode == modePeriod;
    for (const int id : {m_idAtLabel, m_idTime})
        if (CWnd* control = GetControl(id)) control->EnableWindow(exact);
    // Once attached, the date button switches its whole field together; before that, only the edit
    // can be switched. In off mode exact and period are both false, so all of these controls are
    // disabled.
    if (m_btnDate.m_hWnd) {
        m_btnDate.EnableWithPartners(exact);
    } else if (CWnd* date = GetControl(m_idDate)) {
        date->EnableWindow(exact);
    }
    for (const int id : {m_idAmount, m_idUnits, m_idPeriodLabel})
        if (CWnd* control = GetControl(id)) control->EnableWindow(period);
}

void CDateTimeSetting::Exchange(CDataExchange* pDX, const CPartialDate& refDate, int nRefTime,
                                BOOL bAllowPast)
{
    // The controls are attached first because the mode buttons, the units list and UpdateEnabling
    // below work through these members.
    DDX_Ctrl(pDX, m_idExact, m_btnExact);
    DDX_Ctrl(pDX, m_idPeriod, m_btnPeriod);
    DDX_Ctrl(pDX, m_idOff, m_btnOff);
    DDX_ComboCtrl(pDX, m_idUnits, m_cboUnits);
    DDX_DateButton(pDX, m_idDate, m_btnDate);

    const BOOL saving = pDX->m_bSaveAndValidate;
    if (!saving) {
        // The period is only a way of entering a moment: a stored one shows as exact, or off.
        if (!IsValidTime(m_nTime)) m_nTime = m_nDefaultTime;
        // Date and time fall back to their defaults independently, and the defaults are stored in
        // the members. A date with time -1 and default time 540 loads as exact at 540; with a
        // default of -1 it loads as off.
        if (m_date.IsEmpty()) m_date = m_defaultDate;
        m_nMode = !m_date.IsEmpty() && IsValidTime(m_nTime) ? modeExact : modeOff;
    }
    int mode = std::clamp(m_nMode, int(modeExact), int(modeOff));
    DDX_Radio(pDX, m_idExact, mode);
    // If no radio button is checked, DDX_Radio gives -1, which becomes exact.
    m_nMode = std::clamp(mode, int(modeExact), int(modeOff));
    const BOOL exact = m_nMode == modeExact;
    // In the other modes the date and time edits are disabled, so whatever was left in them is
    // read quietly and cannot block the save.
    DDX_PartialDate(pDX, m_idDate, m_date, exact ? 0 : DDX_DATE_QUIET);
    DDX_Time(pDX, m_idTime, m_nTime, exact ? 0 : DDX_TIME_QUIET);
    // The words must stay in the order of the unit constants, from unitDays to unitMinutes.
    ComboChoicesExchange(unitDays, unitMinutes, pDX, m_idUnits, m_nUnits, "Days,Hours,Minutes");
    DDX_Text(pDX, m_idAmount, m_nAmount);

    if (saving) {
        if (m_nMode == modeExact) {
            if (m_date.IsEmpty()) {
                // Preparing the control again makes the failure put the focus on the date, since
                // other controls have been prepared in the meantime.
                pDX->PrepareEditCtrl(m_idDate);
                FailWithWarning(pDX, "You need to enter the date for the %s", (LPCTSTR)m_strName);
            }
            // A missing time takes the default before it is refused, so the message appears only
            // when the default is no valid time either.
            if (!IsValidTime(m_nTime)) m_nTime = m_nDefaultTime;
            if (!IsValidTime(m_nTime)) {
                pDX->PrepareEditCtrl(m_idTime);
                FailWithWarning(pDX, "You need to enter the time for the %s", (LPCTSTR)m_strName);
            }
        } else if (m_nMode == modePeriod) {
            pDX->PrepareEditCtrl(m_idAmount);
            // The lower limit of 1 also keeps the period from giving the reference moment itself
            // when counted in hours or minutes from a reference with a time.
            DDV_MinMaxInt(pDX, m_nAmount, kLeastPeriod, kMostPeriod);
            SetFromPeriod(refDate, nRefTime);
        } else {
            // An empty date with time -1 is how off is stored; the next load shows it as off
            // unless both defaults are set.
            m_date.Empty();
            m_nTime = -1;
        }
        if (!m_date.IsEmpty() && IsValidTime(m_nTime)) CheckMoment(pDX, refDate, nRefTime, bAllowPast);
    }
    UpdateEnabling();
}

void CDateTimeSetting::SetFromPeriod(const CPartialDate& refDate, int nRefTime)
{
    const int sign = m_bBefore ? -1 : 1;
    CDateTime moment;
    moment.m_date = refDate;
    if (m_nUnits == unitDays) {
        // Days move the date alone and set the time to midnight: 2 days before 10 March at 14:00
        // gives 8 March at 0:00.
        moment.m_date.AddDays(sign * m_nAmount);
        moment.m_time = CTimeOfDay(0);
    } else {
        // A reference without a time counts from midnight, so that the move stays within whole days.
        moment.m_time = CTimeOfDay(IsValidTime(nRefTime) ? nRefTime : 0);
        // Three hours before is -1 * 3 * 60 = -180 minutes. With the amount limited to 1000, the
        // product stays within 60000 either way.
        moment.AddMinutes(sign * m_nAmount * (m_nUnits == unitHours ? 60 : 1));
    }
    m_date = moment.m_date;
    m_nTime = moment.m_time.m_nMinutes;
}

void CDateTimeSetting::CheckMoment(CDataExchange* pDX, const CPartialDate& refDate, int nRefTime,
                                   BOOL bAllowPast)
{
    CDateTime moment;
    moment.m_date = m_date;
    moment.m_time = CTimeOfDay(m_nTime);
    const int againstReference = CompareMoments(m_date, m_nTime, refDate, nRefTime);
    // The past is tested first, so a moment that is both past and on the wrong side of the
    // reference gets this message. The focus goes to the exact button in either mode.
    if (!bAllowPast && moment.IsAtOrBeforeNow()) {
        pDX->PrepareCtrl(m_idExact);
        FailWithWarning(pDX, "You may not set the %s to be in the past.", (LPCTSTR)m_strName);
    }
    // Equality is refused here and in the test below, so the moment must differ from the reference
    // in both directions.
    if (m_bBefore && againstReference >= 0) {
        pDX->PrepareCtrl(m_idExact);
        FailWithWarning(pDX, "The %s must be set prior to the %s.", (LPCTSTR)m_strName,
                        (LPCTSTR)m_strRefName);
    }
    if (!m_bBefore && againstReference <= 0) {
        pDX->PrepareCtrl(m_idExact);
        FailWithWarning(pDX, "The %s must be set after the %s.", (LPCTSTR)m_strName, (LPCTSTR)m_strRefName);
    }
}
