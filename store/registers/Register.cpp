/*
 * Sets up the register of one record type, empties it, and finds, hands out and swaps its record
 * objects. Attach binds the schema, from which the token stores, the key map and the prototype are
 * made, and ends in the clear, where the prototype is asked for the hook. Lookups by record number
 * share FindRecordCluster, which checks range and allocation before any cluster is touched. From
 * there a record is unpacked on demand, only peeked at, or has one field decoded from its packed
 * entry. PlaceRecord works on slots directly and leaves the allocation set to its callers.
 */
#include "store/registers/Register.h"

#include "persist/FileFormatException.h"
#include "persist/PreferenceValues.h"
#include "resources/resource.h"
#include "store/records/Record.h"
#include "store/schema/FieldTable.h"
#include "store/schema/FieldType.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/Cluster.h"
#include "store/registers/ExportLayoutListType.h"
#include "store/registers/ImportLayoutListType.h"
#include "store/registers/ReportLayoutListType.h"
#include "store/registers/FormListType.h"
#include "store/registers/RegisterFormList.h"
#include "store/registers/RegisterErrors.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "text/AnsiChars.h"
#include "text/ShellValues.h"
#include "text/TermTable.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRegister, CObject)

namespace {

// The key line of a five-line definition text.
constexpr int kKeyLine = 3;

} // namespace

CRegister::CRegister() : m_powerFindConditions(TRUE)
{
    m_nCacheLimit = CacheLimitFor(MaxCacheSize, MachineSpeedLevel());
    // Trimming down to half the limit leaves room for new records before the next trim is due.
    m_nCacheTarget = m_nCacheLimit / 2;
    // Each position gets a plain list first, so that a kind without a class of its own, such as
    // the decoding formats, is not left null.
    for (auto& pList : m_configLists)
        pList = std::make_unique<CConfigListType>(this);
    m_configLists[kExportLayouts] = std::make_unique<CExportLayoutListType>(this);
    m_configLists[kImportLayouts] = std::make_unique<CImportLayoutListType>(this);
    m_configLists[kReportLayouts] = std::make_unique<CReportLayoutListType>(this);
    for (int kind = 0; kind < kFormKindCount; ++kind) {
        // Relies on the enum keeping the kinds in the same order in both runs: kind 1 goes to
        // positions 2 + 1 = 3 (text templates) and 5 + 1 = 6 (text forms).
        m_configLists[kDocumentTemplates + kind] = MakeFormListType(this, kind, FALSE);
        m_configLists[kDocumentForms + kind] = MakeFormListType(this, kind, TRUE);
    }
}

// The members go in reverse order: the clusters with their record objects, the prototype, the hook.
CRegister::~CRegister() = default;

int CRegister::Attach(CRegisterTable& table, const CRecordSchema& schema)
{
    // Records name their fields as their register does (Field Names); the lookup is this library's.
    CRecord::SetFieldNamer([](const CRegister& reg, int fieldId) { return reg.GetFieldName(fieldId); });
    // Menus name a record by its name and send commands to it by its register's place in the table.
    CRecord::SetRecordIdentifier([](CRecord& record) {
        CRecord::CRecordIdentity identity;
        if (CRegister* reg = record.m_pRegister) {
            identity.registerIndex = reg->GetTypeIndex();
            if (record.m_nRecordNumber >= 0) identity.title = reg->GetRecordName(record.m_nRecordNumber);
        }
        return identity;
    });
    m_pSchema = &schema;
    m_pRecordClass = schema.m_pRecordClass;
    m_nBarPictures[0] = schema.m_nBarPictures[0];
    m_nBarPictures[1] = schema.m_nBarPictures[1];
    CreateTokenStores();
    m_strTypeName = schema.m_strTypeName;
    m_pTable = &table;
    m_nTypeIndex = table.Append(this);
    // Needs the schema and record class set above, and must come before the clear below, which
    // asks the prototype for the register's hook.
    m_pPrototype.reset(CreateRecordObject());
    m_strDisplayName = MakeTitleCase(schema.m_strPluralName);
    BuildFieldKeyMap();
    // The form lists are made when first read, or by the clear of the New or Open that follows: every
    // database attaches its registers before one or the other, which would make them again.
    HoldFormListRefresh();
    DeleteContents();
    EndFormListRefreshHold();
    return m_nTypeIndex;
}

void CRegister::CreateTokenStores()
{
    // Store n belongs to the field at position n of this list, which is how GetTokenStore finds
    // it, so list and stores are always made together.
    m_tokenFields = m_pSchema->m_tokenFields;
    m_tokenFields.BuildReverseLookup();
    m_tokenStores.clear();
    for (INT_PTR i = 0; i < m_tokenFields.GetSize(); ++i)
        m_tokenStores.push_back(std::make_unique<CWordDictionary>());
}

void CRegister::BuildFieldKeyMap()
{
    // Kept through clearing: the keys come from the schema, which never changes.
    m_fieldKeys.RemoveAll();
    for (POSITION pos = m_pSchema->m_definitions.GetStartPosition(); pos;) {
        CString name, definition;
        m_pSchema->m_definitions.GetNextAssoc(pos, name, definition);
        // Only stored fields with a positive id get a key; computed and link-count fields are
        // passed over.
        const int id = FindFieldIdByName(name);
        if (id <= 0 || m_pSchema->m_computedFields.Find(id) >= 0 ||
            m_pSchema->m_linkCountFields.Find(id) >= 0)
            continue;
        const CString line = m_pSchema->GetDefinitionLine(id, kKeyLine);
        if (line.IsEmpty()) continue;
        CString key;
        // Terms are replaced before the key is upper-cased, so the map holds the final wording.
        // FindFieldByKey upper-cases its argument the same way, which makes the lookup blind to
        // letter case.
        SubstituteTerms(line, key);
        MakeUpperAnsi(key);
        m_fieldKeys.SetAt(key, id);
    }
}

int CRegister::FindFieldByKey(LPCTSTR key) const
{
    CString upper(key);
    MakeUpperAnsi(upper);
    int id = 0;
    // 0 can stand for "no such key" because the map takes only ids above 0.
    return m_fieldKeys.Lookup(upper, id) ? id : 0;
}

CWordDictionary* CRegister::GetTokenStore(int fieldId)
{
    const int n = m_tokenFields.IndexOf(fieldId);
    return n >= 0 ? m_tokenStores[size_t(n)].get() : nullptr;
}

// The caller owns the result. It has no cluster slot until PlaceRecord gives it one.
CRecord* CRegister::CreateRecordObject() const
{
    CObject* pObject = m_pRecordClass ? m_pRecordClass->CreateObject() : nullptr;
    if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(CRecord))) {
        // A schema whose record class cannot be made is a fault of the program, not of a file.
        delete pObject;
        AfxThrowNotSupportedException();
    }
    CRecord* pRecord = static_cast<CRecord*>(pObject);
    pRecord->m_pRegister = const_cast<CRegister*>(this);
    pRecord->m_pSchema = m_pSchema;
    pRecord->SizeValueArrays();
    return pRecord;
}

void CRegister::CreateHook()
{
    m_pHook.reset();
    CRegisterHook* pHook = m_pPrototype ? m_pPrototype->CreateRegisterHook(this) : nullptr;
    // Falls back to the plain hook, so that an attached register has one to call without a null
    // check, as CommitUpdate does.
    m_pHook.reset(pHook ? pHook : new CRegisterHook(this));
}

void CRegister::DeleteContents()
{
    m_allocated.Clear(TRUE);
    m_tagged.Clear(TRUE);
    m_pending.Clear(TRUE);
    // Record objects go with their clusters; the list and the count go with them.
    m_pFront = nullptr;
    m_pBack = nullptr;
    m_nLoadedCount = 0;
    // Pins go with the clusters too. The new generation number below tells a holder such as
    // CRecordPtr not to release a pin in a cluster made later.
    m_clusters.clear();
    m_nHighestCluster = -1;
    ClearTransactionLists();
    m_bInTransaction = FALSE;
    m_bRebuildIndexes = FALSE;
    ++m_nGeneration;

    m_fieldTexts.RemoveAll();
    m_powerFindConditions.RemoveAll();
    m_favouriteSearches.DeleteAll();
    m_favouriteTagSearches.DeleteAll();
    m_mergeFieldTexts.RemoveAll();
    m_pFindCondition.reset();
    m_pLastFindReplace.reset();
    ClearFormList();
    for (auto& pStore : m_tokenStores)
        pStore->Clear();
    // Without a schema the register was not attached yet and has no prototype to ask.
    if (m_pSchema) CreateHook();
    for (auto& pList : m_configLists)
        pList->RemoveAll();
    if (m_nFormRefreshHolds > 0)
        m_bFormListsStale = TRUE;
    else
        RefreshFormLists();
    m_nChangeCaseField = 0;
    m_nChangeCaseCode = 1;
    m_indexes.clear();
}

BOOL CRegister::HasRecord(int r) const
{
    int slot;
    return FindRecordCluster(r, slot) != nullptr;
}

CTransactionHost* CRegister::GetTransactionHost() const
{
    return m_pTable ? m_pTable->GetTransactionHost() : nullptr;
}

CRegister* CRegister::GetSiblingRegister(int typeIndex) const
{
    return m_pTable ? m_pTable->GetAt(typeIndex) : nullptr;
}

// With 32 slots to a cluster, record 70 is slot 6 of cluster 2. The slot is set only once the
// number has passed the checks, so callers read it only when the result is not null.
CCluster* CRegister::FindRecordCluster(int r, int& slot) const
{
    if (r < 0 || r > CRecordSet::kMaxRecordNumber || !m_allocated.Contains(r)) return nullptr;
    slot = r % CCluster::kSlots;
    return GetCluster(r / CCluster::kSlots);
}

CRecord* CRegister::GetRecord(int r)
{
    int slot;
    CCluster* pCluster = FindRecordCluster(r, slot);
    if (!pCluster) return nullptr;
    // Unpacking adds to the cache, and a later trim may drop the object again; a caller that needs
    // it longer pins it.
    if (!pCluster->IsLoaded(slot)) pCluster->UnpackEntry(slot, TRUE);
    return pCluster->GetSlotRecord(slot);
}

CRecord* CRegister::PeekRecord(int r) const
{
    int slot;
    const CCluster* pCluster = FindRecordCluster(r, slot);
    // A record that is still packed gives null here as well, so null does not mean that the number
    // is free.
    return pCluster && pCluster->IsLoaded(slot) ? pCluster->GetSlotRecord(slot) : nullptr;
}

CFieldType* CRegister::GetStoredFieldValue(int r, int fieldId) const
{
    int slot;
    const CCluster* pCluster = FindRecordCluster(r, slot);
    if (!pCluster) return nullptr;
    DWORD start, length;
    if (!pCluster->FindValueBlock(slot, start, length))
        ThrowFileFormatError(IDS_FILE_INVALID_CLUSTER, kFieldUndecodable);
    // The prototype does the decoding, so no object for r is made and the cache stays as it was.
    return m_pPrototype->DecodeStoredField(const_cast<CRegister*>(this), pCluster->GetBuffer(), start, length,
                                           fieldId);
}

int CRegister::CountBackReferences(int r, const CIdArray& linkIds) const
{
    int slot;
    const CCluster* pCluster = FindRecordCluster(r, slot);
    return pCluster ? pCluster->CountBackReferences(slot, linkIds) : 0;
}

// The object returned is the one displaced, now the caller's to delete or keep; null means that
// nothing was displaced or that the call was refused.
CRecord* CRegister::PlaceRecord(int mode, int r, CRecord* pRecord)
{
    if (r < 0 || r > CRecordSet::kMaxRecordNumber) return nullptr;
    const int c = r / CCluster::kSlots;
    const int slot = r % CCluster::kSlots;
    if (mode == kAddRecord) {
        if (!pRecord) return nullptr;
        GrowClusterTable(c);
        auto& pCluster = m_clusters[size_t(c)];
        // The cluster is told its first record number: for record 70, 70 - 6 = 64.
        if (!pCluster) pCluster = std::make_unique<CCluster>(this, DWORD(r - slot));
        // Only adding sets the number and the register; an object put in by kReplaceRecord must
        // already carry them, as BeginUpdate's copy does.
        pRecord->m_nRecordNumber = r;
        pRecord->m_pRegister = this;
        // A slot that still holds an object is replaced, and its object goes back to the caller.
        if (pCluster->GetSlotRecord(slot)) return pCluster->Replace(slot, pRecord);
        pCluster->AttachNew(slot, pRecord);
        return nullptr;
    }
    CCluster* pCluster = GetCluster(c);
    if (!pCluster) return nullptr;
    return mode == kReplaceRecord ? pCluster->Replace(slot, pRecord) : pCluster->Detach(slot);
}

void CRegister::GrowClusterTable(int c)
{
    if (c <= m_nHighestCluster) return;
    // Grows by at least 512 entries, or as far as c needs: from -1, cluster 0 gives a highest
    // index of 511 and cluster 2000 gives 2000. The new entries are null until a record is added,
    // and existing clusters keep their addresses, since the table holds only pointers.
    const int highest =
        std::min(m_nHighestCluster + std::max(kClusterTableStep, c - m_nHighestCluster), kMaxClusterIndex);
    m_clusters.resize(size_t(highest) + 1);
    m_nHighestCluster = highest;
}
