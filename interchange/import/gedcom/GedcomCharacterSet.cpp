#include "interchange/import/gedcom/GedcomCharacterSet.h"

#include "platform/base/AnselText.h"
#include "platform/base/LegacyCodePages.h"

#include <string>

namespace {

constexpr char kStandIn = '?';

BOOL IsUnassignedInWindows1252(unsigned char code)
{
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

// The bytes as they stand, those `refused` turns away as the stand-in, counted as lost.
template <typename Refused> std::string KeptBytes(std::string_view text, CLetterFit* fit, Refused refused)
{
    std::string kept(text);
    for (char& c : kept) {
        if (!refused(static_cast<unsigned char>(c))) continue;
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

CString GedcomProgramText(std::string_view text, EGedcomCharacterSet set, CLetterFit* fit)
{
    switch (set) {
    case EGedcomCharacterSet::kUtf8:
        return CString(Utf8ToCp1252Plain(text, fit, kStandIn));
    case EGedcomCharacterSet::kAnsel:
        return CString(Utf16ToCp1252Plain(AnselToUtf16(text, fit), fit, kStandIn));
    case EGedcomCharacterSet::kIbmPc:
        return CString(
            Utf16ToCp1252Plain(LegacyCodePageToUtf16(text, ELegacyCodePage::kIbmPc437), fit, kStandIn));
    case EGedcomCharacterSet::kMacintosh:
        return CString(
            Utf16ToCp1252Plain(LegacyCodePageToUtf16(text, ELegacyCodePage::kMacRoman), fit, kStandIn));
    case EGedcomCharacterSet::kAscii:
        return CString(KeptBytes(text, fit, [](unsigned char code) { return code >= 0x80; }));
    case EGedcomCharacterSet::kAnsi:
        break;
    }
    return CString(KeptBytes(text, fit, IsUnassignedInWindows1252));
}
