#pragma once
// The stock layouts of pedigree cover sheets: unfolded on a portrait page, or folded on a landscape
// page whose right half is the front and whose left half, inside, may hold a "Reverse" text box;
// each with or without the user's logo above the details and a picture below them.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CDocForm;

// The pictures a cover sheet can show below its details.
enum ECoverSheetPicture
{
    kCoverNoPicture = 0,
    kCoverFixedPicture = 1,
    kCoverSubjectPicture = 2, // the animal's own; animals only
    kCoverSirePicture = 3,
    kCoverDamPicture = 4,
    kCoverBothParents = 5, // side by side; matings and trial matings only
};

struct CCoverSheetLayout
{
    CString name; // "Folded+Logo+Picture+Reverse" and the like
    // Offered with every overall style that offers all layouts: folded, with logo and a picture of
    // the subject or a fixed one.
    BOOL allStyles = FALSE;
    std::unique_ptr<CDocForm> form;
};

// Every stock layout of the pedigree layout code's cover sheet (5, 9 or 13), in the order offered:
// without logo, then with; unfolded, then folded; by picture; folded ones without, then with reverse.
std::vector<CCoverSheetLayout> BuildCoverSheetLayouts(int layout);
