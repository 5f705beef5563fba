#include "store/schema/ConditionEntry.h"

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

#include <iterator>
#include <memory>

namespace {
constexpr BYTE kConditionEntryTag = 0x8F;
constexpr BYTE kConditionEntryVersion = 0;
constexpr BYTE kReferenceConditionCode = 3;
constexpr BYTE kDynamicReferenceConditionCode = 7;

// The condition class of each stored class code (the code is the position). Families that are not in
// the program yet have no class; their codes are refused like unknown ones.
CRuntimeClass* const kConditionClasses[] = {
    nullptr,                                        // 0: no condition
    RUNTIME_CLASS(CTextFieldCondition),             // 1: text
    RUNTIME_CLASS(CBoolFieldCondition),             // 2: flag
    RUNTIME_CLASS(CReferenceFieldCondition),        // 3: link, by a field of the linked record
    RUNTIME_CLASS(CCurrencyFieldCondition),         // 4: currency
    RUNTIME_CLASS(CDateFieldCondition),             // 5: date
    RUNTIME_CLASS(CTimeFieldCondition),             // 6: time of day
    RUNTIME_CLASS(CDynamicReferenceFieldCondition), // 7: link, to one record
    RUNTIME_CLASS(CIntFieldCondition),              // 8: whole number
};
constexpr BYTE kConditionClassCount = BYTE(std::size(kConditionClasses));

BYTE ConditionCodeOf(const CFieldCondition& condition)
{
    for (BYTE code = 1; code < kConditionClassCount; ++code) {
        if (kConditionClasses[code] == condition.GetRuntimeClass()) return code;
    }
    ThrowFileFormatError(IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2, 2);
}
} // namespace

void SerializeConditionEntry(CArchive& ar, CFieldCondition*& condition, bool emptyAllowed, bool linksAllowed)
{
    if (ar.IsStoring()) {
        ar << kConditionEntryTag << kConditionEntryVersion;
        if (!condition) {
            ar << BYTE(0);
            return;
        }
        ar << ConditionCodeOf(*condition);
        condition->Serialize(ar);
        return;
    }
    condition = nullptr;
    BYTE tag, version, code;
    ar >> tag;
    if (tag != kConditionEntryTag) ThrowFileFormatError(IDS_FILE_FIELD_MATCH_DATA_PREFIX_EXPECTED, 1);
    ar >> version;
    if (version != kConditionEntryVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_PREFIX_FORMAT, 2);
    ar >> code;
    if (code == 0 && emptyAllowed) return;
    // A link's sub-condition tests a field of the linked record, which is never a link itself; refusing
    // link conditions there keeps crafted data from nesting them.
    const bool refusedLink =
        !linksAllowed && (code == kReferenceConditionCode || code == kDynamicReferenceConditionCode);
    if (code == 0 || code >= kConditionClassCount || !kConditionClasses[code] || refusedLink)
        ThrowFileFormatError(IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2, 2);
    std::unique_ptr<CObject> object(kConditionClasses[code]->CreateObject());
    object->Serialize(ar);
    condition = static_cast<CFieldCondition*>(object.release());
}
