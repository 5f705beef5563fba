/*
 * Asks the user for a whole number and turns the answer into merge text. Prepare adds the field to
 * the question list and keeps its id, which Collect needs to fetch the answer, so Prepare must run
 * first. EvaluateValue asks nothing and takes the default or a remembered number; both routes end
 * in AnswerText. WriteText and ReadText carry the settings as a list of texts headed by a version
 * letter.
 */
#include "merge/AskValueSources.h"
#include "merge/MergeValueTexts.h"
#include "merge/QuestionTexts.h"
#include "persist/CommaText.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CTextFromAskIntSource, CMergeDataSource)

namespace {
constexpr int kAskCountVersionA = 5;
constexpr int kAskCountVersionB = 6;
} // namespace

CTextFromAskIntSource::CTextFromAskIntSource() : CMergeDataSource(TRUE, FALSE, FALSE)
{
    Reset();
}

bool CTextFromAskIntSource::operator==(const CTextFromAskIntSource& other) const
{
    return CMergeDataSource::operator==(other) && m_nDefault == other.m_nDefault &&
           m_nMinimum == other.m_nMinimum && m_nMaximum == other.m_nMaximum &&
           m_nMinDigits == other.m_nMinDigits;
}

void CTextFromAskIntSource::Reset()
{
    ResetBase();
    m_nDefault = kMergeNoNumber;
    m_nMinimum = kAskCountLowest;
    m_nMaximum = kAskCountHighest;
    m_nMinDigits = 0;
}

CString CTextFromAskIntSource::WriteText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(WriteBaseText());
    list.Add(IntToString(m_nDefault));
    list.Add(IntToString(m_nMinimum));
    list.Add(IntToString(m_nMaximum));
    list.Add(IntToString(m_nMinDigits));
    return EncodeStringList(list);
}

BOOL CTextFromAskIntSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 1) return FALSE;
    // Letter and element count must agree: "b" goes with six elements, "a" with five. An "a" text
    // has no digit count, so that stays 0.
    const BOOL versionB = list[0] == "b" && list.GetSize() == kAskCountVersionB;
    if (!versionB && !(list[0] == "a" && list.GetSize() == kAskCountVersionA)) return FALSE;
    int value = 0, minimum = 0, maximum = 0, digits = 0;
    if (!ReadBaseText(list[1]) || !ParseInt(list[2], value) || !ParseInt(list[3], minimum) ||
        !ParseInt(list[4], maximum))
        return FALSE;
    // The padding width comes from a form file: outside the page's range it is refused rather than
    // padding to any width.
    if (versionB && (!ParseInt(list[5], digits) || digits < 0 || digits > kAskCountMostDigits)) return FALSE;
    // Assigned only once every element has been accepted, so a refused text leaves these four at
    // the values set by Reset.
    m_nDefault = value;
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    m_nMinDigits = digits;
    return TRUE;
}

BOOL CTextFromAskIntSource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    PrepareAlternateRecord(eval);
    // Collect makes the same test, so the question id is used only where a field was added here.
    if (!AsksOwnQuestion(eval)) return TRUE;
    int offered = m_nDefault;
    // Works on a copy, so the source's own default is kept. The result is not looked at: the
    // question is asked either way.
    if (m_nFlags & kSourceRemember) RememberedNumber(eval, kRememberRead, offered);
    const SQuestionTexts texts = ExpandQuestionTexts(*this, eval);
    m_nQuestionId = eval.pQuestions->AddNumberField(texts.prompt, texts.popupHelp, GetQuestionFlags(),
                                                    texts.group, offered, m_nMinimum, m_nMaximum);
    return TRUE;
}

BOOL CTextFromAskIntSource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    CollectAlternateRecord(eval);
    if (!AsksOwnQuestion(eval)) return TRUE;
    int answer = eval.pQuestions->GetNumber(m_nQuestionId);
    text = AnswerText(answer);
    // The text is already set here; a failed store still makes Collect return FALSE.
    if (m_nFlags & kSourceRemember) return RememberedNumber(eval, kRememberStore, answer);
    return TRUE;
}

CString CTextFromAskIntSource::AnswerText(int number) const
{
    if (number != kMergeNoNumber) return MergeNumberText(number, m_nMinDigits);
    // No answer counts as zero when a digit count is set: with 3 digits, zero is formatted to that
    // width, with 0 digits the text is empty.
    return m_nMinDigits > 0 ? MergeNumberText(0, m_nMinDigits) : CString();
}

void CTextFromAskIntSource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    int number = m_nDefault;
    if (m_nFlags & kSourceRemember) RememberedNumber(eval, kRememberRead, number);
    text = AnswerText(number);
}
