// Two texts of one file that the program spells alike but that differ beyond case and accents name two
// records: the record whose key reads as that of a record the run met by another text is set aside, a
// link by such a key is not made, and a record already in the database that a key's Latin spelling
// matches is told of beside its stored name.

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportSession.h"
#include "platform/base/MatchFolding.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

std::vector<CImportKeyText> CImportPass::KeyTexts(int linkId) const
{
    std::vector<CImportKeyText> keys;
    const CRegister* owner =
        linkId == 0 ? m_pCurrentRegister : GetLinkTargetRegister(*m_pCurrentRegister, linkId);
    if (!owner) return keys;
    const CIdArray& fields = owner->GetSchema()->m_uniqueKeyFields;
    for (INT_PTR i = 0; i < m_values.GetCount(); ++i) {
        const CFieldType* value = m_values.GetValue(i);
        if (m_values.GetLink(i) != linkId || IsEmptyImportValue(value) || fields.Find(value->m_nFieldId) < 0)
            continue;
        CImportKeyText& key = keys.emplace_back();
        key.m_nFieldId = value->m_nFieldId;
        key.m_strFileText = KeyFileText(linkId, i);
        key.m_bLettersChanged = m_values.HasChangedLetters(i);
        key.m_nImportRecord = m_nRecordNumber;
        key.m_strFieldName = KeyFieldName(linkId, i);
    }
    return keys;
}

BOOL CImportPass::SetAsideIfSpelledAlike()
{
    std::string earlier;
    const std::vector<CImportKeyText> keys = KeyTexts(0);
    const CImportKeyText* differing = m_session.m_keyTexts.FindDiffering(m_pCurrentRegister->GetTypeIndex(),
                                                                         m_nMatchedRecord, keys, earlier);
    if (!differing) return FALSE;
    ++m_tally.m_nSetAside;
    SetValuesFate(-1, CImportValueNotes::kRecordSetAside);
    m_session.m_valueNotes.NoteBeside(CImportValueNotes::kSpelledSetAside, differing->m_strFieldName,
                                      m_nRecordNumber, differing->m_strFileText, earlier);
    return TRUE;
}

void CImportPass::CheckLinkSpelling(CImportResolvedLink& link)
{
    const CRegister* target = GetLinkTargetRegister(*m_pCurrentRegister, link.m_nLinkId);
    if (!target || link.m_nStatus != LinkToExisting) return;
    const std::vector<CImportKeyText> keys = KeyTexts(link.m_nLinkId);
    const CImportKeyText* differing = m_session.m_keyTexts.FindDiffering(
        target->GetTypeIndex(), link.m_nRecord, keys, link.m_strEarlierText);
    if (!differing) return;
    link.m_nStatus = LinkKeyLostLetters;
    link.m_nRecord = kNoRecord;
    link.m_bSpelledAlike = TRUE;
    link.m_spelledKey = *differing;
}

BOOL CImportPass::IsSpelledLikeAnother(const CRegister& target, int found, int linkId)
{
    std::string earlier;
    const std::vector<CImportKeyText> keys = KeyTexts(linkId);
    const CImportKeyText* differing =
        m_session.m_keyTexts.FindDiffering(target.GetTypeIndex(), found, keys, earlier);
    if (!differing) return FALSE;
    m_session.m_valueNotes.NoteBeside(CImportValueNotes::kSpelledLinkNotMade, differing->m_strFieldName,
                                      m_nRecordNumber, differing->m_strFileText, earlier);
    return TRUE;
}

void CImportPass::MeetRecord(CRegister& reg, int record, const std::vector<CImportKeyText>& keys, BOOL stored)
{
    CImportKeyTexts& known = m_session.m_keyTexts;
    if (stored && !known.Knows(reg.GetTypeIndex(), record)) {
        CRecord* met = reg.GetRecord(record);
        for (const CImportKeyText& key : keys) {
            const CFieldType* value =
                met ? met->PeekFieldValue(key.m_nFieldId, CFieldType::kCurrentValues) : nullptr;
            if (!value) continue;
            CString name;
            value->GetText(name, *reg.GetSchema());
            const std::string stored = name.ToUtf8();
            // Accents and case match as they always have; a spelling is told of, and so is a letter the
            // index reads as another ("Þór" as "Tor"), which the breeder would not call the same name.
            if (stored == key.m_strFileText ||
                FoldedForMatching(stored) == FoldedForMatching(key.m_strFileText))
                continue;
            m_session.m_valueNotes.NoteBeside(
                key.m_bLettersChanged ? CImportValueNotes::kSpelledMatch : CImportValueNotes::kFoldedMatch,
                key.m_strFieldName, key.m_nImportRecord, key.m_strFileText, stored);
        }
    }
    known.Remember(reg.GetTypeIndex(), record, keys);
}

BOOL CImportPass::KeepsNewTitleApart(int linkId, const CImportNewTitle& title)
{
    using namespace animal_fields;
    CIdArray fields;
    fields.Add(DWORD(kFullTitle));
    fields.Add(DWORD(kShortTitle));
    const INT_PTR lost = m_values.FindLostLetters(fields, linkId);
    if (lost >= 0) {
        m_session.m_valueNotes.NoteBeside(CImportValueNotes::kTitleLostLetters, KeyFieldName(linkId, lost),
                                          m_nRecordNumber, KeyFileText(linkId, lost),
                                          title.m_strFull.ToUtf8());
        return FALSE;
    }
    // A title the file wrote in the program's letters is the text it stands for.
    const INT_PTR changed = m_values.FindChangedLetters(fields, linkId);
    const std::string fileText = changed >= 0 ? KeyFileText(linkId, changed) : title.m_strFull.ToUtf8();
    const auto [earlier, first] =
        m_session.m_newTitleTexts.try_emplace(FoldedForMatching(title.m_strFull.ToUtf8()), fileText);
    if (first || FoldedForMatching(earlier->second) == FoldedForMatching(fileText)) return TRUE;
    m_session.m_valueNotes.NoteBeside(CImportValueNotes::kTitleSpelledAlike,
                                      GetImportFieldName(*m_pCurrentRegister,
                                                         linkId == 0 ? kFullTitle : linkId,
                                                         linkId == 0 ? 0 : kFullTitle, FALSE),
                                      m_nRecordNumber, fileText, earlier->second);
    return FALSE;
}
