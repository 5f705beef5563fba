/*
 * Gets a merge item's flag from a question put to the user before output. Prepare adds the
 * question to the evaluation's list and keeps its id, and Collect later uses that id to fetch the
 * answer, so both must run on the same object and in that order. EvaluateValue asks nothing and
 * gives the default or the remembered flag. The wording, default and options are stored as a list
 * of strings.
 */
#include "merge/FlagSources.h"
#include "merge/MergeQuestionList.h"
#include "merge/QuestionTexts.h"
#include "merge/RenditionFields.h"
#include "persist/CommaText.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CBoolFromAskSource, CMergeDataSource)

namespace {
// The version letter, the base part and the five settings of this kind. It has to match the number
// of elements WriteText adds.
constexpr int kBoolAskElements = 7;
constexpr DWORD kBoolAskAllOptions = kBoolAskRadioButtons | kBoolAskLeftText | kBoolAskRadioRow;

// The flag question's entry flags for the options.
constexpr struct
{
    DWORD option;
    DWORD question;
} kOptionQuestionFlags[] = {
    {kBoolAskRadioButtons, 0x200},
    {kBoolAskLeftText, 0x400},
    {kBoolAskRadioRow, 0x800},
};
} // namespace

CBoolFromAskSource::CBoolFromAskSource() : CMergeDataSource(TRUE, FALSE, FALSE)
{
    Reset();
}

bool CBoolFromAskSource::operator==(const CBoolFromAskSource& other) const
{
    return CMergeDataSource::operator==(other) && m_nDefault == other.m_nDefault &&
           m_strFalseText == other.m_strFalseText && m_strTrueText == other.m_strTrueText &&
           m_strNotGivenText == other.m_strNotGivenText && m_nOptions == other.m_nOptions;
}

void CBoolFromAskSource::Reset()
{
    ResetBase();
    m_nDefault = kMergeFlagFalse;
    m_strFalseText = "No";
    m_strTrueText = "Yes";
    m_strNotGivenText = "Don't Know";
    m_nOptions = kBoolAskDefaultOptions;
    // This must follow ResetBase, which sets all the flags anew and would undo the change.
    m_nFlags &= ~kSourceOptional;
}

CString CBoolFromAskSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(IntToString(m_nDefault));
    list.Add(m_strFalseText);
    list.Add(m_strTrueText);
    list.Add(m_strNotGivenText);
    list.Add(UIntToStringCopy(m_nOptions));
    return EncodeStringList(list);
}

BOOL CBoolFromAskSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() != kBoolAskElements || list[0] != "a") return FALSE;
    int value = 0;
    // The default must lie between the false and the not-given value, 0 to 2, so a stored 3 is
    // refused. Option bits are checked against the known set in the same condition, before the
    // default and the three texts are taken over.
    if (!ReadBaseText(list[1]) || !ParseInt(list[2], value) || value < kMergeFlagFalse ||
        value > kMergeFlagNotGiven || !ReadStoredFlags(list[6], kBoolAskAllOptions, m_nOptions))
        return FALSE;
    m_nDefault = value;
    m_strFalseText = list[3];
    m_strTrueText = list[4];
    m_strNotGivenText = list[5];
    return TRUE;
}

BOOL CBoolFromAskSource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    PrepareAlternateRecord(eval);
    // When this source does not ask for itself, the flag is left alone and the step still counts
    // as done.
    if (!AsksOwnQuestion(eval)) return TRUE;
    DWORD flags = GetQuestionFlags();
    for (const auto& bit : kOptionQuestionFlags)
        if (m_nOptions & bit.option) flags |= bit.question;
    // The question opens with the default unless a remembered flag takes its place.
    int offered = m_nDefault;
    if (m_nFlags & kSourceRemember) RememberedFlag(eval, kRememberRead, offered);
    const SQuestionTexts texts = ExpandQuestionTexts(*this, eval);
    m_nQuestionId = eval.pQuestions->AddFlagField(texts.prompt, texts.popupHelp, flags, texts.group, offered,
                                                  m_strFalseText, m_strTrueText, m_strNotGivenText);
    return TRUE;
}

BOOL CBoolFromAskSource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    CollectAlternateRecord(eval);
    if (!AsksOwnQuestion(eval)) return TRUE;
    flagValue = eval.pQuestions->GetIntValue(m_nQuestionId);
    // The outcome of storing the answer becomes the result of the step, while flagValue already
    // holds the answer.
    if (m_nFlags & kSourceRemember) return RememberedFlag(eval, kRememberStore, flagValue);
    return TRUE;
}

void CBoolFromAskSource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    int value = m_nDefault;
    if (m_nFlags & kSourceRemember) RememberedFlag(eval, kRememberRead, value);
    flagValue = value;
}
