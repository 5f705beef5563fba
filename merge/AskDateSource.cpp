/*
 * Asks the user for a date, which may be partial, and writes the answer in the source's date
 * format. Prepare offers the default or a remembered date and keeps the id of the new field;
 * Collect, which must come after it, reads the answer by that id. EvaluateValue formats the same
 * starting date without asking. The settings are kept as a list of seven texts, with the date
 * split into day, month and year.
 */
#include "merge/AskValueSources.h"
#include "merge/MergeValueTexts.h"
#include "merge/QuestionTexts.h"
#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CTextFromAskDateSource, CMergeDataSource)

namespace {
constexpr int kAskDateElements = 7;

// A given date must be a valid date, or a month and year, or a year alone, from 1600 on: a date the
// rules refuse makes the whole text unreadable rather than standing in for an answer.
BOOL ReadDate(const CStringArray& list, CPartialDate& date)
{
    // Elements 2 to 5 are read without a size test, so the caller must have checked the count
    // first.
    int given = 0, day = 0, month = 0, year = 0;
    if (!ParseTriState(list[2], given) || !ParseInt(list[3], day) || !ParseInt(list[4], month) ||
        !ParseInt(list[5], year))
        return FALSE;
    date.Empty();
    // With code 0 the three numbers only have to parse. Set is skipped, as it would refuse the
    // zeros that WriteText puts in place of a missing date.
    return given == 0 || date.Set(year, month, day, TRUE);
}
} // namespace

CTextFromAskDateSource::CTextFromAskDateSource() : CMergeDataSource(TRUE, FALSE, FALSE)
{
    Reset();
}

bool CTextFromAskDateSource::operator==(const CTextFromAskDateSource& other) const
{
    // Compared part by part, so a year alone differs from a full date in that year.
    return CMergeDataSource::operator==(other) && m_default.m_nYear == other.m_default.m_nYear &&
           m_default.m_nMonth == other.m_default.m_nMonth && m_default.m_nDay == other.m_default.m_nDay &&
           m_strDateFormat == other.m_strDateFormat;
}

void CTextFromAskDateSource::Reset()
{
    ResetBase();
    m_default.Empty();
    m_strDateFormat = OutputDateFormat;
}

CString CTextFromAskDateSource::WriteText() const
{
    // The code is written as well as the numbers, since ReadDate decides by it whether a date is
    // given.
    const BOOL given = !m_default.IsEmpty();
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(TriStateCode(given ? 1 : 0));
    list.Add(IntToString(given ? m_default.m_nDay : 0));
    list.Add(IntToString(given ? m_default.m_nMonth : 0));
    list.Add(IntToString(given ? m_default.m_nYear : 0));
    list.Add(m_strDateFormat);
    return EncodeStringList(list);
}

BOOL CTextFromAskDateSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    CPartialDate date;
    // The order of the tests matters: the count is proved before any element is used, and the date
    // is read into a local, so a refused one leaves m_default empty.
    if (!DecodeStringList(text, list) || list.GetSize() != kAskDateElements || list[0] != "a" ||
        !ReadBaseText(list[1]) || !ReadDate(list, date))
        return FALSE;
    m_default = date;
    m_strDateFormat = list[6];
    return TRUE;
}

BOOL CTextFromAskDateSource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    PrepareAlternateRecord(eval);
    // No field is added in this case, and Collect leaves its text alone by the same test.
    if (!AsksOwnQuestion(eval)) return TRUE;
    CPartialDate offered = m_default;
    if (m_nFlags & kSourceRemember) RememberedDate(eval, kRememberRead, offered);
    const SQuestionTexts texts = ExpandQuestionTexts(*this, eval);
    m_nQuestionId = eval.pQuestions->AddDateField(texts.prompt, texts.popupHelp, GetQuestionFlags(),
                                                  texts.group, offered);
    return TRUE;
}

BOOL CTextFromAskDateSource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    CollectAlternateRecord(eval);
    if (!AsksOwnQuestion(eval)) return TRUE;
    CPartialDate answer = eval.pQuestions->GetDate(m_nQuestionId);
    text = AnswerText(answer);
    // The date itself is remembered, not the formatted text, so it can be offered again in a date
    // field.
    if (m_nFlags & kSourceRemember) return RememberedDate(eval, kRememberStore, answer);
    return TRUE;
}

CString CTextFromAskDateSource::AnswerText(const CPartialDate& date) const
{
    return MergeDateText(date, m_strDateFormat);
}

void CTextFromAskDateSource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    CPartialDate date = m_default;
    if (m_nFlags & kSourceRemember) RememberedDate(eval, kRememberRead, date);
    // The same formatting as for an asked answer, so both ways give equal texts for equal dates.
    text = AnswerText(date);
}
