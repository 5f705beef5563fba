/*
 * Exchanges the controls of the pages that ask for an amount, a date or a whole number with the
 * source each page was given. Every page runs the base class's exchange first and then its own
 * fields, writing straight into the source's members. When m_nValidateOnExchange is off, the
 * checks are relaxed so that unfinished input can be exchanged as well. The number page also
 * compares its two limits with each other.
 */
#include "merge/gui/AskValueDlgs.h"
#include "merge/gui/OutputFormatExchange.h"
#include "merge/gui/RenditionPageAids.h"

#include "merge/AskValueSources.h"
#include "platform/gui/DataExchange.h"
#include "resources/merge_sources.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/SpinRange.h"
#include "ui/values/gui/AmountExchange.h"
#include "ui/values/gui/DateExchange.h"
#include "ui/values/gui/IntRangeExchange.h"
#include "values/IntRange.h"

namespace {
constexpr const char* kMinimumAboveMaximum = "Maximum value must not be less than minimum";
} // namespace

CTextFromAskCurrencyDlg::CTextFromAskCurrencyDlg(CTextFromAskCurrencySource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_ASK_CURRENCY), m_pCurrency(pSource)
{
}

void CTextFromAskCurrencyDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    // The exchange runs more than once in the life of a page, so the button is attached only while
    // it has no window yet.
    if (!m_calculator.m_hWnd) DDX_CalculatorButton(pDX, IDC_ASK_CURRENCY_CALCULATOR, m_calculator);
    // The zero leaves the amount checks on; they are switched off only for an exchange without
    // validation.
    DDX_CurrencyAmount(pDX, IDC_ASK_CURRENCY_DEFAULT, m_pCurrency->m_default,
                       m_nValidateOnExchange ? 0 : DDX_AMOUNT_NO_CHECKS);
    ExchangeOutputCurrencyFormats(pDX, IDC_ASK_CURRENCY_POSITIVE, m_positiveFormats,
                                  m_pCurrency->m_strPositiveFormat, IDC_ASK_CURRENCY_NEGATIVE,
                                  m_negativeFormats, m_pCurrency->m_strNegativeFormat);
    // A reference, so each check box below changes its own bit in the source and leaves the others
    // alone.
    DWORD& options = m_pCurrency->m_nOptions;
    DdxCheckBit(pDX, IDC_ASK_CURRENCY_ALLOW_POSITIVE, options, kAskCurrencyPositive);
    DdxCheckBit(pDX, IDC_ASK_CURRENCY_ALLOW_NEGATIVE, options, kAskCurrencyNegative);
    DdxCheckBit(pDX, IDC_ASK_CURRENCY_SHOW_ZERO, options, kAskCurrencyShowZero);
}

CTextFromAskDateDlg::CTextFromAskDateDlg(CTextFromAskDateSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_ASK_DATE), m_pDate(pSource)
{
}

void CTextFromAskDateDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    // Attached once, for the same reason as the calculator button of the currency page.
    if (!m_calendar.m_hWnd) DDX_DateButton(pDX, IDC_ASK_DATE_CALENDAR, m_calendar);
    // An incomplete date is accepted in either mode; validation only decides whether the quiet
    // flag is added.
    DDX_PartialDate(pDX, IDC_ASK_DATE_DEFAULT, m_pDate->m_default,
                    DDX_DATE_PARTIAL | (m_nValidateOnExchange ? 0 : DDX_DATE_QUIET));
    ExchangeOutputDateFormat(pDX, IDC_ASK_DATE_FORMAT, m_pDate->m_strDateFormat);
}

CTextFromAskIntDlg::CTextFromAskIntDlg(CTextFromAskIntSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_ASK_INT), m_pCount(pSource)
{
}

void CTextFromAskIntDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    const BOOL validate = m_nValidateOnExchange;
    // The spin gets the same limits as the exchange below, so its arrows cannot lead to a value
    // that the check refuses.
    DdxSpinRange(pDX, IDC_ASK_INT_DEFAULT, kAskCountLowest, kAskCountHighest);
    DDX_IntRange(pDX, IDC_ASK_INT_DEFAULT, m_pCount->m_nDefault, kAskCountLowest, kAskCountHighest,
                 validate ? 0 : INTRANGE_NO_CHECKS);
    ExchangeRequiredNumber(pDX, IDC_ASK_INT_MINIMUM, m_pCount->m_nMinimum, kAskCountLowest, kAskCountHighest,
                           validate);
    ExchangeRequiredNumber(pDX, IDC_ASK_INT_MAXIMUM, m_pCount->m_nMaximum, kAskCountLowest, kAskCountHighest,
                           validate);
    // This has to follow the exchange of both limits, since it compares the values just taken from
    // the controls. It applies only when saving with validation, not when the page is being
    // filled. Equal limits pass: 5 and 5 is accepted, 6 and 5 is refused.
    if (validate && pDX->m_bSaveAndValidate && m_pCount->m_nMinimum > m_pCount->m_nMaximum) {
        // The message is passed as an argument and not as the format, so a percent sign in its
        // wording would do no harm.
        FailWithWarning(pDX, "%s", kMinimumAboveMaximum);
    }
    ExchangeRequiredNumber(pDX, IDC_ASK_INT_DIGITS, m_pCount->m_nMinDigits, 0, kAskCountMostDigits, validate);
}
