#pragma once
// The pages of the kinds that print a record's field as text: the flag's three texts, the amount's
// formats, the date's format, the count's digits, the separator of joined lines; the text kinds have
// only the common controls with their format element.

#include "merge/gui/MergeDataSourceDlg.h"
#include "ui/controls/gui/MyComboBox.h"

class CTextFromBoolFieldSource;
class CTextFromCurrencyFieldSource;
class CTextFromDateFieldSource;
class CTextFromIntFieldSource;
class CTextFromTextFieldSource;
class CTextFromTextMultiFieldSource;
class CTextMultiFromTextMultiFieldSource;

class CTextFromBoolFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromBoolFieldDlg(CTextFromBoolFieldSource* pSource);
    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromBoolFieldSource* m_pFlag;
};

class CTextFromCurrencyFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromCurrencyFieldDlg(CTextFromCurrencyFieldSource* pSource);
    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromCurrencyFieldSource* m_pCurrency;
    CMyComboBox m_positiveFormats;
    CMyComboBox m_negativeFormats;
};

class CTextFromDateFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromDateFieldDlg(CTextFromDateFieldSource* pSource);
    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromDateFieldSource* m_pDate;
};

class CTextFromIntFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromIntFieldDlg(CTextFromIntFieldSource* pSource);
    // "Min. digits:" from 0 to 10, required while the page validates.
    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromIntFieldSource* m_pCount;
};

class CTextFromTextFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromTextFieldDlg(CTextFromTextFieldSource* pSource);
};

class CTextMultiFromTextMultiFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextMultiFromTextMultiFieldDlg(CTextMultiFromTextMultiFieldSource* pSource);
};

class CTextFromTextMultiFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromTextMultiFieldDlg(CTextFromTextMultiFieldSource* pSource);
    // The separator is taken as typed: its blanks are part of it.
    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromTextMultiFieldSource* m_pJoined;
};
