/*
 * Asks the user for a text of several lines and passes the answer on without formatting. Prepare
 * builds the offered text, adds a multi-line field with its sizes held in range and keeps the
 * field's id, by which Collect fetches the answer afterwards. With the remember flag set, the
 * answer is stored under a name of its own and read back by Prepare and EvaluateValue. The
 * settings are written and read as a list of seven texts.
 */
#include "merge/AskTextSources.h"
#include "merge/MergeQuestionList.h"
#include "merge/QuestionTexts.h"
#include "persist/CommaText.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CTextMultiFromAskSource, CMergeDataSource)

namespace {
constexpr int kAskMultiTextVersionA = 7;
// Reading and storing must use the same name. It differs from the name used by the single-line
// source, which keeps the two kinds of answer apart.
constexpr const char* kAskMultiTextRememberedName = "multitext";
} // namespace

CTextMultiFromAskSource::CTextMultiFromAskSource() : CMergeDataSource(TRUE, FALSE, FALSE)
{
    Reset();
}

bool CTextMultiFromAskSource::operator==(const CTextMultiFromAskSource& other) const
{
    return CMergeDataSource::operator==(other) && m_strDefault == other.m_strDefault &&
           m_nWidth == other.m_nWidth && m_nHeight == other.m_nHeight && m_nMaxChars == other.m_nMaxChars &&
           m_nMaxLines == other.m_nMaxLines;
}

void CTextMultiFromAskSource::Reset()
{
    ResetBase();
    m_strDefault.Empty();
    m_nWidth = kAskTextDefaultWidth;
    m_nHeight = kAskTextDefaultHeight;
    m_nMaxChars = kAskTextMostChars;
    m_nMaxLines = kAskTextDefaultMaxLines;
}

CString CTextMultiFromAskSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(m_strDefault);
    list.Add(IntToString(m_nWidth));
    list.Add(IntToString(m_nHeight));
    list.Add(IntToString(m_nMaxChars));
    list.Add(IntToString(m_nMaxLines));
    return EncodeStringList(list);
}

BOOL CTextMultiFromAskSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    // The count is tested before any element is used; an "a" text with six or eight elements is
    // refused as a whole.
    if (!DecodeStringList(text, list) || list.GetSize() != kAskMultiTextVersionA || list[0] != "a" ||
        !ReadBaseText(list[1]))
        return FALSE;
    // Only tested for being numbers. Values outside the page's ranges are kept as read, so that
    // they are written back unchanged; Prepare brings them into range for the field.
    int width = 0, height = 0, maxChars = 0, maxLines = 0;
    if (!ParseInt(list[3], width) || !ParseInt(list[4], height) || !ParseInt(list[5], maxChars) ||
        !ParseInt(list[6], maxLines))
        return FALSE;
    // Reached only when all four sizes have parsed, so a refused text does not leave half of the
    // settings changed.
    m_strDefault = list[2];
    m_nWidth = width;
    m_nHeight = height;
    m_nMaxChars = maxChars;
    m_nMaxLines = maxLines;
    return TRUE;
}

BOOL CTextMultiFromAskSource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    // A failure with the alternate record ends the step before a question is added.
    if (!PrepareAlternateRecord(eval)) return FALSE;
    if (!AsksOwnQuestion(eval)) return TRUE;
    // Expanded before the remembered text is read, so a remembered answer replaces the result and
    // is offered as it was stored, without another expansion.
    CString offered = ExpandForRecord(m_strDefault, eval.pRegister, eval.nRecord);
    if (m_nFlags & kSourceRemember)
        RememberedValue(eval, kRememberRead, kAskMultiTextRememberedName, offered);
    const SQuestionTexts texts = ExpandQuestionTexts(*this, eval);
    // The sizes come from a form file: held to the page's ranges before they size a field.
    m_nQuestionId = eval.pQuestions->AddMultiLineField(
        texts.prompt, texts.popupHelp, GetQuestionFlags(), texts.group, offered,
        HeldToPageRange(m_nWidth, 1, kAskTextMostChars, kAskTextDefaultWidth),
        HeldToPageRange(m_nHeight, 1, kAskTextMostChars, kAskTextDefaultHeight),
        HeldToPageRange(m_nMaxChars, 1, kAskTextMostChars, kAskTextMostChars),
        HeldToPageRange(m_nMaxLines, 1, kAskTextMostChars, kAskTextDefaultMaxLines));
    return TRUE;
}

BOOL CTextMultiFromAskSource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    // Collected even when this source asks no question of its own, since the alternate record is
    // handled apart from the text.
    if (!CollectAlternateRecord(eval)) return FALSE;
    if (!AsksOwnQuestion(eval)) return TRUE;
    text = eval.pQuestions->GetText(m_nQuestionId);
    // The text is handed on before it is stored, and the result of storing becomes the result of
    // the step.
    if (m_nFlags & kSourceRemember)
        return RememberedValue(eval, kRememberStore, kAskMultiTextRememberedName, text);
    return TRUE;
}

void CTextMultiFromAskSource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    CString value = m_strDefault;
    if (m_nFlags & kSourceRemember) RememberedValue(eval, kRememberRead, kAskMultiTextRememberedName, value);
    text = value;
}
