// Matching an import record with an existing record of its type by the type's unique key fields, the
// clash answer that decides how a matched record is written, and the record set aside whose key lost
// letters on its way from the file.

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/ImportTextFormat.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/imports.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

constexpr const char* kMatchIndexName = "d-uniq";

CString SingularName(const CRegister& reg)
{
    CString singular;
    SubstituteTerms(reg.GetSchema()->m_strSingularName, singular);
    return singular;
}

} // namespace

BOOL CImportPass::MatchCurrentRecord()
{
    m_nMatchedRecord = kNoRecord;
    m_bMatchedBySameText = FALSE;
    CRegister& reg = *m_pCurrentRegister;
    auto* index = static_cast<CRecordIndex*>(reg.FindIndex(kMatchIndexName));
    if (!index) return TRUE;
    const CIdArray& keys = reg.GetSchema()->m_uniqueKeyFields;
    // A key that lost letters is the record this import met by the very same text of the file: one text
    // is one record, whatever else reads as it.
    if (m_values.FindLostLetters(keys, 0) >= 0) {
        const int met = m_session.m_keyTexts.FindMetBy(reg.GetTypeIndex(), KeyTexts(0));
        if (met >= 0) {
            m_nMatchedRecord = met;
            m_bMatchedBySameText = TRUE;
            return TRUE;
        }
    }
    CIndexConditionList criteria(FALSE);
    CIdArray missing;
    for (INT_PTR k = 0; k < keys.GetSize(); ++k) {
        const CFieldType* value = m_values.Find(int(keys[k]), 0);
        if (IsEmptyImportValue(value))
            missing.Add(keys[k]);
        else
            value->AppendEqualCondition(criteria.m_conditions);
    }
    if (criteria.m_conditions.GetSize() == 0) return TRUE;
    int position = -1;
    const int first = SearchImportIndex(*index, criteria, 0, position);
    if (first == CRecordIndex::kNoRecord) return TRUE;
    // Without prompting the first match is taken however many there are. A key that lost letters is
    // set aside or shown beside the record it matched, whichever that is: no question tells them apart.
    const BOOL prompt =
        m_session.GetOptions().m_bPromptAmbiguities == 1 && m_values.FindLostLetters(keys, 0) < 0;
    if (!prompt) {
        m_nMatchedRecord = first;
        return TRUE;
    }
    int secondPosition = -1;
    const int second = SearchImportIndex(*index, criteria, position + 1, secondPosition);
    if (second == CRecordIndex::kNoRecord) {
        if (AreFieldsEmpty(reg, first, missing)) {
            m_nMatchedRecord = first;
            return TRUE;
        }
        return TakeSimilarMatch(first);
    }
    return PickAmongMatches(*index, criteria, position, missing);
}

// A match whose key fields the import record leaves empty but the stored record fills.
BOOL CImportPass::TakeSimilarMatch(int match)
{
    CRegister& reg = *m_pCurrentRegister;
    int answer = m_nSimilarRecordAnswer;
    if (answer == 0) {
        const CString singular = SingularName(reg);
        const CString title = reg.GetRecordName(match);
        CString text;
        text.Format(LoadedString(IDS_IMPORT_SIMILAR_RECORD), LPCTSTR(singular), LPCTSTR(title),
                    LPCTSTR(singular), LPCTSTR(title), LPCTSTR(singular));
        answer = GetImportQuestions().Ask(LoadedString(IDS_IMPORT_RESOLVE_AMBIGUITY), text,
                                          kImportQuestionIcon, kImportAnswersYesNoAllCancel);
        if (answer == kAnswerYesToAll || answer == kAnswerNoToAll) m_nSimilarRecordAnswer = answer;
    }
    if (answer == kAnswerYes || answer == kAnswerYesToAll) {
        m_nMatchedRecord = match;
        return TRUE;
    }
    return answer == kAnswerNo || answer == kAnswerNoToAll;
}

// Several records match: the first that leaves every key field empty that the import record leaves
// empty, else the user's choice.
BOOL CImportPass::PickAmongMatches(CRecordIndex& index, const CIndexConditionList& criteria, int first,
                                   const CIdArray& missing)
{
    CRegister& reg = *m_pCurrentRegister;
    int position = first;
    const int firstMatch = index.GetAt(first);
    for (int r = firstMatch; r != CRecordIndex::kNoRecord;
         r = SearchImportIndex(index, criteria, position + 1, position)) {
        if (AreFieldsEmpty(reg, r, missing)) {
            m_nMatchedRecord = r;
            return TRUE;
        }
    }
    const CString singular = SingularName(reg);
    CString text;
    text.Format(LoadedString(IDS_IMPORT_SEVERAL_MATCHES), LPCTSTR(singular), LPCTSTR(singular),
                LPCTSTR(singular));
    const int chosen =
        GetImportQuestions().PickRecord(reg, kMatchIndexName, LoadedString(IDS_IMPORT_RESOLVE_AMBIGUITY),
                                        text, firstMatch, CRecordIndex::kNoRecord);
    if (chosen == CRecordIndex::kNoRecord) return FALSE;
    m_nMatchedRecord = chosen;
    return TRUE;
}

void CImportPass::SetAside(INT_PTR lostKey)
{
    ++m_tally.m_nSetAside;
    SetValuesFate(-1, CImportValueNotes::kRecordSetAside);
    m_session.m_valueNotes.Note(CImportValueNotes::kSetAside, KeyFieldName(0, lostKey), m_nRecordNumber,
                                KeyFileText(0, lostKey));
}

CString CImportPass::KeyFieldName(int linkId, INT_PTR value) const
{
    const int fieldId = m_values.GetValue(value)->m_nFieldId;
    return linkId == 0 ? GetImportFieldName(*m_pCurrentRegister, fieldId, 0, FALSE)
                       : GetImportFieldName(*m_pCurrentRegister, linkId, fieldId, FALSE);
}

std::string CImportPass::KeyFileText(int linkId, INT_PTR value) const
{
    if (!m_values.GetFileText(value).empty()) return m_values.GetFileText(value);
    const CRegister* owner =
        linkId == 0 ? m_pCurrentRegister : GetLinkTargetRegister(*m_pCurrentRegister, linkId);
    CString stored;
    if (owner) m_values.GetValue(value)->GetText(stored, *owner->GetSchema());
    return stored.ToUtf8();
}

BOOL CImportPass::DecideClash(int& answer, INT_PTR lostKey)
{
    CRegister& reg = *m_pCurrentRegister;
    const auto created = m_linkCreatedRecords.find(reg.GetTypeIndex());
    if (lostKey < 0 && created != m_linkCreatedRecords.end() && created->second.Contains(m_nMatchedRecord)) {
        answer = MergePreferImported;
        return TRUE;
    }
    if (m_session.m_bAutomaticMode) {
        answer = MergePreferExisting;
        return TRUE;
    }
    answer = m_nClashChoice;
    // An answer given for all clashes was given for records whose keys came through whole.
    if (!m_bClashSameForAll || lostKey >= 0) {
        std::string text = FormatUtf8(IDS_IMPORT_CLASH, reg.GetRecordName(m_nMatchedRecord).ToUtf8().c_str());
        const INT_PTR changedKey =
            lostKey >= 0 ? lostKey : m_values.FindChangedLetters(reg.GetSchema()->m_uniqueKeyFields, 0);
        if (changedKey >= 0) {
            CString stored;
            m_values.GetValue(changedKey)->GetText(stored, *reg.GetSchema());
            text += FormatUtf8(lostKey >= 0 ? IDS_IMPORT_CLASH_FILE_TEXT : IDS_IMPORT_CLASH_FILE_SPELLING,
                               KeyFieldName(0, changedKey).ToUtf8().c_str(),
                               KeyFileText(0, changedKey).c_str(), stored.ToUtf8().c_str());
        }
        int choice = m_nClashChoice;
        BOOL sameForAll = m_bClashSameForAll;
        if (GetImportQuestions().AskClash(text, choice, sameForAll)) {
            m_nClashChoice = choice;
            if (choice != ExamineFirst) m_bClashSameForAll = sameForAll;
            answer = choice;
        } else {
            answer = ExamineFirst;
        }
    }
    return answer != ExamineFirst;
}
