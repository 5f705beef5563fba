/*
 * Reads another database through a second document and hands its records to an import session,
 * register by register. Open fixes the list of passes and loads the source, BeginPass picks one
 * register and its fields, and ReadRecord then hands over one record per call until it returns
 * FALSE. Plain values go over as copies, while a link goes over as the identifying values of the
 * record it names, since record numbers of the source mean nothing in the target. The options
 * decide which registers take part and whether only tagged records do, and they travel as one
 * packed text.
 */
#include "interchange/import/DatabaseImport.h"

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportLinkTargets.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "persist/CommaText.h"
#include "persist/FileErrorMessage.h"
#include "persist/FileFormatException.h"
#include "store/document/DatabaseDocument.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldType.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "text/NumberText.h"

namespace {

// The bits of RecordTypes in import order, with their registers.
constexpr struct
{
    DWORD m_nBit;
    int m_nRegister;
} kPassOrder[] = {
    {kImportContacts, 0},     {kImportAnimals, 1},    {kImportMatings, 2},
    {kImportTrialMatings, 4}, {kImportAccounts, 7},   {kImportAppointments, 6},
    {kImportVaccinations, 3}, {kImportVetRecords, 5}, {kImportShows, 8},
};

// Every this many records read, the source unloads the clusters above its cache limit.
constexpr int kReleaseEvery = 100;

// The maker lives inside the function, so it is constructed on first use and can be installed even
// during static initialization. Until one is installed it is empty, and Open then ends with the
// file error text.
ImportSourceDatabaseMaker& SourceMaker()
{
    static ImportSourceDatabaseMaker maker;
    return maker;
}

BOOL IsLinkField(const CRegister& reg, int fieldId)
{
    return GetLinkTargetRegister(reg, fieldId) != nullptr;
}

// The record's value of the field, or null when it has none or an empty one.
const CFieldType* PresentValue(CRecord& record, int fieldId)
{
    const CFieldType* value = record.PeekFieldValue(fieldId, CFieldType::kCurrentValues);
    return value && !value->m_bEmpty ? value : nullptr;
}

// Clone returns the base CConfigObject pointer, hence the cast. The session gets a copy because
// the original belongs to a source record that may be unloaded while the import goes on.
CFieldType* CopyOf(const CFieldType& value)
{
    return static_cast<CFieldType*>(value.Clone());
}

} // namespace

void CImportDatabaseOptions::Reset()
{
    CImportOptions::Reset();
    m_nRecordTypes = kImportAnimals;
    m_bTaggedOnly = 0;
}

CString CImportDatabaseOptions::ToText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(WriteText());
    CString types;
    types.Format("%u", unsigned(m_nRecordTypes));
    list.Add(types);
    list.Add(TriStateCode(m_bTaggedOnly));
    return EncodeStringList(list);
}

// Each item is checked before anything is assigned, so a text refused halfway leaves the defaults
// set by Reset and never a mixture of old and new options.
void CImportDatabaseOptions::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list)) return;
    const BOOL versionA = list.GetSize() == 3 && list[0] == "a";
    const BOOL versionB = list.GetSize() == 4 && list[0] == "b";
    if (!versionA && !versionB) return;
    // Decimal digits only, and the whole of them: "2x" is no number.
    const CString& digits = list[2];
    // Ten digits are enough for the largest DWORD, 4294967295, and keep the sum below far from
    // overflowing 64 bits.
    if (digits.IsEmpty() || digits.GetLength() > 10) return;
    unsigned long long types = 0;
    for (int n = 0; n < digits.GetLength(); ++n) {
        if (digits[n] < '0' || digits[n] > '9') return;
        types = types * 10 + unsigned(digits[n] - '0');
    }
    // Ten digits can still exceed a DWORD: "9999999999" passes the length check and is refused
    // here, where the cast below would have cut it to another set of bits.
    if (types > 0xFFFFFFFFull) return;
    int taggedOnly = 0;
    // The older three-item list has no such item, so its flag stays 0.
    if (versionB && !ParseTriState(list[3], taggedOnly)) return;
    ReadText(list[1]);
    m_nRecordTypes = DWORD(types);
    m_bTaggedOnly = taggedOnly;
}

// The table decides the order, not the value of the bits: 11 (1 + 2 + 8) gives registers 0, 1, 3.
// Bits without a table entry are ignored, and 0 gives no passes at all.
std::vector<int> GetDatabaseImportPasses(DWORD recordTypes)
{
    std::vector<int> passes;
    for (const auto& pass : kPassOrder)
        if (recordTypes & pass.m_nBit) passes.push_back(pass.m_nRegister);
    return passes;
}

ImportSourceDatabaseMaker SetImportSourceDatabaseMaker(ImportSourceDatabaseMaker maker)
{
    // A moved-from std::function holds an unspecified value, so the new maker is assigned straight
    // after.
    ImportSourceDatabaseMaker previous = std::move(SourceMaker());
    SourceMaker() = std::move(maker);
    return previous;
}

CDatabaseImportSource::CDatabaseImportSource(CRegistersDocument& target) : m_target(target) {}

CDatabaseImportSource::~CDatabaseImportSource()
{
    Close();
}

// A field that is in both lists is added once, at its unique key position. Computed fields are
// left out as well as links.
void CDatabaseImportSource::GetIdentifyingFields(const CRegister& reg, CIdArray& ids)
{
    const CRecordSchema& schema = *reg.GetSchema();
    ids.RemoveAll();
    for (const CIdArray* list : {&schema.m_uniqueKeyFields, &schema.m_requiredFields})
        for (INT_PTR n = 0; n < list->GetSize(); ++n) {
            const int id = int((*list)[n]);
            if (ids.Find(id) < 0 && !IsLinkField(reg, id) && (schema.m_fieldFlags[id] & kFieldComputed) == 0)
                ids.Add(DWORD(id));
        }
}

CString CDatabaseImportSource::Open(const CImportDatabaseOptions& options, LPCTSTR fileName)
{
    Close();
    m_passes = GetDatabaseImportPasses(options.m_nRecordTypes);
    m_bTaggedOnly = options.m_bTaggedOnly == 1;
    m_nRecordsRead = 0;
    m_strFileName = fileName ? fileName : "";
    if (SourceMaker()) {
        // A database document makes itself the holder of the links that link fields read; the open
        // database stays that holder.
        CLinkedRecords* links = GetLinkedRecords();
        m_pSource = SourceMaker()();
        SetLinkedRecords(links);
    }
    // The import tells why the source did not open in its one message, so the open keeps the reason.
    CString failure;
    if (m_pSource) {
        m_pSource->SetSecondary(TRUE);
        m_pSource->SetKeepsOpenFailure(TRUE);
        // The register counts must agree because a pass uses one register number for both the
        // source and the target.
        if (m_pSource->OnOpenDocument(fileName) &&
            m_pSource->GetRegisterCount() == m_target.GetRegisterCount())
            return CString();
        // Fetched before Close, which destroys the document that holds the reason.
        failure = m_pSource->GetOpenFailure();
    }
    Close();
    return failure.IsEmpty() ? GetFileErrorMessage(FileErrorOpenRead, fileName, 0) : failure;
}

// Can be called repeatedly, with or without an open source; Open and the destructor both rely on
// that. The link holder is saved and put back around the teardown, as in Open.
void CDatabaseImportSource::Close()
{
    if (m_pSource) {
        CLinkedRecords* links = GetLinkedRecords();
        m_pSource->DeleteContents();
        m_pSource.reset();
        SetLinkedRecords(links);
    }
    // The keys are addresses of the closed source's registers; a later source might have a
    // different register at the same address.
    m_identifyingFields.clear();
    m_nPassRegister = -1;
}

BOOL CDatabaseImportSource::BeginPass(int pass)
{
    if (pass < 0 || size_t(pass) >= m_passes.size() || !m_pSource) return FALSE;
    m_nPassRegister = m_passes[size_t(pass)];
    m_nNextRecord = 0;
    m_passFields.RemoveAll();
    CRegister* source = m_pSource->GetRegister(m_nPassRegister);
    if (!source) return FALSE;
    CIdArray importable;
    GetImportableFields(importable, *source);
    const CRecordSchema& schema = *source->GetSchema();
    // Computed fields are not handed over, so the pass carries stored values only.
    for (INT_PTR n = 0; n < importable.GetSize(); ++n)
        if ((schema.m_fieldFlags[importable[n]] & kFieldComputed) == 0) m_passFields.Add(importable[n]);
    return TRUE;
}

// Also -1 when the target lacks the register, in which case ReadRecord hands over nothing either.
int CDatabaseImportSource::CountRecords() const
{
    const CRegister* source =
        m_pSource && m_nPassRegister >= 0 ? m_pSource->GetRegister(m_nPassRegister) : nullptr;
    if (!source || !m_target.GetRegister(m_nPassRegister)) return -1;
    return int((m_bTaggedOnly ? source->m_tagged : source->m_allocated).GetCount());
}

BOOL CDatabaseImportSource::ReadRecord(CImportSession& session, BOOL& error)
{
    error = FALSE;
    if (!m_pSource || m_nPassRegister < 0) return FALSE;
    CRegister& source = *m_pSource->GetRegister(m_nPassRegister);
    CRegister* target = m_target.GetRegister(m_nPassRegister);
    const CRecordSet& members = m_bTaggedOnly ? source.m_tagged : source.m_allocated;
    const int r = members.NextMember(m_nNextRecord);
    if (r == CRecordSet::kNoRecord || !target) return FALSE;
    // Moved on before the record is handed over: after record 7 the search resumes at 8, even if
    // reading 7 throws.
    m_nNextRecord = r + 1;
    try {
        // Done before HandRecord takes hold of the record. The count runs on across passes and
        // restarts only in Open.
        if (++m_nRecordsRead % kReleaseEvery == 0) m_pSource->ReleaseLoadedClusters(FALSE);
        HandRecord(session, source, *target, r);
    } catch (CFileFormatException& e) {
        GetImportQuestions().Warn(e.GetMessageText(m_strFileName));
        error = TRUE;
        return FALSE;
    }
    return TRUE;
}

void CDatabaseImportSource::HandRecord(CImportSession& session, CRegister& source, CRegister& target, int r)
{
    // Held, so that reading the linked records' fields cannot push it out of the cache.
    const CRecordPtr holder(&source, r);
    CRecord* record = holder.Get();
    for (INT_PTR n = 0; record && n < m_passFields.GetSize(); ++n) {
        const int fieldId = int(m_passFields[n]);
        const CFieldType* value = PresentValue(*record, fieldId);
        if (!value) continue;
        CRegister* linked = GetLinkTargetRegister(source, fieldId);
        if (!linked) {
            // Link id 0 marks a value of the record itself; values that describe a linked record
            // carry the id of the link field instead.
            session.AddFieldValue(&target, CopyOf(*value), 0);
            continue;
        }
        const int linkedRecord = GetLinkedRecord(*record, fieldId);
        if (!HandLinkedRecord(session, *linked, linkedRecord, target, fieldId)) {
            // A link to a record the source lacks, or to one that nothing identifies, is left empty:
            // the summary tells of it by the record number it held.
            CString number;
            number.Format("#%d", linkedRecord);
            session.NoteUnreadValue(target, fieldId, 0, number);
        }
    }
}

BOOL CDatabaseImportSource::HandLinkedRecord(CImportSession& session, CRegister& linked, int linkedRecord,
                                             CRegister& target, int linkId)
{
    // Checked first, so that no reader is set up for a number the source does not hold.
    if (!linked.m_allocated.Contains(linkedRecord)) return FALSE;
    // Only the fields that identify the linked record are read, from its stored entry when it is not
    // loaded: many records name the same parents and breeders.
    CRecordFieldReader other(linked, linkedRecord);
    if (!other.HasRecord()) return FALSE;
    BOOL handed = FALSE;
    const CIdArray& identifying = IdentifyingFieldsOf(linked);
    for (INT_PTR k = 0; k < identifying.GetSize(); ++k) {
        const CFieldType* part = other.PeekFieldValue(int(identifying[k]), CFieldType::kCurrentValues);
        // One identifying value is enough for the link to count as handed; empty ones are passed
        // over.
        if (!part || part->m_bEmpty) continue;
        session.AddFieldValue(&target, CopyOf(*part), linkId);
        handed = TRUE;
    }
    return handed;
}

// The returned reference stays valid while other registers are added, since std::map does not move
// its elements; it ends with Close.
const CIdArray& CDatabaseImportSource::IdentifyingFieldsOf(const CRegister& reg)
{
    auto known = m_identifyingFields.find(&reg);
    if (known == m_identifyingFields.end()) {
        known = m_identifyingFields.emplace(&reg, CIdArray()).first;
        GetIdentifyingFields(reg, known->second);
    }
    return known->second;
}
