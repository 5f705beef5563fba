#pragma once
// The eighteen data-source kinds of a merge item: which pair of merge type and rendition each serves,
// what it is (asks, reads records, offers a format element) and its edit page, and the renditions each
// merge type allows. A merge item stores the kinds' texts in this order.

#include "platform/base/Array.h"
#include "platform/base/Types.h"

enum EMergeType
{
    kMergeAskFlag = 0,
    kMergeAskText = 1,
    kMergeAskDate = 2,
    kMergeAskCurrency = 3,
    kMergeAskCount = 4,
    kMergeCustomText = 5,
    kMergeFieldFlag = 6,
    kMergeFieldText = 7,
    kMergeFieldMultiText = 8,
    kMergeFieldDate = 9,
    kMergeFieldCurrency = 10,
    kMergeFieldCount = 11,
    kMergeCustomFlag = 12,
};

struct SMergeKind
{
    int mergeType;
    int rendition;
    BOOL isAsk;
    BOOL isField;
    BOOL hasFormatElement;
    UINT dialogId; // the kind's edit page
};

inline constexpr int kMergeKindCount = 18;
// Kind n of the table.
const SMergeKind& GetMergeKind(int kind);
// The kind that serves the pair; 0 for a pair no kind serves.
int KindIndexOf(int mergeType, int rendition);
// Empties the list, then adds the renditions the type allows, the default first; none for an unknown type.
void GetRenditionsForType(int mergeType, CDWordArray& renditions);
