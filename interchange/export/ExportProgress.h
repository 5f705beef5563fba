#pragma once
// What the export runs share: their progress window, how often they let the register release the
// record clusters they loaded, and the rendering their record texts use.

#include "persist/UiServices.h"
#include "platform/base/Types.h"

// The database animation the progress window plays.
inline constexpr UINT kExportAnimation = 1505;
inline constexpr UINT kExportProgressFlags =
    ProgressCancelButton | ProgressBar | ProgressSmoothBar | ProgressMessageLine;
// How many records pass between releases of the clusters the register loaded beyond its limit.
inline constexpr int kExportReleaseEvery = 100;
// The record store's ordinary output rendering, as forms use it (dates and money in the output formats).
inline constexpr int kExportOutputRendering = 0;
