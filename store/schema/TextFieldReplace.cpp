#include "store/schema/TextField.h"

#include "store/schema/FieldEditors.h"
#include "store/schema/RecordSchema.h"
#include "text/Fold.h"

IMPLEMENT_DYNAMIC(CTextFieldReplace, CFieldReplace)

namespace {

// The text with the match text replaced wherever it is found (folded as matching folds), the first
// time only unless `all`. The scan goes on after each occurrence in the old text, so an inserted text
// that holds the match text is never scanned again.
CString ReplaceOccurrences(const CString& text, const CString& match, const CString& replacement,
                           BOOL ignoreCase, BOOL all)
{
    const int matchLength = match.GetLength();
    if (matchLength == 0) return text;
    CString result;
    LPCTSTR start = text;
    while (LPCTSTR found = ignoreCase ? FindFoldedNoCase(start, match) : FindFolded(start, match)) {
        result += CString(start, int(found - start));
        result += replacement;
        start = found + matchLength;
        if (!all) break;
    }
    result += start;
    return result;
}

} // namespace

CConfigObject* CTextFieldReplace::Clone() const
{
    auto* copy = new CTextFieldReplace;
    *copy = *this;
    return copy;
}

BOOL CTextFieldReplace::IsEqual(const CConfigObject* other) const
{
    const auto* rule = DynamicDowncast<CTextFieldReplace>(other);
    return rule && rule->m_nFieldId == m_nFieldId && rule->m_nMatchMode == m_nMatchMode &&
           rule->m_nOptions == m_nOptions && rule->m_strMatchText == m_strMatchText &&
           rule->m_strReplacementText == m_strReplacementText &&
           rule->m_strOverwriteValue == m_strOverwriteValue &&
           (rule->m_nReplaceMode == kReplaceWithEmpty) == (m_nReplaceMode == kReplaceWithEmpty) &&
           (rule->m_bAllOccurrences != 0) == (m_bAllOccurrences != 0) &&
           (rule->m_bReplaceMatching != 0) == (m_bReplaceMatching != 0);
}

void CTextFieldReplace::InitFromValue(const CFieldType& value)
{
    const auto& text = static_cast<const CTextFieldType&>(value);
    if (text.m_bEmpty) {
        m_nMatchMode = kMatchNotSet;
        return;
    }
    m_nMatchMode = kMatchSpecific;
    m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    m_strMatchText = text.m_strText;
}

BOOL CTextFieldReplace::Apply(int wasEmpty, CString& text, int& becameEmpty) const
{
    bool applies;
    if (m_nMatchMode == kMatchNotSet)
        applies = wasEmpty != 0;
    else if (m_nMatchMode == kMatchAnySet)
        applies = wasEmpty == 0;
    else
        applies = !wasEmpty && MatchTextEx(text, m_strMatchText, int(m_nOptions), text.GetLength(),
                                           m_strMatchText.GetLength());
    if (!applies) return FALSE;
    if (m_nReplaceMode == kReplaceWithEmpty) {
        becameEmpty = 1;
        return FALSE;
    }

    CString result;
    const int matchLength = m_strMatchText.GetLength();
    if (!m_bReplaceMatching) {
        result = m_strOverwriteValue;
    } else {
        switch (m_nOptions & kTextMatchKindMask) {
        case kTextMatchExact:
            result = m_strReplacementText;
            break;
        case kTextMatchLeft:
            result = m_strReplacementText + text.Mid(matchLength);
            break;
        case kTextMatchRight:
            result = text.Left(text.GetLength() - matchLength) + m_strReplacementText;
            break;
        default:
            result = ReplaceOccurrences(text, m_strMatchText, m_strReplacementText,
                                        (m_nOptions & kTextMatchIgnoreCase) != 0, m_bAllOccurrences);
            break;
        }
    }
    TrimText(result);
    if (!wasEmpty && result == text) return FALSE;
    text = result;
    becameEmpty = result.IsEmpty() ? 1 : 0;
    return TRUE;
}
