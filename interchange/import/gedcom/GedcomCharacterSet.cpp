/*
 * Gives a GEDCOM text in two forms: the Windows-1252 text the program stores and the UTF-8 text a
 * summary shows beside it. FindGedcomCharacterSet picks the set, and that value then steers a
 * switch in each of the two paths. Both paths end in a step shared by all sets that deals with
 * stray control characters. Only the stored form counts its losses, in the caller's CLetterFit, so
 * asking for the shown form as well counts nothing twice.
 */
#include "interchange/import/gedcom/GedcomCharacterSet.h"

#include "interchange/import/ImportFileText.h"
#include "platform/base/AnselText.h"
#include "platform/base/Codepage.h"
#include "platform/base/LegacyCodePages.h"
#include "platform/base/TextReading.h"

#include <string>

namespace {

constexpr char kStandIn = '?';

// The bytes as they stand, those above ASCII's as the stand-in, counted as lost.
std::string AsciiText(std::string_view text, CLetterFit* fit)
{
    std::string kept(text);
    for (char& c : kept) {
        // The cast matters where char is signed: the byte 0xE9 would be -23 there and pass as
        // ASCII.
        if (static_cast<unsigned char>(c) < 0x80) continue;
        c = kStandIn;
        if (fit) ++fit->nLost;
    }
    return kept;
}

} // namespace

BOOL FindGedcomCharacterSet(const CString& name, EGedcomCharacterSet& set)
{
    static const struct
    {
        LPCTSTR name;
        EGedcomCharacterSet set;
    } kNames[] = {
        {"UTF-8", EGedcomCharacterSet::kUtf8},          {"UNICODE", EGedcomCharacterSet::kUtf8},
        {"ANSEL", EGedcomCharacterSet::kAnsel},         {"IBMPC", EGedcomCharacterSet::kIbmPc},
        {"MACINTOSH", EGedcomCharacterSet::kMacintosh}, {"ASCII", EGedcomCharacterSet::kAscii},
        {"ANSI", EGedcomCharacterSet::kAnsi},
    };
    for (const auto& known : kNames) {
        if (name.CompareNoCase(known.name) != 0) continue;
        set = known.set;
        return TRUE;
    }
    return FALSE;
}

namespace {

// ANSEL, IBM PC and Macintosh texts go through UTF-16, so that one conversion decides which
// letters fit Windows-1252. For ANSEL both steps get `fit`, which adds up what decoding and
// fitting each lose.
std::string SetText(std::string_view text, EGedcomCharacterSet set, CLetterFit* fit)
{
    switch (set) {
    case EGedcomCharacterSet::kUtf8:
        return Utf8ToCp1252Plain(text, fit, kStandIn);
    case EGedcomCharacterSet::kAnsel:
        return Utf16ToCp1252Plain(AnselToUtf16(text, fit), fit, kStandIn);
    case EGedcomCharacterSet::kIbmPc:
        return Utf16ToCp1252Plain(LegacyCodePageToUtf16(text, ELegacyCodePage::kIbmPc437), fit, kStandIn);
    case EGedcomCharacterSet::kMacintosh:
        return Utf16ToCp1252Plain(LegacyCodePageToUtf16(text, ELegacyCodePage::kMacRoman), fit, kStandIn);
    case EGedcomCharacterSet::kAscii:
        return AsciiText(text, fit);
    case EGedcomCharacterSet::kAnsi:
        // ANSI leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return ProgramText(text, ETextReading::kWindows1252, fit, kStandIn);
}

std::string SetFileText(std::string_view text, EGedcomCharacterSet set)
{
    switch (set) {
    case EGedcomCharacterSet::kUtf8:
        return std::string(text);
    case EGedcomCharacterSet::kAnsel:
        return Utf16ToUtf8(AnselToUtf16(text));
    case EGedcomCharacterSet::kIbmPc:
        return Utf16ToUtf8(LegacyCodePageToUtf16(text, ELegacyCodePage::kIbmPc437));
    case EGedcomCharacterSet::kMacintosh:
        return Utf16ToUtf8(LegacyCodePageToUtf16(text, ELegacyCodePage::kMacRoman));
    // One byte above 0x7F becomes the several bytes of the replacement character, so the text can
    // grow and is built anew.
    case EGedcomCharacterSet::kAscii: {
        std::string shown;
        for (const char c : text)
            shown += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c)
                                                          : std::string(kReplacementCharacterUtf8);
        return shown;
    }
    case EGedcomCharacterSet::kAnsi:
        return ShownFileText(text, ETextReading::kWindows1252);
    }
    // Each named set has returned by now; this gives a value outside the enumeration a result.
    return std::string(text);
}

} // namespace

CString GedcomProgramText(std::string_view text, EGedcomCharacterSet set, CLetterFit* fit)
{
    std::string kept = SetText(text, set, fit);
    // Runs on the converted text, so one pass serves every set and its replacements join the
    // losses SetText has already counted in `fit`.
    ReplaceStrayControls(kept, fit, kStandIn);
    return CString(kept);
}

std::string GedcomFileText(std::string_view text, EGedcomCharacterSet set)
{
    // Whatever the set, SetFileText has given UTF-8 by now, hence the fixed reading here.
    return ShownFileText(SetFileText(text, set), ETextReading::kUtf8);
}
