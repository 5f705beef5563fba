#pragma once
// What the export runs share: how they end, their progress window, how often they let the register release
// the record clusters they loaded, and the rendering their record texts use.

#include "persist/UiServices.h"
#include "platform/base/Types.h"

// The database animation the progress window plays.
inline constexpr UINT kExportAnimation = 1505;
inline constexpr UINT kExportProgressFlags =
    ProgressCancelButton | ProgressBar | ProgressSmoothBar | ProgressMessageLine;
// How many records pass between releases of the clusters the register loaded beyond its limit.
inline constexpr int kExportReleaseEvery = 100;
// The bytes an export gathers before they go to its file.
inline constexpr size_t kExportWriteChunk = 1 << 16;
// The record store's ordinary output rendering, as forms use it (dates and money in the output formats).
inline constexpr int kExportOutputRendering = 0;

// How an export run that writes files ended.
enum class EExportOutcome
{
    kDone,
    kCancelled,
    // A file could not be written, or what was to be written could not be; the user was told.
    kFailed,
};
