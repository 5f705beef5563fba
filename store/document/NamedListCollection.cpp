#include "store/document/NamedListCollection.h"

#include "store/document/RegistersDocument.h"
#include "store/namedlists/AccountingTypeKinds.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/NameListKinds.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "store/namedlists/LabelSheetTypeKind.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "store/namedlists/TextStyleKind.h"
#include "store/namedlists/TitleHighlightStyleKind.h"
#include "store/namedlists/VatCodeKind.h"

namespace {

std::unique_ptr<CNamedItemType> MakeNamedListDescriptor(EDocumentNamedList list)
{
    switch (list) {
    case kLabelSheetTypesList:
        return std::make_unique<CLabelSheetTypeKind>();
    case kTitleHighlightStylesList:
        return std::make_unique<CTitleHighlightStyleKind>();
    case kPrinterPaperConfigurationsList:
        return std::make_unique<CPrinterPaperConfigKind>();
    case kTextStylesList:
        return std::make_unique<CTextStyleKind>();
    case kExpenseTypesList:
        return std::make_unique<CExpenseTypeKind>();
    case kIncomeTypesList:
        return std::make_unique<CIncomeTypeKind>();
    case kVaccinationTypesList:
        return std::make_unique<CVaccinationTypeKind>();
    case kVatCodesList:
        return std::make_unique<CVatCodeKind>();
    case kRegisteringBodiesList:
        return std::make_unique<CRegisteringBodyKind>();
    case kPlacingsList:
        return std::make_unique<CPlacingKind>();
    case kClassTypesList:
        return std::make_unique<CClassTypeKind>();
    case kKindsOfShowList:
        return std::make_unique<CKindOfShowKind>();
    case kShowStatusesList:
        return std::make_unique<CShowStatusKind>();
    case kContactTitlesList:
        return std::make_unique<CContactTitleKind>();
    case kFirstDecodingFormatsList:
        return std::make_unique<CDataFormatKind>(kPhoneFormats);
    case kSecondDecodingFormatsList:
        return std::make_unique<CDataFormatKind>(kAddressFormats);
    case kThirdDecodingFormatsList:
        return std::make_unique<CDataFormatKind>(kTextPedigreeFormats);
    case kDocumentNamedListCount:
        break;
    }
    // The count names no list.
    return std::make_unique<CNamedItemType>();
}

// The registers document's own collections are the first entries of the table, in the same order.
static_assert(int(CDocumentCollection::kOwnCollectionCount) == kRegistersNamedListCount);
static_assert(int(CDocumentCollection::kTitleHighlightStyles) == int(kTitleHighlightStylesList));

} // namespace

CNamedListCollection::CNamedListCollection(EDocumentNamedList list)
    : m_pList(MakeNamedListDescriptor(list)), m_nList(int(list))
{
}

CNamedListCollection::CNamedListCollection() : m_pList(std::make_unique<CNamedItemType>()) {}

CNamedListCollection::~CNamedListCollection() = default;

void CNamedListCollection::RemoveAllItems()
{
    m_pList->RemoveAll();
}

void CNamedListCollection::SetDocument(CRegistersDocument* pDocument)
{
    CDocumentCollection::SetDocument(pDocument);
    if (auto* level = dynamic_cast<CRegistersItemType*>(m_pList.get())) level->m_pOwner = pDocument;
}

void CNamedListCollection::NotifyConfigChanged()
{
    m_pList->AddDefaults(DocumentContext(GetDocument()));
}

CNamedStringMap* CNamedListCollection::GetItemTexts()
{
    return &m_pList->m_items;
}

void CNamedListCollection::Serialize(CArchive& ar)
{
    m_pList->Serialize(ar);
}

CDocumentCollection::Maker InstallNamedListCollections()
{
    return CDocumentCollection::SetMaker(
        [](CDocumentCollection::EOwnCollection kind) -> std::unique_ptr<CDocumentCollection> {
            if (kind == CDocumentCollection::kPlainCollection)
                return std::make_unique<CNamedListCollection>();
            return std::make_unique<CNamedListCollection>(EDocumentNamedList(kind));
        });
}

void AddDatabaseNamedLists(CRegistersDocument& document)
{
    if (document.GetItemTypeCount() != kRegistersNamedListCount) return;
    for (const CDocumentNamedListEntry& entry : kDocumentNamedLists) {
        if (entry.databaseOnly) document.AddItemType(std::make_unique<CNamedListCollection>(entry.list));
    }
}

CNamedItemType* FindDocumentNamedList(CRegistersDocument* pDocument, EDocumentNamedList list)
{
    if (!pDocument) return nullptr;
    // By the entry, not by the name: the three decoding format lists are all called "Formats".
    for (int n = 0; n < pDocument->GetItemTypeCount(); ++n) {
        auto* collection = dynamic_cast<CNamedListCollection*>(pDocument->GetItemType(n));
        if (collection && collection->IsList(list)) return &collection->GetList();
    }
    return nullptr;
}
