#pragma once
// The markup of a pedigree subject's details block: one animal's details, or for a litter or trial
// mating each parent's details (their labels led by the parent's term where asked) and the mating's
// own. Like the ancestor markup it reads no record; the form expands it.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CStyleOptionTable;
class CStyleValue;

// Where the details go.
enum ESubjectDetailsTarget
{
    kDetailsCoverSheet = 0,
    kDetailsCoverSheetTabbed = 1, // with a label column
    kDetailsList = 2,
    kDetailsCircular = 3,
    kDetailsTextPedigree = 4,
    kDetailsHtml = 5, // table rows
};

// How the HTML target frames its rows: the label column's width in per cent and the texts around the
// labels and the values (font tags).
struct CHtmlDetailsFrame
{
    int labelWidth = 0;
    CString labelPrefix, labelSuffix, valuePrefix, valueSuffix;
};

// Parts of a two-subject pedigree's details.
enum : int
{
    kDetailsFatherWithTerm = 0x01,
    kDetailsMotherPlain = 0x02,
    kDetailsMotherWithTerm = 0x04,
    kDetailsFatherPlain = 0x08,
    kDetailsMating = 0x10,
};

// "Father" for a two-subject layout, else empty.
CString GetFirstSubjectPrefix(int layout);

// The details of the layout's subject the option set selects; a mask of 0 means every part (for two
// subjects: both parents with their terms, then the mating). Empty when nothing is selected or the
// target is unknown. With `filter` only the fields of the wanted alignment (cover sheet targets).
CString BuildSubjectDetailsMarkup(int selection, int layout, const CStyleValue& options, int target,
                                  BOOL filter, int wantedAlign, const CHtmlDetailsFrame& frame = {});
CString LayoutSubjectDetails(int selection, const CStyleValue& options, BOOL labelsOn,
                             const CStyleOptionTable& catalogue, int target, BOOL filter, int wantedAlign,
                             const CHtmlDetailsFrame& frame = {});
