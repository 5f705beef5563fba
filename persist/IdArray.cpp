#include "persist/IdArray.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

#include <algorithm>
#include <bitset>

namespace {

constexpr BYTE kIdListVersion = 1;

// Where a stored list was found damaged, told apart in the message's sub-code.
enum EIdListErrorSite
{
    kIdListVersionUnknown = 1,
    kIdListTableUnfit = 2,
};

} // namespace

CIdArray::CIdArray(std::initializer_list<int> ids)
{
    SetSize(0, kGrowStep);
    AddIds(ids);
}

CIdArray::CIdArray(const CIdArray& other) : CDWordArray(other)
{
    m_nGrowBy = kGrowStep;
}

CIdArray& CIdArray::operator=(const CIdArray& other)
{
    if (this == &other) return *this;
    Copy(other);
    DropReverseLookup();
    return *this;
}

const CIdArray& CIdArray::Empty()
{
    static const CIdArray empty;
    return empty;
}

int CIdArray::IndexOf(int id) const
{
    if (m_bReverseValid && m_pReverse) return id >= 0 && id <= kMaxFieldId ? m_pReverse[size_t(id)] : -1;
    return Find(id);
}

int CIdArray::Find(int id) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (GetAt(i) == DWORD(id)) return int(i);
    }
    return -1;
}

void CIdArray::BuildReverseLookup()
{
    if (!m_pReverse) m_pReverse = std::make_unique<int32_t[]>(kMaxFieldId + 1);
    std::fill_n(m_pReverse.get(), kMaxFieldId + 1, -1);
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const DWORD id = GetAt(i);
        if (id <= DWORD(kMaxFieldId) && m_pReverse[id] < 0) m_pReverse[id] = int32_t(i);
    }
    m_bReverseValid = TRUE;
}

void CIdArray::DropReverseLookup()
{
    m_bReverseValid = FALSE;
    m_pReverse.reset();
}

void CIdArray::AddIds(std::initializer_list<int> ids)
{
    for (int id : ids) {
        if (id == 0) break;
        Add(DWORD(id));
        DropReverseLookup();
    }
}

void CIdArray::SetIds(std::initializer_list<int> ids)
{
    RemoveAll();
    DropReverseLookup();
    AddIds(ids);
}

void CIdArray::AddMissing(const CIdArray& other)
{
    for (DWORD id : other) {
        if (IndexOf(int(id)) >= 0) continue;
        Add(id);
        DropReverseLookup();
    }
}

BOOL CIdArray::Remove(int id)
{
    const int position = IndexOf(id);
    if (position < 0) return FALSE;
    RemoveAt(position);
    DropReverseLookup();
    return TRUE;
}

int CIdArray::RemoveIds(const CIdArray& other)
{
    int removed = 0;
    // Over a copy, so that removing from itself removes each id once per mention.
    const CIdArray names(other);
    for (DWORD id : names) {
        if (Remove(int(id))) ++removed;
    }
    return removed;
}

void CIdArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kIdListVersion << WORD(GetSize());
        for (DWORD id : *this)
            ar << WORD(id);
        ar << WORD(m_bReverseValid ? 1 : 0);
        return;
    }

    RemoveAll();
    DropReverseLookup();
    try {
        BYTE version;
        ar >> version;
        if (version != kIdListVersion)
            ThrowFileFormatError(IDS_FILE_INVALID_FIELD_ID_LIST, kIdListVersionUnknown);
        WORD count;
        ar >> count;
        SetSize(count);
        for (DWORD& id : *this) {
            WORD stored;
            ar >> stored;
            id = stored;
        }
        WORD withTable;
        ar >> withTable;
        if (withTable != 0) {
            // The table has one entry per field id and answers one position per id: a list stored
            // with it holds distinct field ids, or it is damaged.
            std::bitset<kMaxFieldId + 1> seen;
            for (DWORD id : *this) {
                if (id > DWORD(kMaxFieldId) || seen.test(id))
                    ThrowFileFormatError(IDS_FILE_INVALID_FIELD_ID_LIST, kIdListTableUnfit);
                seen.set(id);
            }
            BuildReverseLookup();
        }
    } catch (...) {
        RemoveAll();
        DropReverseLookup();
        throw;
    }
}
