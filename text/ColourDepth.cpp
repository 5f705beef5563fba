/*
 * Turns colour depth codes into stored letters, names and bits per pixel, and settles the depth
 * for drawing on a device. ResolveColourDepth takes the device's own bits for the device code and
 * asks BitsForColourDepth for the others, then fits the result to the device. The automatic code
 * leads on to AutomaticBits, which also reads the machine speed level and the display depth, so
 * equal arguments can give different answers.
 */
#include "text/ColourDepth.h"

#include "platform/base/String.h"
#include "text/ShellValues.h"

#include <algorithm>

namespace {

// The code is the index into this array and both name arrays, so the three must keep the same
// order and kCodeCount entries.
const LPCTSTR kCodes[] = {"1", "4", "8", "f", "d", "a"};
const LPCTSTR kBritishNames[] = {"Black + White", "16 Colours", "256 Colours",
                                 "Full Colour",   "Device",     "Auto"};
const LPCTSTR kAmericanNames[] = {"Black + White", "16 Colors", "256 Colors", "Full Color", "Device", "Auto"};
constexpr int kCodeCount = 6;

constexpr int kDevice = 4;
constexpr int kAutomatic = 5;

// Two resolutions by machine speed level 2, 3 and 4: above the upper one pictures are drawn in
// black and white, above the lower one in 256 colours, else in full colour.
struct ResolutionThresholds
{
    int lower;
    int upper;
};
constexpr ResolutionThresholds kThresholds[] = {{150, 300}, {300, 600}, {600, 1200}};

int AutomaticBits(BOOL forPrinting, int dotsPerInch, BOOL smoothing)
{
    const int level = MachineSpeedLevel();
    int bits;
    // Level 1 and below always give black and white; levels 2 and 3 do so unless smoothing is on.
    if (level <= 1 || (level <= 3 && !smoothing)) {
        bits = 1;
    } else {
        // Level 2 takes entry 0, and 4 or more takes entry 2. At level 3 with smoothing, 600 dots
        // per inch gives 8 bits and 601 gives 1.
        const ResolutionThresholds& limits = kThresholds[std::min(level, 4) - 2];
        if (dotsPerInch > limits.upper)
            bits = 1;
        else if (dotsPerInch > limits.lower)
            bits = 8;
        else if (forPrinting)
            bits = 24;
        else
            bits = DisplayColourDepth == 16 || DisplayColourDepth == 32 ? 24 : DisplayColourDepth;
    }
    // Off the printer, a display of fewer than 16 bits also caps the result.
    if (!forPrinting && DisplayColourDepth < 16) bits = std::min(bits, DisplayColourDepth);
    return bits;
}

} // namespace

LPCTSTR ColourDepthCode(int code)
{
    return code >= 0 && code < kCodeCount ? kCodes[code] : "1";
}

BOOL ParseColourDepthCode(LPCTSTR text, int& code)
{
    if (!text || !*text) return FALSE;
    const CString given(text);
    for (int i = 0; i < kCodeCount; ++i) {
        if (given.CompareNoCase(kCodes[i]) == 0) {
            code = i;
            return TRUE;
        }
    }
    return FALSE;
}

LPCTSTR ColourDepthName(int code)
{
    if (code < 0 || code >= kCodeCount) return "";
    return AmericanEnglish ? kAmericanNames[code] : kBritishNames[code];
}

int ColourDepthFromBits(int bitsPerPixel)
{
    if (bitsPerPixel > 23) return 3;
    // Everything from 8 to 23 bits counts as 256 colours, 16 bits included.
    if (bitsPerPixel >= 8) return 2;
    if (bitsPerPixel >= 4) return 1;
    return 0;
}

int BitsForColourDepth(int code, BOOL forPrinting, int dotsPerInch, BOOL smoothing)
{
    switch (code) {
    case 0:
        return 1;
    case 1:
        return 4;
    case 2:
        return 8;
    case 3:
        return 24;
    case kAutomatic:
        return AutomaticBits(forPrinting, dotsPerInch, smoothing);
    default:
        return 1;
    }
}

void ResolveColourDepth(BOOL forPrinting, int dotsPerInch, int code, BOOL smoothing, int deviceBits,
                        int* bits, BOOL* smoothingInEffect)
{
    int result = code == kDevice ? deviceBits : BitsForColourDepth(code, forPrinting, dotsPerInch, smoothing);
    // Depths of 16 and 32 are replaced by 8 and 24, so the device code on a 32-bit device gives
    // 24.
    if (result == 16)
        result = 8;
    else if (result == 32)
        result = 24;
    // Full colour on a 4-bit device comes down from 24 to 4, which also turns smoothing off below.
    // A 16-bit device does not limit it.
    if (deviceBits < 16) result = std::min(result, deviceBits);
    if (bits) *bits = result;
    if (smoothingInEffect) *smoothingInEffect = result > 7 ? smoothing : FALSE;
}
