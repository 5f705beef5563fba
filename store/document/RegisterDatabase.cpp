#include "store/document/RegisterDatabase.h"

#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"

namespace {

const CNamedStringMap* CollectionTexts(const CRegister* reg, CDocumentCollection::EOwnCollection kind)
{
    const CRegistersDocument* database = DatabaseOf(reg);
    CDocumentCollection* collection = database ? database->GetOwnItemType(kind) : nullptr;
    return collection ? collection->GetItemTexts() : nullptr;
}

} // namespace

CRegistersDocument* DatabaseOf(const CRegister* reg)
{
    return reg ? dynamic_cast<CRegistersDocument*>(reg->GetTransactionHost()) : nullptr;
}

CDocSettings* DatabaseSettingsOf(const CRegister* reg)
{
    const CRegistersDocument* database = DatabaseOf(reg);
    return database ? database->GetSettings() : nullptr;
}

const CNamedStringMap* TextStylesOf(const CRegister* reg)
{
    return CollectionTexts(reg, CDocumentCollection::kTextStyles);
}

const CNamedStringMap* PrinterPaperConfigsOf(const CRegister* reg)
{
    return CollectionTexts(reg, CDocumentCollection::kPrinterPaperConfigs);
}

namespace {

CNamedItemType* CollectionList(const CRegister* reg, CDocumentCollection::EOwnCollection kind)
{
    const CRegistersDocument* database = DatabaseOf(reg);
    auto* collection =
        database ? dynamic_cast<CNamedListCollection*>(database->GetOwnItemType(kind)) : nullptr;
    return collection ? &collection->GetList() : nullptr;
}

} // namespace

CNamedItemType* PrinterPaperListOf(const CRegister* reg)
{
    return CollectionList(reg, CDocumentCollection::kPrinterPaperConfigs);
}

CNamedItemType* TextStyleListOf(const CRegister* reg)
{
    return CollectionList(reg, CDocumentCollection::kTextStyles);
}
