// The named configuration lists a database stores (the document's collections), read outside the check
// regions that guard them in a whole file, then each item's property text read by its kind's item class.

#include "fuzz/FuzzArchive.h"
#include "persist/ConfigItem.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/NamedItemType.h"

#include <memory>

namespace {

// The first byte of the input: which list (the low five bits) and whether the archive is of the newer
// format (the top bit), which lists read with their pictures and packed texts.
constexpr BYTE kNewFormatBit = 0x80;
constexpr BYTE kListBits = 0x1F;

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    if (size == 0) return;
    const auto list = EDocumentNamedList((data[0] & kListBits) % kDocumentNamedListCount);
    CNamedListCollection collection(list);
    LoadFuzzArchive(data + 1, size - 1, [&](CArchive& ar) {
        ar.m_bNewFormat = (data[0] & kNewFormatBit) != 0;
        collection.Serialize(ar);
    });
    CNamedItemType& kind = collection.GetList();
    CRuntimeClass* itemClass = kind.GetItemClass();
    if (!itemClass) return;
    for (POSITION pos = kind.m_items.GetStartPosition(); pos;) {
        CString name, text;
        kind.m_items.GetNextAssoc(pos, name, text);
        std::unique_ptr<CObject> item(itemClass->CreateObject());
        if (auto* configItem = dynamic_cast<CConfigItem*>(item.get())) configItem->FromText(text);
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    for (int list = 0; list < kDocumentNamedListCount; ++list) {
        CNamedListCollection collection{EDocumentNamedList(list)};
        collection.NotifyConfigChanged();
        FuzzBytes seed = StoreFuzzArchive([&](CArchive& ar) {
            ar.m_bNewFormat = TRUE;
            collection.Serialize(ar);
        });
        seed.insert(seed.begin(), BYTE(kNewFormatBit | list));
        seeds.push_back(seed);
    }
    return seeds;
}
