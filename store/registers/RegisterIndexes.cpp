// The register's part in its indexes: the tag set they mirror and their place in the register record.

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"

#include <memory>

IMPLEMENT_DYNAMIC(CRegisterIndex, CObject)

namespace {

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

void CRegister::SetTag(int r, BOOL on)
{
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
        std::unique_ptr<CRegisterIndex> pIndex(g_indexMaker(this));
        pIndex->Serialize(ar);
        m_indexes.push_back(std::move(pIndex));
    }
}
