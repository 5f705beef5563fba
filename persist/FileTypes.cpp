#include "persist/FileTypes.h"

#include "persist/Unscramble.h"
#include "text/AnsiChars.h"
#include "text/Split.h"
#include "text/Trim.h"

#include <array>

namespace {

struct CFileTypeRow
{
    LPCTSTR m_name;
    LPCTSTR m_extensions;
    LPCTSTR m_code;
};

// Rows 1 to 22; the names of rows 2 and 19 are worked out at run time.
const CFileTypeRow kFileTypes[kFileTypeCount] = {
    {"Word document", "doc", "W"},
    {nullptr, "crc", "cp4"},
    {"GEDCOM", "ged", "ged"},
    {"enhanced metafile", "emf", "em"},
    {"metafile", "wmf", "wm"},
    {"JPEG image", "jpg,jpe,jpeg", "jp"},
    {"PNG image", "png", "pn"},
    {"Quilbo graphics file", "pvg", "pv"},
    {"Windows bitmap", "bmp", "b"},
    {"HTML", "html", "h"},
    {"PDF", "pdf", "d"},
    {"compiled HTML help file", "chm", "ch"},
    {"DLL", "dll", "dl"},
    {"program", "exe", "ex"},
    {"standard genetics configuration", "gen", "ge"},
    {"text", "txt,csv", "t"},
    {"Web Database", "dbw", "db"},
    {"XML", "xml", "xm"},
    {nullptr, nullptr, "doc"},
    {"genetics configuration", "", "G"},
    {"picture", "", "p"},
    {"bitmap", "", "wb"},
};

// The name of type 2 is kept scrambled in the program.
constexpr char kScrambleKey[] = "Pellidor file types";
constexpr char kScrambledPlain[] = "Compuped 4 animals";
constexpr int kScrambledLength = int(sizeof(kScrambledPlain)) - 1;
constexpr std::array<BYTE, kScrambledLength> kScrambledName = [] {
    std::array<BYTE, kScrambledLength> bytes{};
    for (int i = 0; i < kScrambledLength; ++i)
        bytes[size_t(i)] = BYTE(kScrambledPlain[i] ^ kScrambleKey[i]);
    return bytes;
}();

// The database type's name and extension, from the fourth line of the document template string
// ("... name (*.ext) ..."); worked out again while they are empty.
constexpr UINT kDocumentTemplateString = 103;
CString g_databaseName;
CString g_databaseExtension;

void WorkOutDatabaseType()
{
    if (!g_databaseName.IsEmpty() && !g_databaseExtension.IsEmpty()) return;
    CString templateText;
    if (!templateText.LoadString(kDocumentTemplateString)) return;
    CStringArray lines;
    SplitLines(lines, templateText);
    if (lines.GetSize() < 4) return;
    const CString& line = lines[3];
    const int open = line.Find("(*.");
    if (open < 0) return;
    CString name = line.Left(open);
    TrimText(name);
    const int close = line.Find(')', open + 3);
    CString extension = close < 0 ? line.Mid(open + 3) : line.Mid(open + 3, close - open - 3);
    TrimText(extension);
    g_databaseName = name;
    g_databaseExtension = extension;
}

BOOL IsKnown(int type)
{
    return type >= 1 && type <= kFileTypeCount;
}

} // namespace

CString GetFileTypeName(int type)
{
    if (!IsKnown(type)) return "unknown";
    if (type == 2) return UnscrambleText(kScrambleKey, kScrambledName.data(), kScrambledLength);
    if (type == kFileTypeDatabase) {
        WorkOutDatabaseType();
        return g_databaseName;
    }
    return kFileTypes[type - 1].m_name;
}

CString GetFileTypeExtensions(int type, BOOL firstOnly)
{
    if (!IsKnown(type)) return "???";
    if (type == kFileTypeDatabase) {
        WorkOutDatabaseType();
        return g_databaseExtension;
    }
    const CString list = kFileTypes[type - 1].m_extensions;
    const int comma = list.Find(',');
    return firstOnly && comma >= 0 ? list.Left(comma) : list;
}

void GetFileTypeMembers(int type, CUIntArray& numbers)
{
    numbers.RemoveAll();
    static const UINT kGenetics[] = {15, 16};
    static const UINT kPicture[] = {9, 6, 4, 5, 8, 11};
    static const UINT kBitmap[] = {9, 6, 7};
    const auto fill = [&numbers](const auto& members) {
        for (UINT member : members)
            numbers.Add(member);
    };
    if (type == 20) fill(kGenetics);
    if (type == 21) fill(kPicture);
    if (type == 22) fill(kBitmap);
}

int FindFileTypeByExtension(LPCTSTR name)
{
    if (!name) return 0;
    const CString text(name);
    const int dot = text.ReverseFind('.');
    if (dot < 0) return 0;
    const CString extension = text.Mid(dot + 1);
    for (int type = 1; type <= kFileTypeCount; ++type) {
        CStringArray entries;
        SplitStringAt(GetFileTypeExtensions(type, FALSE), entries, ',', SplitTrim);
        for (const CString& entry : entries)
            if (CompareAnsiNoCase(entry, extension) == 0) return type;
    }
    return 0;
}

BOOL IsFileOfType(LPCTSTR name, int type)
{
    return FindFileTypeByExtension(name) == type;
}

CString GetFileTypeCode(int type)
{
    return IsKnown(type) ? kFileTypes[type - 1].m_code : "?";
}

BOOL ParseFileTypeCode(LPCTSTR code, int& type)
{
    if (!code || !*code) return FALSE;
    for (int i = 1; i <= kFileTypeCount; ++i) {
        if (CString(kFileTypes[i - 1].m_code) == code) {
            type = i;
            return TRUE;
        }
    }
    return FALSE;
}
