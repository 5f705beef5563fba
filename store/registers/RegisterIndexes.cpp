// The register's part in its indexes: the tag set they mirror and their place in the register record.

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/FieldType.h"

#include <memory>

IMPLEMENT_DYNAMIC(CRegisterIndex, CObject)

void CRegisterIndex::MoveRecord(int r)
{
    // The entry still sits where the old values sorted it, so it is looked up by the pre-edit
    // copies, which must still exist when this is called.
    RemoveRecord(r, CFieldType::kPreEditCopies);
    InsertRecord(r, CFieldType::kCurrentValues);
}

void CRegisterIndex::InsertRecords(const CRecordSet& records, const CIdArray* changedFields, int valueSet)
{
    // The base makes no use of changedFields: it inserts the records one at a time in ascending
    // order.
    for (int r = records.NextMember(0); r != CRecordSet::kNoRecord; r = records.NextMember(r + 1))
        InsertRecord(r, valueSet);
}

namespace {

// One maker serves every register. While it is null, LoadIndexes refuses a file that holds indexes
// but still reads a count of 0.
CRegisterIndexMaker g_indexMaker = nullptr;

} // namespace

void CRegister::SetIndexMaker(CRegisterIndexMaker maker)
{
    g_indexMaker = maker;
}

CRegisterIndex* CRegister::FindIndex(LPCTSTR name) const
{
    for (const auto& pIndex : m_indexes)
        if (pIndex->GetName().CompareNoCase(name) == 0) return pIndex.get();
    return nullptr;
}

CRegisterIndex* CRegister::FindIndexByDescription(LPCTSTR description, const CRegisterIndex* skip) const
{
    for (const auto& pIndex : m_indexes)
        if (pIndex.get() != skip && pIndex->GetDescription().CompareNoCase(description) == 0)
            return pIndex.get();
    return nullptr;
}

// FALSE means empty text, an unknown name or a description that another index already has. The
// index itself is skipped in that search, so a change of letter case alone is accepted.
BOOL CRegister::SetIndexDescription(LPCTSTR name, LPCTSTR description)
{
    if (!description || !*description) return FALSE;
    CRegisterIndex* pIndex = FindIndex(name);
    if (!pIndex || FindIndexByDescription(description, pIndex)) return FALSE;
    if (pIndex->GetDescription() == description) return TRUE;
    pIndex->SetDescription(description);
    m_bModified = TRUE;
    return TRUE;
}

BOOL CRegister::RemoveIndex(LPCTSTR name, BOOL markChanged)
{
    if (!name || !*name) return FALSE;
    for (auto it = m_indexes.begin(); it != m_indexes.end(); ++it) {
        if ((*it)->GetName().CompareNoCase(name) != 0) continue;
        // Erasing destroys the index, so pointers got from FindIndex are dead afterwards, and the
        // loop must return at once because its iterator is no longer valid.
        m_indexes.erase(it);
        if (markChanged) m_bModified = m_bIndexSetChanged = TRUE;
        return TRUE;
    }
    return FALSE;
}

CString CRegister::MakeUniqueIndexName() const
{
    // Gives the lowest free number: with "#0" and "#2" taken, the answer is "#1".
    for (int n = 0;; ++n) {
        CString name;
        name.Format("#%d", n);
        BOOL taken = FALSE;
        for (const auto& pIndex : m_indexes)
            taken = taken || pIndex->GetName() == name;
        if (!taken) return name;
    }
}

CRegisterIndex* CRegister::FindNarrowestIndex(int kind, const CIndexConditionList& criteria, int* count) const
{
    CRegisterIndex* best = nullptr;
    int bestSize = 0;
    for (const auto& pIndex : m_indexes) {
        if (pIndex->GetKind() != kind || pIndex->HasConditions()) continue;
        // One without conditions of its own that lists fewer than every record (the search results)
        // is no list of the whole register: a search on it would miss the records it leaves out.
        if (pIndex->GetCount() != m_allocated.GetCount()) continue;
        // Both ends are inclusive: 100 entries start as 0 to 99, and a range narrowed to 10 to 14
        // has size 14 - 10 + 1 = 5.
        int lower = 0, upper = pIndex->GetCount() - 1;
        // No entry can match: nothing is narrower.
        const int size = pIndex->NarrowRange(criteria, lower, upper, 0) ? upper - lower + 1 : 0;
        // On equal sizes the index that comes first in the list is kept.
        if (!best || size < bestSize) {
            best = pIndex.get();
            bestSize = size;
        }
    }
    if (count) *count = best ? bestSize : 0;
    return best;
}

int CRegister::AddIndex(CRegisterIndex* pIndex, int flags)
{
    // The register owns the index from here on; the caller must not delete it. Its position in the
    // list is the return value.
    m_indexes.emplace_back(pIndex);
    if (!(flags & kAddIndexUnmarked)) {
        if (CTransactionHost* pHost = GetTransactionHost()) pHost->SetModified();
        m_bIndexSetChanged = TRUE;
    }
    if (!(flags & kAddIndexUnbuilt)) pIndex->Build();
    return int(m_indexes.size()) - 1;
}

BOOL CRegister::IdleCheckStep(int& finding)
{
    const int count = GetIndexCount();
    if (m_nIdleCheckPosition >= count) return FALSE;
    // A position below 0 means that no index has been started: that step just moves to index 0 and
    // restarts its check. Later steps stay on an index while it has more to do, then restart the
    // next one.
    if (m_nIdleCheckPosition >= 0 && m_indexes[size_t(m_nIdleCheckPosition)]->IdleCheckStep(finding))
        return TRUE;
    ++m_nIdleCheckPosition;
    if (m_nIdleCheckPosition < count) m_indexes[size_t(m_nIdleCheckPosition)]->RestartCheck();
    return m_nIdleCheckPosition < count;
}

void CRegister::SetTag(int r, BOOL on)
{
    // Add and Remove answer whether the set changed, so setting a tag that is already set tells
    // the indexes nothing.
    if (on ? !m_tagged.Add(r) : !m_tagged.Remove(r)) return;
    for (auto& pIndex : m_indexes)
        pIndex->OnTagChanged(r, on);
}

void CRegister::StoreIndexes(CArchive& ar)
{
    ar << WORD(m_indexes.size());
    for (auto& pIndex : m_indexes)
        pIndex->Serialize(ar);
}

void CRegister::LoadIndexes(CArchive& ar)
{
    m_indexes.clear();
    WORD count;
    ar >> count;
    if (count == 0) return;
    if (!g_indexMaker) ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_PARAMETERS, kIndexesNotReadable);
    for (WORD i = 0; i < count; ++i) {
        // Held here until it has read itself whole, so that a throw while reading frees it and the
        // list receives complete indexes.
        std::unique_ptr<CRegisterIndex> pIndex(g_indexMaker(this));
        pIndex->Serialize(ar);
        m_indexes.push_back(std::move(pIndex));
    }
}
