// Sample records from a record type's table of value texts. It lives with the indexes because finding
// the clashing record and the named contacts and animals searches the "d-uniq" index.

#include "store/indexes/SampleRecords.h"

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "text/NumberText.h"
#include "text/Replace.h"
#include "text/Split.h"
#include "text/TermTable.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"
#include "values/TimeOfDay.h"

#include <memory>

namespace {

constexpr const char* kSampleUniquenessIndex = "d-uniq";
// Type indexes of the registers that link fields of sample rows fill.
constexpr int kContactTypeIndex = 0;
constexpr int kAnimalTypeIndex = 1;
// Fields a sample row treats apart: the full contact name split into its three parts, and the postal
// address whose commas break lines.
constexpr int kFullContactNameField = 332;
constexpr int kContactTitleField = 94;
constexpr int kContactForenamesField = 95;
constexpr int kContactSurnameField = 96;
constexpr int kPostalAddressField = 102;
constexpr int kAnimalNameField = 15;
// A flag left unset reads 2 from its text.
constexpr int kUnsetTriState = 2;
// Terms are the user's to edit, and one whose text holds a placeholder (its own, say) would never run
// out of tildes: the substitution stops after this many passes.
constexpr int kMaxTermPasses = 10;
constexpr const char* kSampleDateFormat = "dd/mm/yyyy";
// Stands for an escaped comma while the address is split at the others.
constexpr char kKeptComma = '\x01';

CString SubstituteSampleTerms(LPCTSTR text, const CNamedStringMap& terms)
{
    CString result = text;
    for (int pass = 0; pass < kMaxTermPasses && result.Find('~') >= 0; ++pass) {
        CString next;
        SubstituteTerms(result, next, &terms);
        result = next;
    }
    return result;
}

// "\," stays a comma; every other comma ends a line, and the lines are trimmed.
CString SampleAddressText(const CString& text)
{
    const CString kept = ReplaceTextWithChar(text, "\\,", kKeptComma);
    CStringArray lines;
    SplitStringAt(ReplaceAll(kept, ",", "\n"), lines, '\n', SplitKeepEmpty);
    TrimAllStrings(lines);
    CString joined;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        if (i > 0) joined += "\r\n";
        joined += lines[i];
    }
    return ReplaceCharWithText(joined, kKeptComma, ",");
}

// The first position of the uniqueness index whose record meets the conditions, as a record number.
int FindInUniquenessIndex(CRegister& reg, const CIndexConditionList& criteria)
{
    auto* index = static_cast<CRecordIndex*>(reg.FindIndex(kSampleUniquenessIndex));
    if (!index) return CRegister::kNoRecord;
    const int position = index->Search(criteria, 0, CRegister::kNoRecord, 0, CFieldType::kCurrentValues);
    return position < 0 ? CRegister::kNoRecord : index->GetAt(position);
}

// A new record with the texts set by `fill`, committed; its number, or none when it cannot be made.
template <class F> int AddNamedRecord(CRegister& reg, F fill)
{
    CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
    if (!record) return CRegister::kNoRecord;
    fill(*record);
    const int r = record->m_nRecordNumber;
    reg.CommitNewRecord(record);
    return r;
}

// A text field is set only from a text that is not empty: a value holding an empty text is not kept
// when the record is packed, and until then it would not meet the "no value" condition by which an
// empty name part is found.
void SetSampleText(CRecord& record, int fieldId, const CString& text)
{
    if (!text.IsEmpty()) record.SetFieldText(fieldId, text);
}

void SetLinkFromText(CRegister& reg, CRecord& record, int fieldId, const CString& text)
{
    const CRecordSchema& schema = *reg.GetSchema();
    const int linkId = schema.m_linkIdByField[fieldId];
    const int target = linkId >= 0 ? schema.m_targetByLinkId[linkId] : -1;
    CRegister* linked = target >= 0 ? reg.GetSiblingRegister(target) : nullptr;
    if (!linked) return;
    if (target == kContactTypeIndex)
        record.SetFieldLink(fieldId, FindOrAddContactByName(*linked, text));
    else if (target == kAnimalTypeIndex)
        record.SetFieldLink(fieldId, FindOrAddAnimalByName(*linked, text));
}

SampleLookupCompleter g_sampleLookupCompleter = nullptr;

void SetFieldFromText(CRegister& reg, CRecord& record, int fieldId, const CString& text)
{
    const CRecordSchema& schema = *reg.GetSchema();
    if (schema.m_linkFields.Find(fieldId) >= 0) {
        SetLinkFromText(reg, record, fieldId, text);
    } else if (fieldId == kFullContactNameField) {
        CString title, forenames, surname;
        SplitCaretText(text, &title, &forenames, &surname);
        SetSampleText(record, kContactTitleField, title);
        SetSampleText(record, kContactForenamesField, forenames);
        SetSampleText(record, kContactSurnameField, surname);
    } else if (fieldId == kPostalAddressField) {
        SetSampleText(record, fieldId, SampleAddressText(text));
    } else if (schema.m_textFields.Find(fieldId) >= 0) {
        SetSampleText(record, fieldId, text);
        if (g_sampleLookupCompleter && !text.IsEmpty()) g_sampleLookupCompleter(record, fieldId, text);
    } else if (schema.m_flagFields.Find(fieldId) >= 0) {
        int value;
        if (ParseTriState(text, value)) record.SetFieldFlagOrClear(fieldId, value, kUnsetTriState);
    } else if (schema.m_dateFields.Find(fieldId) >= 0) {
        CPartialDate date;
        if (date.Parse(text, kSampleDateFormat, FALSE)) record.SetFieldDate(fieldId, date);
    } else if (schema.m_currencyFields.Find(fieldId) >= 0) {
        CCurrencyAmount amount;
        if (amount.Parse(text, "X.Y", "-X.Y", CCurrencySettings())) record.SetFieldCurrency(fieldId, amount);
    } else if (schema.m_timeFields.Find(fieldId) >= 0) {
        int minutes = NO_TIME;
        if (ParseTime(text, minutes, TRUE)) record.SetFieldTime(fieldId, minutes);
    }
}

} // namespace

SampleLookupCompleter SetSampleLookupCompleter(SampleLookupCompleter completer)
{
    const SampleLookupCompleter previous = g_sampleLookupCompleter;
    g_sampleLookupCompleter = completer;
    return previous;
}

namespace {

void FillFromRow(CRegister& reg, CRecord& record, const CNamedStringMap& terms, const int* fieldIds,
                 int fieldCount, const LPCTSTR* row)
{
    for (int i = 0; i < fieldCount; ++i)
        if (fieldIds[i] != 0)
            SetFieldFromText(reg, record, fieldIds[i], SubstituteSampleTerms(row[i], terms));
}

} // namespace

void SplitCaretText(LPCTSTR text, CString* first, CString* second, CString* third)
{
    const CString whole = text ? text : "";
    const int caret1 = whole.Find('^');
    const int caret2 = caret1 < 0 ? -1 : whole.Find('^', caret1 + 1);
    if (first) *first = caret1 < 0 ? whole : whole.Left(caret1);
    if (second)
        *second = caret1 < 0 ? CString()
                             : whole.Mid(caret1 + 1, (caret2 < 0 ? whole.GetLength() : caret2) - caret1 - 1);
    if (third) *third = caret2 < 0 ? CString() : whole.Mid(caret2 + 1);
}

int FindOrAddContactByName(CRegister& contacts, LPCTSTR text)
{
    CString title, forenames, surname;
    SplitCaretText(text, &title, &forenames, &surname);
    if (surname.IsEmpty()) return CRegister::kNoRecord;
    CIndexConditionList criteria(FALSE);
    if (contacts.GetPrototype()->BuildContactNameCriteria(criteria.m_conditions, title, forenames, surname)) {
        const int found = FindInUniquenessIndex(contacts, criteria);
        if (found != CRegister::kNoRecord) return found;
    }
    return AddNamedRecord(contacts, [&](CRecord& contact) {
        SetSampleText(contact, kContactTitleField, title);
        SetSampleText(contact, kContactForenamesField, forenames);
        SetSampleText(contact, kContactSurnameField, surname);
    });
}

int FindOrAddAnimalByName(CRegister& animals, LPCTSTR name)
{
    if (!name || !*name) return CRegister::kNoRecord;
    CIndexConditionList criteria(FALSE);
    auto condition = std::make_unique<CTextFieldCondition>();
    condition->m_nFieldId = kAnimalNameField;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    condition->m_strPattern = name;
    criteria.m_conditions.Add(condition.release());
    const int found = FindInUniquenessIndex(animals, criteria);
    if (found != CRegister::kNoRecord) return found;
    return AddNamedRecord(animals, [&](CRecord& animal) { animal.SetFieldText(kAnimalNameField, name); });
}

void AddSampleRecords(CRegister& reg, const CNamedStringMap& terms, const int* fieldIds, int fieldCount,
                      const LPCTSTR* texts, int rowCount)
{
    for (int row = 0; row < rowCount; ++row) {
        const LPCTSTR* rowTexts = texts + size_t(row) * size_t(fieldCount);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        if (!record) return;
        FillFromRow(reg, *record, terms, fieldIds, fieldCount, rowTexts);
        CString message;
        int clash = CRegister::kNoRecord;
        record->CheckUniqueFields(message, &clash);
        if (clash == CRegister::kNoRecord) {
            record->StampCreated();
            reg.CommitNewRecord(record);
            continue;
        }
        reg.DiscardNewRecord(record);
        CRecord* existing = reg.BeginUpdate(clash);
        if (!existing) return;
        FillFromRow(reg, *existing, terms, fieldIds, fieldCount, rowTexts);
        existing->StampUpdated();
        reg.CommitUpdate(existing);
    }
}
