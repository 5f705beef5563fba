// Tagging many records at once, and the question asked before a batch of tags.

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/records.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

// The message box's Yes, No and Cancel buttons with the question icon.
constexpr UINT kYesNoCancelQuestion = 0x23;

} // namespace

// Replaces the whole tag set at once, then tells the indexes, which keep tag bits of their own
// beside their entries and would otherwise disagree with m_tagged.
void CRegister::SetAllTags(BOOL on)
{
    if (on) {
        m_tagged.CopyFrom(m_allocated);
    } else {
        m_tagged.Clear(FALSE);
        const int highest = m_allocated.GetHighestMember();
        // A word of the set covers 32 record numbers, so this is the word of the highest record:
        // 70 / 32 gives word 2.
        if (highest >= 0) m_tagged.Reserve(highest / 32);
    }
    for (auto& pIndex : m_indexes)
        pIndex->OnAllTagsChanged(on);
}

CString CRegister::FormatTaggedCountText()
{
    const int count = m_tagged.GetCount();
    CString clause;
    // The singular text gets no number; a count of 0 takes the plural one.
    if (count == 1)
        clause.Format(LoadedString(IDS_TAGGED_COUNT_ONE),
                      LPCTSTR(SubstitutedTerms(m_pSchema->m_strSingularName)));
    else
        clause.Format(LoadedString(IDS_TAGGED_COUNT_MANY), count,
                      LPCTSTR(SubstitutedTerms(m_pSchema->m_strPluralName)));
    CString sentence;
    sentence.Format(LoadedString(IDS_TAGGED_COUNT_SENTENCE), LPCTSTR(clause));
    return sentence;
}

// TRUE means the new tags may be set, whether the earlier ones were cleared or kept; FALSE means
// the batch is called off.
BOOL CRegister::AskUntagPrevious()
{
    const int count = m_tagged.GetCount();
    if (count == 0) return TRUE;
    CString question;
    question.Format(
        LoadedString(IDS_UNTAG_PREVIOUS_QUESTION), LPCTSTR(FormatTaggedCountText()),
        LPCTSTR(SubstitutedTerms(count == 1 ? m_pSchema->m_strSingularName : m_pSchema->m_strPluralName)));
    switch (GetUiServices().ShowMessage(question, kYesNoCancelQuestion, 0)) {
    case kAnswerYes:
        SetAllTags(FALSE);
        return TRUE;
    // The earlier tags stay, and the new ones join them.
    case kAnswerNo:
        return TRUE;
    // Cancel and any answer other than Yes or No leave the tags untouched.
    default:
        return FALSE;
    }
}
