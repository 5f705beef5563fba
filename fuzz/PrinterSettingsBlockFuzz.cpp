// The printer settings block that printer/paper configurations carry inside database files.

#include "fuzz/FuzzTarget.h"
#include "persist/PrinterSettingsBlock.h"

#include <string>

void FuzzOneInput(const BYTE* data, size_t size)
{
    CPrinterSettingsBlock settings;
    if (!settings.Read(std::string(reinterpret_cast<const char*>(data), size))) return;
    // What was read writes and reads back the same.
    CPrinterSettingsBlock again;
    if (!again.Read(settings.Write()) || again.Write() != settings.Write()) __builtin_trap();
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CPrinterSettingsBlock settings;
    settings.m_dPageWidthPoints = 595.276;
    settings.m_dPageHeightPoints = 841.89;
    settings.m_strPageName = "A4";
    settings.m_nOrientation = 1;
    settings.m_nResolution = 600;
    settings.m_nDuplex = 1;
    settings.m_nColourMode = 0;
    settings.m_nPaperSource = 2;
    const std::string block = settings.Write();
    return {FuzzBytes(block.begin(), block.end())};
}
