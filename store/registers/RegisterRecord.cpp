#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"
#include "store/registers/RegisterHook.h"
#include "store/schema/ConditionEntry.h"
#include "store/schema/FieldType.h"
#include "store/schema/FormType.h"

namespace {

// Formats from which the register record carries each part.
constexpr WORD kListCountFormat = 1;
constexpr WORD kMergeTextsFormat = 2;
constexpr WORD kFavouritesFormat = 3;
constexpr WORD kHookStateFormat = 4;
constexpr WORD kListsPresentFormat = 5;

CRegister::CFavouriteMaker g_favouriteMaker = nullptr;

// A count, then each favourite in its own stored form.
void StoreFavourites(CArchive& ar, const CObjectOwnerArray& favourites)
{
    ar << DWORD(favourites.GetSize());
    for (INT_PTR i = 0; i < favourites.GetSize(); ++i)
        static_cast<CConfigObject*>(favourites[i])->Serialize(ar);
}

// Favourites come from the file: a count no menu comes near, or favourites without the maker that
// reads them, are damage; each is read whole before it joins the list.
void LoadFavourites(CArchive& ar, CObjectOwnerArray& favourites)
{
    favourites.DeleteAll();
    DWORD count;
    ar >> count;
    if (count > CRegister::kMaxStoredFavourites || (count != 0 && !g_favouriteMaker))
        ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_PARAMETERS, kFavouritesNotReadable);
    for (DWORD i = 0; i < count; ++i) {
        std::unique_ptr<CConfigObject> favourite(g_favouriteMaker());
        favourite->Serialize(ar);
        favourites.Add(favourite.release());
    }
}

} // namespace

void CRegister::SetFavouriteMaker(CFavouriteMaker maker)
{
    g_favouriteMaker = maker;
}

void CRegister::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    DeleteContents();
    try {
        Load(ar);
    } catch (...) {
        DeleteContents();
        throw;
    }
}

void CRegister::Store(CArchive& ar)
{
    // A register stored before its form lists were first read stores them made.
    if (m_bFormListsStale) RefreshFormLists();
    ar << kTag << kFormat << DWORD(0);
    m_allocated.Serialize(ar);
    m_tagged.Serialize(ar);
    for (int c = 0; c <= m_allocated.GetHighestWord(); ++c) {
        const DWORD word = m_allocated.GetWord(c);
        if (word == 0) continue;
        ar << DWORD(c);
        CCluster* pCluster = GetCluster(c);
        if (!pCluster) {
            // Allocated numbers without a cluster hold no data; an empty cluster keeps the file readable.
            CCluster(this, DWORD(c) * CCluster::kSlots).Serialize(ar);
            continue;
        }
        if (pCluster->HasChanges()) pCluster->Pack(word);
        pCluster->Serialize(ar);
    }
    StoreIndexes(ar);
    m_fieldTexts.Serialize(ar);
    m_powerFindConditions.Serialize(ar);
    CFieldCondition* pFind = m_pFindCondition.get();
    SerializeConditionEntry(ar, pFind, true);
    StoreFavourites(ar, m_favouriteSearches);
    StoreFavourites(ar, m_favouriteTagSearches);
    m_tokenFields.Serialize(ar);
    for (auto& pStore : m_tokenStores)
        pStore->Serialize(ar, FALSE, 0, 0);
    ar << BYTE(1) << WORD(kConfigListCount);
    for (auto& pList : m_configLists)
        pList->Serialize(ar);
    m_mergeFieldTexts.Serialize(ar);
    m_pHook->Serialize(ar);
}

void CRegister::Load(CArchive& ar)
{
    WORD tag, format;
    DWORD reserved;
    ar >> tag;
    if (tag != kTag) ThrowFileFormatError(IDS_FILE_REGISTER_EXPECTED, kRegisterTagWrong);
    ar >> format;
    if (format > kFormat) ThrowFileFormatError(IDS_FILE_UNSUPPORTED_REGISTER_FORMAT, kRegisterFormatUnknown);
    // The first format holds no forms lists, which keep what the clear made of them: a refresh the
    // clear held back is made before anything of the register is read.
    if (format < kListCountFormat && m_bFormListsStale) RefreshFormLists();
    ar >> reserved;
    m_allocated.Serialize(ar);
    m_tagged.Serialize(ar);

    // The allocation set has checked its highest word against the record-number range, so the table
    // is never larger than the clusters of every record number.
    const int highest = m_allocated.GetHighestWord();
    if (highest >= 0) {
        m_clusters.resize(size_t(highest) + 1);
        m_nHighestCluster = highest;
    }
    for (int c = 0; c <= highest; ++c) {
        if (m_allocated.GetWord(c) == 0) continue;
        DWORD stored;
        ar >> stored;
        if (stored != DWORD(c))
            ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_PARAMETERS, kClusterNumberWrong);
        auto pCluster = std::make_unique<CCluster>(this, DWORD(c) * CCluster::kSlots);
        pCluster->Serialize(ar);
        m_clusters[size_t(c)] = std::move(pCluster);
    }

    LoadIndexes(ar);
    m_fieldTexts.Serialize(ar);
    m_powerFindConditions.Serialize(ar);
    CFieldCondition* pFind = nullptr;
    SerializeConditionEntry(ar, pFind, true);
    m_pFindCondition.reset(pFind);
    if (format >= kFavouritesFormat) {
        LoadFavourites(ar, m_favouriteSearches);
        LoadFavourites(ar, m_favouriteTagSearches);
    }
    LoadTokenStores(ar);
    LoadConfigLists(ar, format);
    RefreshFormLists();
    if (format >= kMergeTextsFormat) m_mergeFieldTexts.Serialize(ar);
    if (format >= kHookStateFormat)
        m_pHook->Serialize(ar);
    else
        m_pHook->BuildFromRecords(ar);
    for (auto& pIndex : m_indexes)
        pIndex->OnRegisterLoaded();
}

void CRegister::LoadTokenStores(CArchive& ar)
{
    CIdArray stored;
    stored.Serialize(ar);
    // Every id is checked before any store is read, so that a refused file has read no store.
    for (INT_PTR i = 0; i < stored.GetSize(); ++i)
        if (m_tokenFields.IndexOf(int(stored[i])) < 0)
            ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_PARAMETERS, kTokenFieldUnknown);
    for (INT_PTR i = 0; i < stored.GetSize(); ++i)
        GetTokenStore(int(stored[i]))->Serialize(ar, FALSE, 0, 0);
}

void CRegister::LoadConfigLists(CArchive& ar, WORD format)
{
    BYTE present = 1;
    if (format >= kListsPresentFormat) ar >> present;
    WORD count = kFormat0ListCount;
    if (present && format >= kListCountFormat) ar >> count;
    // Form lists the file does not hold keep what the clear made of them.
    if ((!present || count < kDocumentForms + kFormKindCount) && m_bFormListsStale) RefreshFormLists();
    if (!present) return;
    for (int j = 0; j < count; ++j) {
        if (j < kConfigListCount) {
            m_configLists[j]->Serialize(ar);
        } else {
            // A list of a later program that this one does not know: read past it.
            CConfigListType scratch;
            scratch.Serialize(ar);
        }
    }
}
