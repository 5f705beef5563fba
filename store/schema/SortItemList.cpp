#include "store/schema/SortItemList.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"

#include <memory>

namespace {
constexpr BYTE kSortItemPrefixTag = 0x90;
constexpr BYTE kSortItemPrefixVersion = 0;
constexpr BYTE kSortItemListTag = 0x87;
constexpr BYTE kSortItemListVersion = 0;
// Sub-code of the prefix error for items nested deeper than CSortItemNesting allows.
constexpr int kTooDeepSubCode = 3;
constexpr BYTE kReferenceClassCode = 3;
constexpr BYTE kDynamicReferenceClassCode = 7;

// The item class of each stored class code (the code is the position). Families that are not in the
// program yet have no class; their codes are refused like unknown ones.
CRuntimeClass* const kSortItemClasses[] = {
    nullptr,                                   // 0: no item
    RUNTIME_CLASS(CTextFieldItem),             // 1: text
    RUNTIME_CLASS(CBoolFieldItem),             // 2: flag
    RUNTIME_CLASS(CReferenceFieldItem),        // 3: link, by a field of the linked record
    RUNTIME_CLASS(CCurrencyFieldItem),         // 4: currency
    RUNTIME_CLASS(CDateFieldItem),             // 5: date
    RUNTIME_CLASS(CTimeFieldItem),             // 6: time of day
    RUNTIME_CLASS(CDynamicReferenceFieldItem), // 7: link, by the linked record
    RUNTIME_CLASS(CIntFieldItem),              // 8: whole number
};
constexpr BYTE kSortItemClassCount = BYTE(std::size(kSortItemClasses));

thread_local int t_nSortItemDepth = 0;

// A link's item orders by a field of the linked record, which is never a link itself; refusing link
// items there keeps crafted data from nesting them.
bool IsLinkClassCode(BYTE code)
{
    return code == kReferenceClassCode || code == kDynamicReferenceClassCode;
}

BYTE ClassCodeOf(const CFieldItem& item)
{
    for (BYTE code = 1; code < kSortItemClassCount; ++code) {
        if (kSortItemClasses[code] == item.GetRuntimeClass()) return code;
    }
    ThrowFileFormatError(IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY, 2);
}
} // namespace

CSortItemNesting::CSortItemNesting()
{
    if (t_nSortItemDepth >= kMaxDepth)
        ThrowFileFormatError(IDS_FILE_FIELD_COMPARE_DATA_PREFIX_EXPECTED, kTooDeepSubCode);
    ++t_nSortItemDepth;
}

CSortItemNesting::~CSortItemNesting()
{
    --t_nSortItemDepth;
}

void SerializeSortItem(CArchive& ar, CFieldItem*& item, BOOL emptyAllowed, BOOL linksAllowed)
{
    if (ar.IsStoring()) {
        ar << kSortItemPrefixTag << kSortItemPrefixVersion;
        if (!item) {
            ar << BYTE(0);
            return;
        }
        ar << ClassCodeOf(*item);
        item->Serialize(ar);
        return;
    }
    item = nullptr;
    BYTE tag, version, code;
    ar >> tag;
    if (tag != kSortItemPrefixTag) ThrowFileFormatError(IDS_FILE_FIELD_COMPARE_DATA_PREFIX_EXPECTED, 1);
    ar >> version;
    if (version != kSortItemPrefixVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_FIELD_COMPARE_DATA_PREFIX_FORMAT, 2);
    ar >> code;
    if (code == 0) {
        if (!emptyAllowed) ThrowFileFormatError(IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY, 1);
        return;
    }
    if (code >= kSortItemClassCount || !kSortItemClasses[code] || (!linksAllowed && IsLinkClassCode(code)))
        ThrowFileFormatError(IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY, 2);
    CSortItemNesting nesting;
    std::unique_ptr<CObject> object(kSortItemClasses[code]->CreateObject());
    object->Serialize(ar);
    item = static_cast<CFieldItem*>(object.release());
}

void CSortItemList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kSortItemListTag << kSortItemListVersion << WORD(GetSize());
        for (INT_PTR i = 0; i < GetSize(); ++i) {
            CFieldItem* item = GetItem(i);
            SerializeSortItem(ar, item, FALSE);
        }
        return;
    }
    try {
        BYTE tag, version;
        WORD count;
        ar >> tag;
        if (tag != kSortItemListTag) ThrowFileFormatError(IDS_FILE_FIELD_COMPARISON_DATA_ARRAY_EXPECTED, 1);
        ar >> version;
        if (version != kSortItemListVersion)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_FIELD_COMPARISON_DATA_ARRAY_FORMAT, 2);
        ar >> count;
        for (WORD i = 0; i < count; ++i) {
            CFieldItem* item = nullptr;
            SerializeSortItem(ar, item, FALSE);
            Add(item);
        }
    } catch (...) {
        DeleteAll();
        throw;
    }
}
