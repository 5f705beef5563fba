/*
 * Maps pairs of merge type and rendition to kind numbers through one constant table, and lists the
 * renditions a merge type allows. KindIndexOf turns a pair into a row index, and GetMergeKind
 * turns an index into the row with its flags and edit page. GetRenditionsForType keeps its own
 * switch beside the table, so the two must change together: a rendition offered there without a
 * row here would resolve to kind 0.
 */
#include "merge/MergeKinds.h"

#include "merge/MergeFieldPart.h"

namespace {
// The row's position is the kind number, and merge items store their texts in this order, so rows
// must not be moved or inserted in between.
constexpr SMergeKind kKinds[kMergeKindCount] = {
    {kMergeAskFlag, kRenditionFlagGraphic, TRUE, FALSE, FALSE, 502},
    {kMergeFieldFlag, kRenditionFlagGraphic, FALSE, TRUE, FALSE, 503},
    {kMergeFieldText, kRenditionFlagGraphic, FALSE, TRUE, TRUE, 505},
    {kMergeAskText, kRenditionText, TRUE, FALSE, FALSE, 509},
    {kMergeFieldText, kRenditionText, FALSE, TRUE, TRUE, 515},
    {kMergeFieldFlag, kRenditionText, FALSE, TRUE, FALSE, 510},
    {kMergeCustomText, kRenditionText, FALSE, TRUE, FALSE, 512},
    {kMergeAskText, kRenditionMultiText, TRUE, FALSE, FALSE, 517},
    {kMergeFieldMultiText, kRenditionMultiText, FALSE, TRUE, TRUE, 519},
    {kMergeFieldMultiText, kRenditionText, FALSE, TRUE, TRUE, 516},
    {kMergeCustomText, kRenditionMultiText, FALSE, TRUE, FALSE, 518},
    {kMergeAskDate, kRenditionText, TRUE, FALSE, FALSE, 507},
    {kMergeFieldDate, kRenditionText, FALSE, TRUE, FALSE, 513},
    {kMergeAskCurrency, kRenditionText, TRUE, FALSE, FALSE, 506},
    {kMergeFieldCurrency, kRenditionText, FALSE, TRUE, FALSE, 511},
    {kMergeFieldCount, kRenditionText, FALSE, TRUE, FALSE, 514},
    {kMergeAskCount, kRenditionText, TRUE, FALSE, FALSE, 508},
    {kMergeCustomFlag, kRenditionFlagGraphic, FALSE, TRUE, FALSE, 504},
};
} // namespace

const SMergeKind& GetMergeKind(int kind)
{
    return kKinds[kind >= 0 && kind < kMergeKindCount ? kind : 0];
}

int KindIndexOf(int mergeType, int rendition)
{
    for (int kind = 0; kind < kMergeKindCount; ++kind)
        if (kKinds[kind].mergeType == mergeType && kKinds[kind].rendition == rendition) return kind;
    // Kind 0 is also a real match, for kMergeAskFlag with kRenditionFlagGraphic, so the result
    // alone does not show a failed search.
    return 0;
}

void GetRenditionsForType(int mergeType, CDWordArray& renditions)
{
    renditions.RemoveAll();
    switch (mergeType) {
    case kMergeAskFlag:
    case kMergeCustomFlag:
        renditions.Add(kRenditionFlagGraphic);
        break;
    case kMergeAskText:
    case kMergeCustomText:
        renditions.Add(kRenditionText);
        renditions.Add(kRenditionMultiText);
        break;
    case kMergeAskDate:
    case kMergeAskCurrency:
    case kMergeAskCount:
    case kMergeFieldDate:
    case kMergeFieldCurrency:
    case kMergeFieldCount:
        renditions.Add(kRenditionText);
        break;
    case kMergeFieldFlag:
        renditions.Add(kRenditionFlagGraphic);
        renditions.Add(kRenditionText);
        break;
    case kMergeFieldText:
        // Text is added first because the first entry is the default, although the table has the
        // graphic row earlier.
        renditions.Add(kRenditionText);
        renditions.Add(kRenditionFlagGraphic);
        break;
    case kMergeFieldMultiText:
        renditions.Add(kRenditionMultiText);
        renditions.Add(kRenditionText);
        break;
    default:
        break;
    }
}
