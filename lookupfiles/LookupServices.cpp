// What the animal pages, the importers and the record field setter ask of a lookup database: finding a
// record by a key text and copying its values field by field (the lookup record types use the animal
// record type's field ids), adding and updating records, and the field table's rows for entry pages.

#include "lookupfiles/LookupDatabase.h"

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"

#include <cstdlib>
#include <memory>

namespace {

// Must stay the same as the prefix CreateLookupIndexes names its field indexes with; otherwise
// FindRecordByKey finds no index and reports every key as missing.
constexpr const char* kKeyIndexPrefix = "d-";

} // namespace

CString GetLookupFieldText(CRecord& record, int fieldId)
{
    const CFieldType* value = record.GetTypedFieldValue(fieldId, CFieldType::kCurrentValues);
    CString text;
    // A value object can be there and still be marked empty, so both are tested.
    if (value && !value->m_bEmpty) value->GetText(text, *record.m_pSchema);
    return text;
}

void SetLookupFieldText(CRecord& record, int fieldId, const CString& text)
{
    const CRecordSchema& schema = *record.m_pSchema;
    const bool isText = schema.m_textFields.Find(fieldId) >= 0;
    const bool number = schema.m_wholeNumberFields.Find(fieldId) >= 0;
    if (!isText && !number && schema.m_flagFields.Find(fieldId) < 0) return;
    // An empty text leaves no value, which is what "no value" conditions and unique keys look for.
    if (text.IsEmpty())
        record.ClearField(fieldId);
    else if (isText)
        record.SetFieldText(fieldId, text);
    else if (number)
        record.SetFieldNumber(fieldId, std::atoi(text));
    else
        record.SetFieldFlag(fieldId, std::atoi(text) != 0);
}

BOOL CLookupDatabase::IsTextField(int fieldId) const
{
    return m_register.GetSchema()->m_textFields.Find(fieldId) >= 0;
}

// A field that is neither a whole number nor a flag, text fields included, is left alone.
void CLookupDatabase::SetFieldFromNumber(CRecord& record, int fieldId, int number) const
{
    const CRecordSchema& schema = *m_register.GetSchema();
    if (schema.m_wholeNumberFields.Find(fieldId) >= 0)
        record.SetFieldNumber(fieldId, number);
    else if (schema.m_flagFields.Find(fieldId) >= 0)
        record.SetFieldFlag(fieldId, number != 0);
}

// Searches the key field's own "d-" index for the whole text, ignoring case. A field without such
// an index gives kNoRecord, just as an unknown key does.
int CLookupDatabase::FindRecordByKey(int keyField, const CString& keyText)
{
    auto* index = static_cast<CRecordIndex*>(
        m_register.FindIndex(CString(kKeyIndexPrefix) + GetFieldNameById(keyField)));
    if (!index) return kNoRecord;
    CIndexConditionList criteria(FALSE);
    auto condition = std::make_unique<CTextFieldCondition>();
    condition->m_nFieldId = keyField;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_strPattern = keyText;
    condition->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    // The list takes over the condition here, so the smart pointer must let go of it.
    criteria.m_conditions.Add(condition.release());
    const int position = index->Search(criteria, 0, kNoRecord, 0, CFieldType::kCurrentValues);
    // Search gives a position in the index's order, which GetAt turns into the register's record
    // number.
    return position < 0 ? kNoRecord : index->GetAt(position);
}

int CLookupDatabase::FetchByKey(int keyField, const CString& keyText, int count, LookupFieldRequest* requests)
{
    // FindByKey rewrites its key, so it works on a copy and the caller's text stays as it was.
    CString key = keyText;
    return FindByKey(keyField, key, count, requests);
}

// Returns 1 when a record was found and 0 otherwise; on 0 neither the key nor the requests'
// targets are changed.
int CLookupDatabase::FindByKey(int keyField, CString& keyText, int count, LookupFieldRequest* requests)
{
    if (keyText.IsEmpty()) return 0;
    const int r = FindRecordByKey(keyField, keyText);
    CRecord* record = r == kNoRecord ? nullptr : m_register.GetRecord(r);
    if (!record) return 0;
    // The search ignores case, so the key is replaced by the record's own spelling: "angus" may
    // come back as "Angus".
    keyText = GetLookupFieldText(*record, keyField);
    for (int n = 0; n < count; ++n) {
        LookupFieldRequest& request = requests[n];
        if (!IsTextField(request.m_nFieldId)) {
            if (request.m_pNumber)
                *request.m_pNumber = record->GetFieldInt(request.m_nFieldId, 0, CFieldType::kCurrentValues);
        } else if (request.m_pText) {
            *request.m_pText = GetLookupFieldText(*record, request.m_nFieldId);
        }
    }
    return 1;
}

// Each result sets one of the two pointers and leaves the other null. FindByKey writes only
// through the pointer that fits the field's kind, so a result of the wrong kind is skipped and its
// variable keeps its value.
int CLookupDatabase::FindByKeyV(int keyField, CString& keyText,
                                std::initializer_list<LookupFieldResult> results)
{
    std::unique_ptr<LookupFieldRequest[]> requests(new LookupFieldRequest[results.size()]);
    int n = 0;
    for (const LookupFieldResult& result : results) {
        requests[size_t(n)].m_nFieldId = result.m_nFieldId;
        requests[size_t(n)].m_pText = result.m_pText;
        requests[size_t(n)].m_pNumber = result.m_pNumber;
        ++n;
    }
    return FindByKey(keyField, keyText, n, requests.get());
}

// Calling this again also drops any pointers the caller had aimed at its own variables, so
// redirect them afterwards.
void CLookupDatabase::InitFieldRequest(LookupFieldRequest& request, int fieldId, const LookupFieldInfo* row)
{
    request.m_nFieldId = fieldId;
    request.m_strOwnText.Empty();
    request.m_strSpareText.Empty();
    request.m_pText = &request.m_strOwnText;
    request.m_nOwnNumber = 0;
    request.m_pNumber = &request.m_nOwnNumber;
    request.m_pRow = row;
}

// The array needs room for every table row that is not excluded. The requests are packed without
// gaps in table order, and the return value says how many were set up.
int CLookupDatabase::BuildFieldRequests(LookupFieldRequest* requests, const CIdArray& excluded) const
{
    int count = 0;
    for (const LookupFieldInfo* row = m_pFieldTable; row && row->m_nFieldId != 0; ++row)
        if (excluded.Find(row->m_nFieldId) < 0) InitFieldRequest(requests[count++], row->m_nFieldId, row);
    return count;
}

// Values of every kind travel as texts here, numbers as their digits; the requests' number members
// are not touched. ApplyRequests is the reverse.
void CLookupDatabase::FetchRequestsFromRecord(int count, LookupFieldRequest* requests, CRecord& record)
{
    for (int n = 0; n < count; ++n)
        if (requests[n].m_pText) *requests[n].m_pText = GetLookupFieldText(record, requests[n].m_nFieldId);
}

// A request with an empty text clears its field, while one without a text pointer leaves the field
// as it is.
void CLookupDatabase::ApplyRequests(int count, const LookupFieldRequest* requests, CRecord& record)
{
    for (int n = 0; n < count; ++n)
        if (requests[n].m_pText) SetLookupFieldText(record, requests[n].m_nFieldId, *requests[n].m_pText);
}

// Unlike ApplyRequests, this takes fields that are not text from m_pNumber. A request fresh from
// InitFieldRequest points at its own 0, so the number must be filled in or the pointer set to null
// if the field is to keep its value.
int CLookupDatabase::UpdateByKey(int keyField, const CString& keyText, int count,
                                 const LookupFieldRequest* requests)
{
    const int r = FindRecordByKey(keyField, keyText);
    if (r == kNoRecord) return 0;
    BeginUpdate(0);
    CRecord* copy = m_register.BeginUpdate(r);
    if (copy) {
        for (int n = 0; n < count; ++n) {
            const LookupFieldRequest& request = requests[n];
            if (IsTextField(request.m_nFieldId)) {
                if (request.m_pText) copy->SetFieldText(request.m_nFieldId, *request.m_pText);
            } else if (request.m_pNumber) {
                SetFieldFromNumber(*copy, request.m_nFieldId, *request.m_pNumber);
            }
        }
        m_register.CommitUpdate(copy);
    }
    // Reached even when no copy could be had, because the BeginUpdate above must be matched; the
    // argument then reports that nothing changed.
    EndUpdate(copy != nullptr);
    return copy ? 1 : 0;
}

int CLookupDatabase::AddRecord(int count, const LookupFieldRequest* requests)
{
    BeginUpdate(0);
    CString reason; // the caller shows its own message
    CRecord* record = m_register.CreateRecord(nullptr, nullptr, 0, &reason);
    if (record) {
        // The values go in before the commit, so the register takes in a filled record and not a
        // blank one.
        ApplyRequests(count, requests, *record);
        m_register.CommitNewRecord(record);
    }
    EndUpdate(record != nullptr);
    return record ? 1 : 0;
}

// Empty texts are skipped before the slot is looked up, so they never cause a failure. A text for
// a field without a value list ends the call with 0, and values added before it stay.
int CLookupDatabase::AddStoredValues(int count, const LookupFieldRequest* requests)
{
    for (int n = 0; n < count; ++n) {
        const CString& text = requests[n].m_pText ? *requests[n].m_pText : CString();
        if (text.IsEmpty()) continue;
        const int slot = ValueListSlot(requests[n].m_nFieldId);
        if (slot < 0) return 0;
        m_storedValues[size_t(slot)].Add(text);
        // The values are kept in the file's header, so the document must be written for them to last.
        SetModifiedFlag(TRUE);
    }
    return 1;
}

// The list is built at the first call and kept, so the field table must be in place by then. A
// separate flag marks it as built, since a table may have no identifying fields.
const CIdArray& CLookupDatabase::GetIdentifyingFields()
{
    if (!m_bIdentifyingFieldsBuilt) {
        for (const LookupFieldInfo* row = m_pFieldTable; row && row->m_nFieldId != 0; ++row)
            if (row->m_nFlags & kLookupIdentifying) m_identifyingFields.Add(DWORD(row->m_nFieldId));
        m_bIdentifyingFieldsBuilt = TRUE;
    }
    return m_identifyingFields;
}

// Scans the table instead of using the kept list, which lets it be const.
BOOL CLookupDatabase::HasIdentifyingFields() const
{
    for (const LookupFieldInfo* row = m_pFieldTable; row && row->m_nFieldId != 0; ++row)
        if (row->m_nFlags & kLookupIdentifying) return TRUE;
    return FALSE;
}

// One shared flag is enough. With a mask of 24 (both pages), a row with flags 9 is taken because 9
// & 24 is 8, and a row with flags 3 is not. Fields already in pageFields keep their place and are
// not added twice.
void CLookupDatabase::AddPageFields(DWORD mask, CIdArray& pageFields) const
{
    for (const LookupFieldInfo* row = m_pFieldTable; row && row->m_nFieldId != 0; ++row)
        if ((row->m_nFlags & mask) && pageFields.Find(row->m_nFieldId) < 0)
            pageFields.Add(DWORD(row->m_nFieldId));
}
