// Writing an import record: a new record, or the matched one updated by the clash answer, checked as
// the record's own window checks it, and the required fields an import must supply before a record is
// created.

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/ImportStoredTitle.h"
#include "records/animals/AnimalFields.h"
#include "resources/imports.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <algorithm>
#include <memory>

namespace {

BOOL IsStoredEmpty(CRecord& record, int fieldId)
{
    return IsEmptyImportValue(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
}

// The links of every link field of the record, in the schema's order.
std::vector<int> ReadLinkFields(CRecord& record)
{
    std::vector<int> links;
    const CIdArray& fields = record.m_pSchema->m_linkFields;
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        links.push_back(GetLinkedRecord(record, int(fields[i])));
    return links;
}

// The required fields that a new record initialised with the qualifier fills by itself.
CIdArray FieldsFilledOnCreation(const CRegister& reg, DWORD qualifier)
{
    CIdArray filled;
    std::unique_ptr<CRecord> scratch(reg.CreateRecordObject());
    if (!scratch) return filled;
    scratch->ApplySchemaDefaults();
    scratch->InitNew(CObArray(), qualifier);
    const CIdArray& required = reg.GetSchema()->m_requiredFields;
    for (INT_PTR i = 0; i < required.GetSize(); ++i)
        if (!scratch->IsFieldEmpty(int(required[i]), CFieldType::kCurrentValues)) filled.Add(required[i]);
    return filled;
}

} // namespace

BOOL CImportPass::ApplyOwnValues(CRecord& record, int answer, std::vector<int>& keptOut)
{
    BOOL changed = FALSE;
    const BOOL heldTitle = HoldsTitle(record);
    const CFieldType* fullTitle = m_values.Find(animal_fields::kFullTitle, 0);
    const CFieldType* shortTitle = m_values.Find(animal_fields::kShortTitle, 0);
    for (INT_PTR i = 0; i < m_values.GetCount(); ++i) {
        if (m_values.GetLink(i) != 0) continue;
        const CFieldType* value = m_values.GetValue(i);
        const int fieldId = value->m_nFieldId;
        if (IsEmptyImportValue(value)) {
            if (answer == MergePreferImported || answer == MergePreferExisting) continue;
            if (IsStoredEmpty(record, fieldId)) continue;
            record.ClearField(fieldId);
            changed = TRUE;
            continue;
        }
        if (answer == MergePreferExisting) {
            const BOOL storedEmpty = IsEmptyForMerge(record, fieldId);
            if (KeepsStoredValue(record, fieldId, storedEmpty, heldTitle, fullTitle, shortTitle)) {
                // A value the record holds already is no value kept out; an empty title field kept for the
                // other title the record holds is.
                if (storedEmpty ||
                    WouldChange(*record.PeekFieldValue(fieldId, CFieldType::kCurrentValues), *value))
                    keptOut.push_back(fieldId);
                continue;
            }
        }
        // The record's own links are checked with the rest of the record before it is kept.
        if (WriteImportValue(record, *value, TRUE)) changed = TRUE;
    }
    return changed;
}

// Every link that this write changed goes through the checks of a link chosen in the record's own
// window: the record named must exist, and the record type must accept it (an animal as its own
// ancestor, a parent of the wrong sex). The reason of the first refusal, or the empty text.
CString CImportPass::CheckLinksSetFromFile(CRecord& record, const std::vector<int>& linksBefore)
{
    const std::vector<int> links = ReadLinkFields(record);
    const CIdArray& fields = record.m_pSchema->m_linkFields;
    for (size_t i = 0; i < links.size(); ++i) {
        if (links[i] == linksBefore[i] || links[i] == kNoRecord) continue;
        const int fieldId = int(fields[INT_PTR(i)]);
        CRegister* target = GetLinkTargetRegister(*record.m_pRegister, fieldId);
        if (!target || !target->HasRecord(links[i])) {
            CString reason;
            reason.Format("%s: %d", LPCTSTR(record.m_pRegister->GetFieldName(fieldId)), links[i]);
            return reason;
        }
        CString refusal = record.CheckLinkTarget(fieldId, links[i]);
        if (!refusal.IsEmpty()) return refusal;
    }
    return CString();
}

void CImportPass::DropPendingCreationsFrom(size_t count)
{
    if (m_pendingCreations.size() > count) m_pendingCreations.resize(count);
}

BOOL CImportPass::WriteCurrentRecord(int answer, std::vector<CImportResolvedLink>& links)
{
    CRegister& reg = *m_pCurrentRegister;
    const BOOL isNew = m_nMatchedRecord == kNoRecord;
    CString reason;
    CRecord* record =
        isNew ? reg.CreateRecord(nullptr, nullptr, 0, &reason) : reg.BeginUpdate(m_nMatchedRecord);
    if (!record) {
        CString text;
        text.Format(LoadedString(IDS_IMPORT_UNABLE_TO_IMPORT), LPCTSTR(reason));
        GetImportQuestions().Warn(text);
        return FALSE;
    }
    if (isNew)
        record->StampCreated();
    else
        record->StampUpdated();
    const std::vector<int> linksBefore =
        isNew ? std::vector<int>(size_t(record->m_pSchema->m_linkFields.GetSize()), kNoRecord)
              : ReadLinkFields(*record);
    std::vector<int> keptOut;
    BOOL changed = ApplyOwnValues(*record, isNew ? OverwriteExisting : answer, keptOut);
    const size_t pendingBefore = m_pendingCreations.size();
    BOOL accepted = WriteLinks(*record, isNew ? OverwriteExisting : answer, links, changed);
    if (accepted) {
        CString message = CheckLinksSetFromFile(*record, linksBefore);
        if (message.IsEmpty()) record->CheckRequiredFields(message);
        if (message.IsEmpty()) record->CheckUniqueFields(message);
        if (!message.IsEmpty()) {
            GetImportQuestions().Warn(message);
            accepted = FALSE;
        }
    }
    if (!accepted) {
        DropPendingCreationsFrom(pendingBefore);
        if (isNew)
            reg.DiscardNewRecord(record);
        else
            reg.CancelUpdate(record);
        return FALSE;
    }
    NotePendingAttributes(*record, links, answer, isNew);
    const int r = record->m_nRecordNumber;
    MeetRecord(reg, r, KeyTexts(0), !isNew);
    // What the record kept out was not stored, whatever its letters.
    for (const int fieldId : keptOut)
        m_session.m_valueNotes.SetFate(m_nRecordNumber, 0, CImportValueNotes::kKeptOut,
                                       GetImportFieldName(reg, fieldId, 0, FALSE));
    if (isNew) {
        reg.CommitNewRecord(record);
        CountAdded(reg.GetTypeIndex(), r);
        ++m_tally.m_nAdded;
    } else if (changed) {
        reg.CommitUpdate(record);
        CountUpdated(reg.GetTypeIndex(), r);
        ++m_tally.m_nUpdated;
    } else {
        reg.CancelUpdate(record);
        // A link the link pass sets may still change it.
        if (m_pendingCreations.size() > pendingBefore)
            m_awaitingLinkPass[{reg.GetTypeIndex(), r}].push_back(m_nRecordNumber);
        else
            LeftUnchanged(m_nRecordNumber);
    }
    // What the line gave a record the run made is the file's from now on.
    for (INT_PTR i = 0; i < m_values.GetCount(); ++i)
        if (m_values.GetLink(i) == 0 &&
            std::find(keptOut.begin(), keptOut.end(), m_values.GetValue(i)->m_nFieldId) == keptOut.end())
            NoteGiven(reg, r, *m_values.GetValue(i));
    return TRUE;
}

BOOL CImportPass::CheckRequiredForImport(int linkId, const CIdArray& provided)
{
    CRegister* target = linkId == 0 ? m_pCurrentRegister : GetLinkTargetRegister(*m_pCurrentRegister, linkId);
    if (!target) return TRUE;
    const DWORD qualifier = linkId == 0 ? 0 : GetLinkQualifier(*m_pCurrentRegister->GetSchema(), linkId);
    // Asked for every link of every record: one scratch record per register and qualifier is enough.
    const auto key = std::make_pair(target->GetTypeIndex(), qualifier);
    auto known = m_filledOnCreation.find(key);
    if (known == m_filledOnCreation.end())
        known = m_filledOnCreation.emplace(key, FieldsFilledOnCreation(*target, qualifier)).first;
    const CIdArray& filled = known->second;
    const CIdArray& required = target->GetSchema()->m_requiredFields;
    CIdArray missing;
    CIdArray notGiven;
    for (INT_PTR i = 0; i < required.GetSize(); ++i) {
        const int fieldId = int(required[i]);
        if (filled.Find(fieldId) >= 0 || provided.Find(fieldId) >= 0) continue;
        const CFieldType* value = m_values.Find(fieldId, linkId);
        if (!value)
            missing.Add(DWORD(fieldId));
        else if (IsEmptyImportValue(value))
            notGiven.Add(DWORD(fieldId));
    }
    const CIdArray& reported = missing.GetSize() > 0 ? missing : notGiven;
    if (reported.GetSize() == 0) return TRUE;
    const BOOL several = reported.GetSize() > 1;
    CString forLink;
    if (linkId != 0)
        forLink.Format(LoadedString(IDS_IMPORT_FOR_LINK),
                       LPCTSTR(m_pCurrentRegister->GetFieldColumnLabel(linkId)));
    CString text;
    if (missing.GetSize() > 0)
        text.Format(LoadedString(IDS_IMPORT_FIELDS_MISSING), LPCTSTR(target->FormatFieldList(reported)),
                    several ? "are" : "is", LPCTSTR(forLink));
    else
        text.Format(LoadedString(IDS_IMPORT_FIELDS_NOT_GIVEN), LPCTSTR(target->FormatFieldList(reported)),
                    several ? "are" : "is", LPCTSTR(forLink),
                    LPCTSTR(LoadedString(several ? IDS_IMPORT_THESE_FIELDS : IDS_IMPORT_THIS_FIELD)));
    GetImportQuestions().Warn(text);
    return FALSE;
}
