#pragma once
// The pages of the three kinds that ask for a value: an amount with its calculator and output
// formats, a date with its calendar and output format, a count with its limits and digits.

#include "merge/gui/MergeDataSourceDlg.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"

class CTextFromAskCurrencySource;
class CTextFromAskDateSource;
class CTextFromAskIntSource;

class CTextFromAskCurrencyDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromAskCurrencyDlg(CTextFromAskCurrencySource* pSource);

    // The default amount may be left empty; while the page does not validate a text that is no
    // amount keeps the amount, silently.
    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromAskCurrencySource* m_pCurrency;
    CCalculatorButton m_calculator;
    CMyComboBox m_positiveFormats;
    CMyComboBox m_negativeFormats;
};

class CTextFromAskDateDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromAskDateDlg(CTextFromAskDateSource* pSource);

    // The default date may be partial or left empty.
    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromAskDateSource* m_pDate;
    CDateButton m_calendar;
};

class CTextFromAskIntDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromAskIntDlg(CTextFromAskIntSource* pSource);

    // While the page validates the limits and digits must be given and the minimum may not exceed the
    // maximum.
    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromAskIntSource* m_pCount;
};
