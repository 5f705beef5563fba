/*
 * Property pages that move the settings of field-to-text sources between dialog controls and the
 * source object. A constructor picks the dialog template and, where the page has settings of its
 * own, keeps a typed pointer to the source. Each DoDataExchange here first lets
 * CMergeDataSourceDlg transfer the common controls, then transfers its own into the same source,
 * in whichever direction the exchange object asks. Pages without an override rely on the base
 * exchange alone.
 */
#include "merge/gui/FieldTextSourceDlgs.h"

#include "merge/FieldTextSources.h"
#include "merge/gui/OutputFormatExchange.h"
#include "merge/gui/RenditionPageAids.h"
#include "platform/gui/DataExchange.h"
#include "resources/merge_sources.h"
#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/TextExchange.h"

CTextFromBoolFieldDlg::CTextFromBoolFieldDlg(CTextFromBoolFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_BOOL_FIELD), m_pFlag(pSource)
{
}

void CTextFromBoolFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    // The lower length limit is 0 for all three texts, so any of them may be left empty even while
    // the page validates.
    DdxText(pDX, IDC_TEXT_BOOL_FALSE, m_pFlag->m_strFalseText, 0, kLongestFlagText);
    DdxText(pDX, IDC_TEXT_BOOL_TRUE, m_pFlag->m_strTrueText, 0, kLongestFlagText);
    DdxText(pDX, IDC_TEXT_BOOL_NOT_GIVEN, m_pFlag->m_strNotGivenText, 0, kLongestFlagText);
}

CTextFromCurrencyFieldDlg::CTextFromCurrencyFieldDlg(CTextFromCurrencyFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_CURRENCY_FIELD), m_pCurrency(pSource)
{
}

void CTextFromCurrencyFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    ExchangeOutputCurrencyFormats(pDX, IDC_TEXT_CURRENCY_POSITIVE, m_positiveFormats,
                                  m_pCurrency->m_strPositiveFormat, IDC_TEXT_CURRENCY_NEGATIVE,
                                  m_negativeFormats, m_pCurrency->m_strNegativeFormat);
    // Show-zero is one bit inside m_nOptions, not a variable of its own, so the exchange needs
    // both the flags word and the mask.
    DdxCheckBit(pDX, IDC_TEXT_CURRENCY_SHOW_ZERO, m_pCurrency->m_nOptions, kCurrencyFieldShowZero);
}

CTextFromDateFieldDlg::CTextFromDateFieldDlg(CTextFromDateFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_DATE_FIELD), m_pDate(pSource)
{
}

void CTextFromDateFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    ExchangeOutputDateFormat(pDX, IDC_TEXT_DATE_FORMAT, m_pDate->m_strDateFormat);
}

CTextFromIntFieldDlg::CTextFromIntFieldDlg(CTextFromIntFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_INT_FIELD), m_pCount(pSource)
{
}

void CTextFromIntFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    // Passing m_nValidateOnExchange lets an unfinished page be exchanged without insisting on a
    // number; only a validating exchange demands one.
    ExchangeRequiredNumber(pDX, IDC_TEXT_INT_DIGITS, m_pCount->m_nMinDigits, 0, kIntFieldMostDigits,
                           m_nValidateOnExchange);
}

// No typed pointer is kept because the inherited exchange reaches all this page needs through the
// base's m_pSource.
CTextFromTextFieldDlg::CTextFromTextFieldDlg(CTextFromTextFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_TEXT_FIELD)
{
}

CTextMultiFromTextMultiFieldDlg::CTextMultiFromTextMultiFieldDlg(CTextMultiFromTextMultiFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_MULTI_FROM_TEXT_MULTI_FIELD)
{
}

CTextFromTextMultiFieldDlg::CTextFromTextMultiFieldDlg(CTextFromTextMultiFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_TEXT_MULTI_FIELD), m_pJoined(pSource)
{
}

void CTextFromTextMultiFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    // Unlike the flag texts above, this exchange gets no length limits.
    DDX_Text(pDX, IDC_TEXT_JOIN, m_pJoined->m_strJoinText);
}
