/*
 * Asks the user for a single text, either typed into a field or picked from a list of entries.
 * Prepare chooses between the two by the selector option, adds the field and keeps its id; Collect
 * must follow it and makes the same choice to read the answer. EvaluateValue gives the default or
 * remembered text without asking. ReadText accepts four versions of the stored list, while
 * WriteText writes the newest. The range and entry helpers are shared steps of preparing a field.
 */
#include "merge/AskTextSources.h"
#include "merge/MergeQuestionList.h"
#include "merge/QuestionTexts.h"
#include "persist/CommaText.h"
#include "text/NumberText.h"
#include "text/Trim.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTextFromAskTextSource, CMergeDataSource)

namespace {
// "a" holds the letter, base text, default, width and longest length; "b" adds the options, "c"
// the shortest length and "d" the list entries, one element more each time.
constexpr int kAskTextVersionA = 5;
constexpr int kAskTextVersionB = 6;
constexpr int kAskTextVersionC = 7;
constexpr int kAskTextVersionD = 8;
constexpr const char* kAskTextRememberedName = "text";

// The choice question's entry flags for the options.
constexpr struct
{
    DWORD option;
    DWORD question;
} kChoiceQuestionFlags[] = {
    {kAskTextForceSelection, 0x20000},
    {kAskTextSortList, 0x40000},
    {kAskTextRadioButtons, 0x10000},
    {kAskTextRadioRow, 0x800},
};
// Applies to typed text only; the choice question takes its flags from the table above.
constexpr DWORD kQuestionDigitsOnly = 0x2000;

// The element count that goes with a version letter; 0 for a letter that is not known.
int CountOfVersion(const CString& version)
{
    if (version == "a") return kAskTextVersionA;
    if (version == "b") return kAskTextVersionB;
    if (version == "c") return kAskTextVersionC;
    if (version == "d") return kAskTextVersionD;
    return 0;
}
} // namespace

int HeldToPageRange(int value, int lowest, int highest, int fallback)
{
    // Tested before the clamp, which would otherwise turn the mark for no number into one of the
    // limits. The caller must pass a lowest value that is not above the highest.
    if (value == kMergeNoNumber) return fallback;
    return std::clamp(value, lowest, highest);
}

void SplitSelectorEntry(const CString& entry, CString& shown, CString& value)
{
    CString trimmed = entry;
    TrimText(trimmed);
    // Only the first semicolon separates: "Yes; Y;1" is shown as "Yes" and has the value "Y;1". An
    // entry without one is both shown and used as its value.
    const int separator = trimmed.Find(';');
    if (separator < 0) {
        shown = value = trimmed;
        return;
    }
    shown = trimmed.Left(separator);
    value = trimmed.Mid(separator + 1);
    TrimText(shown);
    TrimText(value);
}

CTextFromAskTextSource::CTextFromAskTextSource() : CMergeDataSource(TRUE, FALSE, FALSE)
{
    Reset();
}

bool CTextFromAskTextSource::operator==(const CTextFromAskTextSource& other) const
{
    // The entry counts are compared here, so the loop below can use one index for both lists.
    // Order counts: the same entries in another order make the sources unequal.
    if (!CMergeDataSource::operator==(other) || m_strDefault != other.m_strDefault ||
        m_nWidth != other.m_nWidth || m_nMaxChars != other.m_nMaxChars || m_nMinChars != other.m_nMinChars ||
        m_nOptions != other.m_nOptions || m_entries.GetSize() != other.m_entries.GetSize())
        return false;
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i)
        if (m_entries[i] != other.m_entries[i]) return false;
    return true;
}

void CTextFromAskTextSource::Reset()
{
    ResetBase();
    m_strDefault.Empty();
    m_nWidth = kAskTextDefaultWidth;
    m_nMaxChars = kAskTextMostChars;
    m_nMinChars = 0;
    m_nOptions = 0;
    m_entries.RemoveAll();
}

CString CTextFromAskTextSource::WriteText() const
{
    CStringArray list;
    list.Add("d");
    list.Add(WriteBaseText());
    list.Add(m_strDefault);
    list.Add(IntToString(m_nWidth));
    list.Add(IntToString(m_nMaxChars));
    list.Add(IntToString(m_nMinChars));
    list.Add(UIntToStringCopy(m_nOptions));
    // The entries are encoded into one element, so the outer list has eight elements however many
    // entries there are.
    list.Add(EncodeStringList(m_entries));
    return EncodeStringList(list);
}

BOOL CTextFromAskTextSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 1) return FALSE;
    const int count = CountOfVersion(list[0]);
    // An unknown letter gives 0 and is refused. The exact count is also what allows the fixed
    // positions below to be used without further size tests.
    if (count == 0 || list.GetSize() != count || !ReadBaseText(list[1])) return FALSE;
    int width = 0, maxChars = 0, minChars = 0, options = 0;
    if (!ParseInt(list[3], width) || !ParseInt(list[4], maxChars)) return FALSE;
    // From "c" on MinChars stands before Options.
    const int optionsAt = count >= kAskTextVersionC ? 6 : 5;
    // A "b" text has its options at position 5, where "c" and "d" have the shortest length and put
    // the options at 6. Elements that a version lacks stay 0.
    if (count >= kAskTextVersionC && !ParseInt(list[5], minChars)) return FALSE;
    if (count >= kAskTextVersionB && !ParseIntTo(list[optionsAt], options)) return FALSE;
    CStringArray entries;
    if (count == kAskTextVersionD && !DecodeStringList(list[7], entries)) return FALSE;
    // Nothing is taken over until the nested entry list has been decoded too, so a damaged list
    // does not leave new sizes beside old entries.
    m_strDefault = list[2];
    m_nWidth = width;
    m_nMaxChars = maxChars;
    m_nMinChars = minChars;
    m_nOptions = DWORD(options);
    m_entries.Copy(entries);
    return TRUE;
}

BOOL CTextFromAskTextSource::Prepare(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    if (!PrepareAlternateRecord(eval)) return FALSE;
    if (!AsksOwnQuestion(eval)) return TRUE;
    CString offered = ExpandForRecord(m_strDefault, eval.pRegister, eval.nRecord);
    // Comes after the expansion of the default, which a remembered answer replaces.
    if (m_nFlags & kSourceRemember) RememberedValue(eval, kRememberRead, kAskTextRememberedName, offered);
    DWORD flags = GetQuestionFlags();
    const SQuestionTexts texts = ExpandQuestionTexts(*this, eval);

    // The numbers come from a form file: held to the page's ranges before they size a field.
    const int maxChars = HeldToPageRange(m_nMaxChars, 1, kAskTextMostChars, kAskTextMostChars);
    if (m_nOptions & kAskTextSelectorList) {
        // Radio buttons in a row, for example, add 0x10000 and 0x800, together 0x10800.
        for (const auto& bit : kChoiceQuestionFlags)
            if (m_nOptions & bit.option) flags |= bit.question;
        // A width of 0 is allowed for a list but not for radio buttons, where the lowest is 1.
        const int narrowest = (m_nOptions & kAskTextRadioButtons) ? 1 : 0;
        const int width = HeldToPageRange(m_nWidth, narrowest, kAskTextMostChars, kAskTextDefaultWidth);
        CStringArray shown, values;
        // Entries beyond the limit are left out of the question but remain in m_entries.
        const INT_PTR entries = std::min<INT_PTR>(m_entries.GetSize(), kAskTextMostEntries);
        for (INT_PTR i = 0; i < entries; ++i) {
            CString entryShown, entryValue;
            SplitSelectorEntry(m_entries[i], entryShown, entryValue);
            // Both arrays gain an element in each pass, also for an empty entry, so one position
            // names a shown text and its value.
            shown.Add(entryShown.Left(kAskTextMostChars));
            values.Add(entryValue.Left(kAskTextMostChars));
        }
        m_nQuestionId = eval.pQuestions->AddChoiceField(texts.prompt, texts.popupHelp, flags, texts.group,
                                                        shown, values, offered, width);
        return TRUE;
    }
    // Reached only without the selector list, as that branch has returned.
    if (m_nOptions & kAskTextNumeric) flags |= kQuestionDigitsOnly;
    const int width = HeldToPageRange(m_nWidth, 1, kAskTextMostChars, kAskTextDefaultWidth);
    // The upper limit is the longest length already held to its range: with a longest length of 5,
    // a shortest of 10 becomes 5, so the field does not demand more characters than it admits. As
    // the longest is at least 1, the limits are in order.
    const int minChars = HeldToPageRange(m_nMinChars, 0, maxChars, 0);
    m_nQuestionId = eval.pQuestions->AddTextField(texts.prompt, texts.popupHelp, flags, texts.group, offered,
                                                  width, minChars, maxChars);
    return TRUE;
}

BOOL CTextFromAskTextSource::Collect(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    if (!CollectAlternateRecord(eval)) return FALSE;
    if (!AsksOwnQuestion(eval)) return TRUE;
    // The option must be the same as when Prepare added the field, since each getter belongs to
    // one kind of question. For a list the result is the entry's value, not the text shown.
    text = (m_nOptions & kAskTextSelectorList) ? eval.pQuestions->GetChoiceValue(m_nQuestionId)
                                               : eval.pQuestions->GetText(m_nQuestionId);
    // What is remembered for a list is again the value, which Prepare later passes as the offered
    // text.
    if (m_nFlags & kSourceRemember)
        return RememberedValue(eval, kRememberStore, kAskTextRememberedName, text);
    return TRUE;
}

void CTextFromAskTextSource::EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text)
{
    // Expanded for the record as in Prepare, so an unasked source gives the text that the question
    // would have offered.
    CString value = ExpandForRecord(m_strDefault, eval.pRegister, eval.nRecord);
    if (m_nFlags & kSourceRemember) RememberedValue(eval, kRememberRead, kAskTextRememberedName, value);
    text = value;
}
