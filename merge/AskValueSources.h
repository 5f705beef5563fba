#pragma once
// The three data-source kinds that ask the user, before output, for an amount of money, a date or a
// whole number, and give the merge item the answer as text.

#include "merge/MergeDataSource.h"
#include "merge/MergeQuestionList.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

inline constexpr UINT kAskCurrencyDialog = 506;
inline constexpr UINT kAskDateDialog = 507;
inline constexpr UINT kAskCountDialog = 508;

// Options of the asked amount.
enum EAskCurrencyOptions : DWORD
{
    kAskCurrencyPositive = 0x1000, // positive amounts are accepted
    kAskCurrencyNegative = 0x2000, // negative amounts are accepted
    kAskCurrencyShowZero = 0x4000, // an answer of zero is shown rather than left empty
};
inline constexpr DWORD kAskCurrencyDefaultOptions = kAskCurrencyPositive | kAskCurrencyShowZero;

// The asked number's limits, and how many digits a count may be padded to.
inline constexpr int kAskCountLowest = -999999999;
inline constexpr int kAskCountHighest = 999999999;
inline constexpr int kAskCountMostDigits = 10;

// Kind 13, "Ask-Currency".
class CTextFromAskCurrencySource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CTextFromAskCurrencySource)
public:
    CTextFromAskCurrencySource();
    CTextFromAskCurrencySource(const CTextFromAskCurrencySource& other) = default;
    CTextFromAskCurrencySource& operator=(const CTextFromAskCurrencySource& other) = default;
    bool operator==(const CTextFromAskCurrencySource& other) const;

    // The defaults, the formats from the output currency preferences as they stand now.
    void Reset();
    // "a", the base part, the given letter, the amount, PositiveFormat, NegativeFormat, Options.
    CString WriteText() const override;
    // Only "a" with 7 elements; an amount that does not read or is too large to hold is refused.
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kAskCurrencyDialog); }

    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    // The answer in the formats; empty for none, and for zero unless zero is shown.
    CString AnswerText(const CCurrencyAmount& amount) const;

    CCurrencyAmount m_default;
    CString m_strPositiveFormat;
    CString m_strNegativeFormat;
    DWORD m_nOptions;

protected:
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};

// Kind 11, "Ask-Date".
class CTextFromAskDateSource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CTextFromAskDateSource)
public:
    CTextFromAskDateSource();
    CTextFromAskDateSource(const CTextFromAskDateSource& other) = default;
    CTextFromAskDateSource& operator=(const CTextFromAskDateSource& other) = default;
    bool operator==(const CTextFromAskDateSource& other) const;

    // The defaults, the format from the output date preference as it stands now.
    void Reset();
    // "a", the base part, the given letter, day, month, year, DateFormat.
    CString WriteText() const override;
    // Only "a" with 7 elements; a given date that is no valid (partial) date is refused.
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kAskDateDialog); }

    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    // The answer in the format, ages counted to today.
    CString AnswerText(const CPartialDate& date) const;

    CPartialDate m_default;
    CString m_strDateFormat;

protected:
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};

// Kind 16, "Ask-Count".
class CTextFromAskIntSource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CTextFromAskIntSource)
public:
    CTextFromAskIntSource();
    CTextFromAskIntSource(const CTextFromAskIntSource& other) = default;
    CTextFromAskIntSource& operator=(const CTextFromAskIntSource& other) = default;
    bool operator==(const CTextFromAskIntSource& other) const;

    void Reset();
    // "b", the base part, Default, Minimum, Maximum, MinDigits.
    CString WriteText() const override;
    // "b" with 6 elements or "a" with 5 (no MinDigits); MinDigits outside 0 to 10 is refused.
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kAskCountDialog); }

    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    // The number padded with zeros to MinDigits; no number shows as zeros, or nothing with MinDigits 0.
    CString AnswerText(int number) const;

    int m_nDefault;
    int m_nMinimum;
    int m_nMaximum;
    int m_nMinDigits;

protected:
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};
