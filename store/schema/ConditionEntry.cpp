#include "store/schema/ConditionEntry.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"

#include <iterator>
#include <memory>

namespace {
constexpr BYTE kConditionEntryTag = 0x8F;
constexpr BYTE kConditionEntryVersion = 0;

// The condition class of each stored class code (the code is the position). Families that are not in
// the program yet have no class; their codes are refused like unknown ones.
CRuntimeClass* const kConditionClasses[] = {
    nullptr,                                // 0: no condition
    RUNTIME_CLASS(CTextFieldCondition),     // 1: text
    RUNTIME_CLASS(CBoolFieldCondition),     // 2: flag
    nullptr,                                // 3: link
    RUNTIME_CLASS(CCurrencyFieldCondition), // 4: currency
    RUNTIME_CLASS(CDateFieldCondition),     // 5: date
    RUNTIME_CLASS(CTimeFieldCondition),     // 6: time of day
    nullptr,                                // 7: dynamic reference
    RUNTIME_CLASS(CIntFieldCondition),      // 8: whole number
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

void SerializeConditionEntry(CArchive& ar, CFieldCondition*& condition, bool emptyAllowed)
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
    if (code == 0 || code >= kConditionClassCount || !kConditionClasses[code])
        ThrowFileFormatError(IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2, 2);
    std::unique_ptr<CObject> object(kConditionClasses[code]->CreateObject());
    object->Serialize(ar);
    condition = static_cast<CFieldCondition*>(object.release());
}
