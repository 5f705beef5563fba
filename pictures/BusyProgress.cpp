/*
 * Prepares a progress window for the caller to show, adding the picture first because AddPicture
 * must come before Show.
 */
#include "pictures/BusyProgress.h"

#include "pictures/PictureObject.h"

std::unique_ptr<CProgressDisplay> CreateBusyProgressDisplay()
{
    std::unique_ptr<CProgressDisplay> display = GetUiServices().CreateProgressDisplay();
    if (!display) return nullptr;
    CPictureObject busy;
    busy.LoadBusyPicture();
    // Without the picture the window is still returned.
    if (busy.IsLoaded()) display->AddPicture(busy.GetDib().data(), busy.GetDib().size());
    return display;
}
