/*
 * Packs two field ids into one number and splits it again: value field 5 with link field 3 gives 5
 * * 1024 + 3 = 5123.
 */
#include "merge/MergeFieldRef.h"

namespace {
constexpr int kMergeRefLinkBits = 10;
constexpr DWORD kMergeRefIdMask = 0x3FF;
} // namespace

DWORD PackMergeFieldRef(int valueField, int linkField)
{
    return (DWORD(valueField) << kMergeRefLinkBits) | DWORD(linkField);
}

void UnpackMergeFieldRef(DWORD reference, int* valueField, int* linkField)
{
    if (valueField) *valueField = int((reference >> kMergeRefLinkBits) & kMergeRefIdMask);
    if (linkField) *linkField = int(reference & kMergeRefIdMask);
}
