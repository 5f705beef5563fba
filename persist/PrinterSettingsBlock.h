#pragma once
// The printer settings block this program writes into a printer/paper configuration: a magic line with
// its version, then key=value lines (page size in points and its name, orientation, resolution, duplex,
// colour mode, paper source). The block comes from database files, so reading trusts nothing: unknown
// keys are skipped and a value out of range leaves the queue's default. A block that does not begin
// with the magic line was written elsewhere; it is kept as it is and printing uses the queue's defaults.

#include "platform/base/String.h"

#include <string>

struct CPrinterSettingsBlock
{
    // Each field unset (the queue's default) until read or set.
    double m_dPageWidthPoints = 0;
    double m_dPageHeightPoints = 0;
    CString m_strPageName;
    int m_nOrientation = -1; // 0 portrait, 1 landscape
    int m_nResolution = 0;   // dots per inch
    int m_nDuplex = -1;      // 0 none, 1 long side, 2 short side
    int m_nColourMode = -1;  // 0 greys, 1 colour
    int m_nPaperSource = -1; // the print system's number of the source

    static constexpr double kMaxPagePoints = 14400; // 200 inches
    static constexpr int kMinResolution = 72;
    static constexpr int kMaxResolution = 4800;
    static constexpr int kMaxPaperSource = 64;
    // A longer block is not read.
    static constexpr size_t kMaxBlockBytes = 4096;

    // FALSE, the fields unset, for a block that is not ours.
    BOOL Read(const std::string& block);
    // The magic line and every field that is set.
    std::string Write() const;
};
