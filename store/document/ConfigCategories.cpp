#include "store/document/ConfigCategories.h"

#include "persist/PreferenceValues.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

#include <iterator>

namespace {

constexpr int kBlockCount = 9;

struct CCategoryBlock
{
    int registerIndex;
    LPCTSTR layoutPrefix; // of the export and import layouts
    LPCTSTR prefix;       // of every other kind
    bool hasHtml;
};

// In code order.
constexpr CCategoryBlock kBlocks[kBlockCount] = {
    {7, "Accounting Record", "Accounting Record", false},
    {6, "Appointment/Task Record", "Appointment/Task", false},
    {1, "~Animal~ Record", "~Animal~", true},
    {0, "Contact Record", "Contact", false},
    {2, "Mating Record", "Mating", true},
    {5, "Vet Record", "Vet Record", false},
    {3, "Vaccination Record", "Vaccination Record", false},
    {4, "Trial Mating Record", "Trial Mating", true},
    {8, "Show Record", "Show Record", false},
};

// The order in which the groups of every record type list their members: the vaccination block
// comes before the vet block.
constexpr int kGroupBlockOrder[kBlockCount] = {0, 1, 2, 3, 4, 6, 5, 7, 8};

constexpr LPCTSTR kKindSuffixes[kCategoryBlockSize] = {
    "Text File Export Layouts",
    "Text File Import Layouts",
    "Report Layouts",
    "Form Templates (All types)",
    "Document Form Templates",
    "Text Form Templates",
    "HTML Form Templates",
    "Forms (All types)",
    "Document Forms",
    "Text Forms",
    "HTML Forms",
};

constexpr LPCTSTR kDocumentCategoryNames[kFirstBlockCategory] = {
    "All Configuration Data",
    "All Form Templates",
    "All Document Form Templates",
    "All Text Form Templates",
    "All HTML Form Templates",
    "All Forms",
    "All Document Forms",
    "All Text Forms",
    "All HTML Forms",
    "All Text File Export Layouts",
    "All Text File Import Layouts",
    "All Report Layouts",
    "Label Sheet Types",
    "Printer/Paper Configurations",
    "Text Styles",
    "~AnimalTitle~ ~HighlightStyle~s",
    "Expense Types",
    "Income Types",
    "Vaccination Types",
    nullptr, // VAT or tax codes, after the preference
    "Registering Bodies",
    "Contact ~ContactTitles~",
    "Show Class Placings",
    "Show Statuses",
    "Kinds of Show",
    "Show Class Types",
    "Phone Field Formats",
    "Address Field Formats",
    "Text Pedigree Decoding Formats",
};

// The document's named lists behind codes 12 to 28.
constexpr EDocumentNamedList kDocumentCategoryLists[kFirstBlockCategory - kLabelSheetTypesCategory] = {
    kLabelSheetTypesList,
    kPrinterPaperConfigurationsList,
    kTextStylesList,
    kTitleHighlightStylesList,
    kExpenseTypesList,
    kIncomeTypesList,
    kVaccinationTypesList,
    kVatCodesList,
    kRegisteringBodiesList,
    kContactTitlesList,
    kPlacingsList,
    kShowStatusesList,
    kKindsOfShowList,
    kClassTypesList,
    kFirstDecodingFormatsList,
    kSecondDecodingFormatsList,
    kThirdDecodingFormatsList,
};

// The register's configured list of each kind of a block; -1 for the groups.
constexpr int kKindLists[kCategoryBlockSize] = {
    CRegister::kExportLayouts,     CRegister::kImportLayouts, CRegister::kReportLayouts, -1,
    CRegister::kDocumentTemplates, CRegister::kTextTemplates, CRegister::kHtmlTemplates, -1,
    CRegister::kDocumentForms,     CRegister::kTextForms,     CRegister::kHtmlForms,
};

BOOL IsBlockCode(int code)
{
    return code >= kFirstBlockCategory && code < kConfigCategoryCount;
}

int BlockOf(int code)
{
    return (code - kFirstBlockCategory) / kCategoryBlockSize;
}

int KindOf(int code)
{
    return (code - kFirstBlockCategory) % kCategoryBlockSize;
}

int BlockCode(int block, int kind)
{
    return kFirstBlockCategory + block * kCategoryBlockSize + kind;
}

BOOL IsVoidCode(int code)
{
    if (!IsBlockCode(code) || kBlocks[BlockOf(code)].hasHtml) return FALSE;
    return KindOf(code) == kHtmlTemplatesKind || KindOf(code) == kHtmlFormsKind;
}

// The members of a group; empty for a leaf.
std::vector<int> GroupMembers(int code)
{
    std::vector<int> members;
    const auto everyBlock = [&members](int kind) {
        for (int block : kGroupBlockOrder)
            members.push_back(BlockCode(block, kind));
    };
    switch (code) {
    case kAllConfigData:
        members = {1, 5, 9, 10, 11};
        for (int leaf = kLabelSheetTypesCategory; leaf < kFirstBlockCategory; ++leaf)
            members.push_back(leaf);
        break;
    case kAllFormTemplates:
        members = {2, 3, 4};
        break;
    case 2:
        everyBlock(kDocumentTemplatesKind);
        break;
    case 3:
        everyBlock(kTextTemplatesKind);
        break;
    case 4:
        everyBlock(kHtmlTemplatesKind);
        break;
    case 5:
        members = {6, 7, 8};
        break;
    case 6:
        everyBlock(kDocumentFormsKind);
        break;
    case 7:
        everyBlock(kTextFormsKind);
        break;
    case 8:
        everyBlock(kHtmlFormsKind);
        break;
    case 9:
        everyBlock(kExportLayoutsKind);
        break;
    case 10:
        everyBlock(kImportLayoutsKind);
        break;
    case 11:
        everyBlock(kReportLayoutsKind);
        break;
    default:
        if (IsBlockCode(code) && KindOf(code) == kAllTemplatesKind)
            members = {code + 1, code + 2, code + 3};
        else if (IsBlockCode(code) && KindOf(code) == kAllFormsKind)
            members = {code + 1, code + 2, code + 3};
        break;
    }
    return members;
}

} // namespace

CString GetConfigCategoryName(int code)
{
    if (code < 0 || code >= kConfigCategoryCount) return CString();
    CString name;
    if (!IsBlockCode(code)) {
        name = kDocumentCategoryNames[code] ? kDocumentCategoryNames[code]
                                            : (TaxIsVAT ? "VAT Codes" : "Tax Codes");
    } else {
        const CCategoryBlock& block = kBlocks[BlockOf(code)];
        const int kind = KindOf(code);
        name = kind <= kImportLayoutsKind ? block.layoutPrefix : block.prefix;
        name += ' ';
        name += kKindSuffixes[kind];
    }
    return SubstitutedTerms(name);
}

BOOL IsTemplateCategory(int code)
{
    if (!IsBlockCode(code) || IsVoidCode(code)) return FALSE;
    const int kind = KindOf(code);
    return kind >= kDocumentTemplatesKind && kind <= kHtmlTemplatesKind;
}

std::vector<int> ExpandConfigCategory(int code, BOOL* hasTemplates)
{
    std::vector<int> leaves{code};
    if (hasTemplates) *hasTemplates = FALSE;
    size_t position = 0;
    while (position < leaves.size()) {
        const int current = leaves[position];
        std::vector<int> members = GroupMembers(current);
        if (!members.empty() || IsVoidCode(current)) {
            leaves.erase(leaves.begin() + std::ptrdiff_t(position));
            leaves.insert(leaves.end(), members.begin(), members.end());
            continue;
        }
        if (hasTemplates && IsTemplateCategory(current)) *hasTemplates = TRUE;
        ++position;
    }
    return leaves;
}

BOOL CanResetConfigData(int code)
{
    return code >= 0 && code < kConfigCategoryCount && !ExpandConfigCategory(code).empty();
}

BOOL CanImportConfigData(int code)
{
    return CanResetConfigData(code);
}

CNamedItemType* GetConfigCollection(CRegistersDocument& document, int code)
{
    if (code >= kLabelSheetTypesCategory && code < kFirstBlockCategory) {
        const int list = kDocumentCategoryLists[code - kLabelSheetTypesCategory];
        if (list >= document.GetItemTypeCount()) return nullptr;
        auto* collection = dynamic_cast<CNamedListCollection*>(document.GetItemType(list));
        return collection ? &collection->GetList() : nullptr;
    }
    if (!IsBlockCode(code) || IsVoidCode(code)) return nullptr;
    const int list = kKindLists[KindOf(code)];
    const int registerIndex = kBlocks[BlockOf(code)].registerIndex;
    if (list < 0 || registerIndex >= document.GetRegisterCount()) return nullptr;
    CRegister* reg = document.GetRegister(registerIndex);
    return reg ? &reg->GetConfigList(list) : nullptr;
}

CNamedItemType* CDatabaseDocument::GetFieldFormats(int fieldId)
{
    constexpr int kAddressFormatField = 371;
    constexpr int kPhoneFormatField = 372;
    constexpr int kMobileFormatField = 374;
    constexpr int kPhoneFormatsCategory = 26;
    constexpr int kAddressFormatsCategory = 27;
    if (fieldId == kAddressFormatField) return GetConfigCollection(*this, kAddressFormatsCategory);
    if (fieldId >= kPhoneFormatField && fieldId <= kMobileFormatField)
        return GetConfigCollection(*this, kPhoneFormatsCategory);
    return nullptr;
}
