/*
 * Derives a row height from the system's dialog base units.
 */
#include "ui/controls/gui/StandardItemHeight.h"

#include "platform/gui/DialogUnits.h"

#include <algorithm>

namespace {

constexpr int kPictureHeight = 15;

} // namespace

int GetStandardItemHeight()
{
    // The high word is the vertical unit: 13 gives 15, 20 gives 20.
    return std::max(kPictureHeight, int(HIWORD(DWORD(GetDialogBaseUnits()))));
}
