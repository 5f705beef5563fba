#include "interchange/import/compuped/CompupedRecords.h"

#include "platform/base/Codepage.h"
#include "text/Trim.h"

#include <algorithm>
#include <string>

CString ReadCompupedText(const BYTE* block, size_t offset, size_t width)
{
    const char* start = reinterpret_cast<const char*>(block + offset);
    size_t length = 0;
    while (length < width && start[length] != 0)
        ++length;
    CString text(start, int(length));
    TrimText(text);
    return text;
}

namespace {

BOOL IsKeptLetter(char c)
{
    const BYTE code = BYTE(c);
    const bool control = code < 0x20 && c != '\t' && c != '\r' && c != '\n';
    return !control && !IsUnassignedInCp1252(code);
}

} // namespace

CString CompupedKeptLetters(const CString& text, CImportFileText& file)
{
    file = CImportFileText();
    const std::string_view bytes = text.View();
    if (std::all_of(bytes.begin(), bytes.end(), IsKeptLetter)) return text;
    std::string kept;
    for (const char c : bytes) {
        if (IsKeptLetter(c)) {
            kept += c;
            file.m_text += Cp1252ToUtf8(std::string_view(&c, 1));
        } else {
            kept += '?';
            file.m_text += kReplacementCharacterUtf8;
            ++file.m_fit.nLost;
        }
    }
    return CString(std::move(kept));
}

DWORD ReadCompupedNumber(const BYTE* block, size_t offset)
{
    const BYTE* p = block + offset;
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

BOOL IsCompupedBlockInUse(const BYTE* block, size_t flag1, size_t flag2)
{
    return block[flag1] == 0 && block[flag2] == 0;
}

BOOL DecodeCompupedDate(DWORD packed, CPartialDate& date)
{
    const int year = int(packed >> 16);
    int month = int((packed >> 8) & 0xFF);
    int day = int(packed & 0xFF);
    if (year == 0) return FALSE;
    if (day > 31) day = 0;
    if (month > 12) month = 0;
    return date.Set(year, month, day, TRUE);
}

CString CompupedDateText(DWORD packed)
{
    CString text;
    text.Format("%04u-%02u-%02u", unsigned(packed >> 16), unsigned((packed >> 8) & 0xFF),
                unsigned(packed & 0xFF));
    return text;
}

BOOL IsCompupedLetterGiven(BYTE letter)
{
    return letter != 0 && letter != ' ';
}

int CompupedTitleIndex(BYTE letter)
{
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    if (letter >= 'a' && letter <= 'z') return letter - 'a' + 26;
    return -1;
}

BOOL DecodeCompupedSex(BYTE letter, BOOL& male, BOOL& entire)
{
    switch (letter) {
    case 'F':
        male = FALSE, entire = TRUE;
        return TRUE;
    case 'M':
        male = TRUE, entire = TRUE;
        return TRUE;
    case 'N':
        male = TRUE, entire = FALSE;
        return TRUE;
    case 'S':
        male = FALSE, entire = FALSE;
        return TRUE;
    default:
        return FALSE;
    }
}

CString MergeCompupedGenes(const BYTE* genes)
{
    CString text;
    for (size_t n = 0; n < compuped::animal::kGeneCount; ++n)
        if (IsCompupedLetterGiven(genes[n])) text += char(genes[n]);
    return text;
}
