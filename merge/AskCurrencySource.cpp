/*
 * Asks the user for an amount of money and formats the answer with a positive and a negative
 * format held by the source. Prepare turns the options into entry flags, adds the field and keeps
 * its id; Collect reads the answer by that id, so it depends on Prepare having run. EvaluateValue
 * gives the text of the default or remembered amount without a question. The settings travel as a
 * list of seven texts.
 */
#include "merge/AskValueSources.h"
#include "merge/MergeValueTexts.h"
#include "merge/QuestionTexts.h"
#include "merge/RenditionFields.h"
#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CTextFromAskCurrencySource, CMergeDataSource)

namespace {
constexpr int kAskCurrencyElements = 7;
// The option bits known to this source, passed to ReadStoredFlags as the mask when a text is read.
constexpr DWORD kAskCurrencyAllOptions = kAskCurrencyPositive | kAskCurrencyNegative | kAskCurrencyShowZero;
// The amount question's entry flags.
constexpr DWORD kQuestionAllowPositive = 0x80;
constexpr DWORD kQuestionAllowNegative = 0x100;

// "12.5", "10", "-3.07"; "0" for no amount.
CString WriteAmount(const CCurrencyAmount& amount)
{
    return amount.m_bHasValue ? FormatFixedPoint(amount.ToDouble(), 0) : CString("0");
}

// The amount of a form file's text; FALSE for a text that is no number or an amount too large to
// hold, which must not stand in for an answer as the largest amount held.
BOOL ReadAmount(const CString& givenCode, const CString& number, CCurrencyAmount& amount)
{
    int given = 0;
    double value = 0;
    // The number is parsed and checked even when the code says that no amount is given, so "0"
    // followed by "abc" is refused as well.
    if (!ParseTriState(givenCode, given) || !ParseDouble(number, value) || !CCurrencyAmount::CanHold(value))
        return FALSE;
    amount = CCurrencyAmount();
    // Code 0 ends here with the newly constructed amount; any other code that ParseTriState
    // accepts counts as a given amount.
    if (given == 0) return TRUE;
    amount.FromDouble(value);
    // Set apart from the number, so that a given amount of zero differs from no amount.
    amount.m_bHasValue = TRUE;
    return TRUE;
}
} // namespace

CTextFromAskCurrencySource::CTextFromAskCurrencySource() : CMergeDataSource(TRUE, FALSE, FALSE)
{
    Reset();
}

bool CTextFromAskCurrencySource::operator==(const CTextFromAskCurrencySource& other) const
{
    return CMergeDataSource::operator==(other) && m_default.m_bHasValue == other.m_default.m_bHasValue &&
           m_default.Compare(other.m_default) == 0 && m_strPositiveFormat == other.m_strPositiveFormat &&
           m_strNegativeFormat == other.m_strNegativeFormat && m_nOptions == other.m_nOptions;
}

void CTextFromAskCurrencySource::Reset()
{
    ResetBase();
    m_default.m_bHasValue = FALSE;
    m_strPositiveFormat = PositiveOutputCurrencyFormat;
    m_strNegativeFormat = NegativeOutputCurrencyFormat;
    m_nOptions = kAskCurrencyDefaultOptions;
}

CString CTextFromAskCurrencySource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    // WriteAmount gives "0" when there is no amount, so this code is what tells a missing default
    // from a default of zero.
    list.Add(TriStateCode(m_default.m_bHasValue ? 1 : 0));
    list.Add(WriteAmount(m_default));
    list.Add(m_strPositiveFormat);
    list.Add(m_strNegativeFormat);
    list.Add(UIntToStringCopy(m_nOptions));
    return EncodeStringList(list);
}

BOOL CTextFromAskCurrencySource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() != kAskCurrencyElements || list[0] != "a")
        return FALSE;
    CCurrencyAmount amount;
    // ReadStoredFlags writes straight into the member and therefore stands last: if the base text
    // or the amount is refused, it is not called and the options keep their default.
    if (!ReadBaseText(list[1]) || !ReadAmount(list[2], list[3], amount) ||
        !ReadStoredFlags(list[6], kAskCurrencyAllOptions, m_nOptions))
        return FALSE;
    m_default = amount;
    m_strPositiveFormat = list[4];
    m_strNegativeFormat = list[5];
    return TRUE;
}

BOOL CTextFromAskCurrencySource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    PrepareAlternateRecord(eval);
    if (!AsksOwnQuestion(eval)) return TRUE;
    DWORD flags = GetQuestionFlags();
    // With both options set, 0x80 and 0x100 together add 0x180. The zero option adds no flag; it
    // matters only when AnswerText formats the amount.
    if (m_nOptions & kAskCurrencyPositive) flags |= kQuestionAllowPositive;
    if (m_nOptions & kAskCurrencyNegative) flags |= kQuestionAllowNegative;
    CCurrencyAmount offered = m_default;
    // A remembered amount takes the place of the default in the question, while m_default itself
    // stays unchanged for the next run.
    if (m_nFlags & kSourceRemember) RememberedAmount(eval, kRememberRead, offered);
    const SQuestionTexts texts = ExpandQuestionTexts(*this, eval);
    m_nQuestionId =
        eval.pQuestions->AddAmountField(texts.prompt, texts.popupHelp, flags, texts.group, offered);
    return TRUE;
}

BOOL CTextFromAskCurrencySource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    CollectAlternateRecord(eval);
    if (!AsksOwnQuestion(eval)) return TRUE;
    CCurrencyAmount answer = eval.pQuestions->GetAmount(m_nQuestionId);
    text = AnswerText(answer);
    // Stores the amount rather than its text, so a later change of format applies to the
    // remembered answer too.
    if (m_nFlags & kSourceRemember) return RememberedAmount(eval, kRememberStore, answer);
    return TRUE;
}

CString CTextFromAskCurrencySource::AnswerText(const CCurrencyAmount& amount) const
{
    return MergeAmountText(amount, m_strPositiveFormat, m_strNegativeFormat,
                           m_nOptions & kAskCurrencyShowZero);
}

void CTextFromAskCurrencySource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    CCurrencyAmount amount = m_default;
    // Reads what Collect stored; without the remember flag the default is formatted as it stands.
    if (m_nFlags & kSourceRemember) RememberedAmount(eval, kRememberRead, amount);
    text = AnswerText(amount);
}
