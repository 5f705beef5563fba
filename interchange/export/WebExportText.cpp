/*
 * Works on texts alone, character by character, and keeps nothing between calls. Templates and
 * names are split with regard to brackets, but a built line is split at every bar, so a value must
 * have lost its own bars before it is joined into a line. Renumbering checks the id and both
 * parents on a copy of the fields and replaces the line only when they all pass.
 */
#include "interchange/export/WebExportText.h"

#include "text/AnsiChars.h"
#include "text/NumberText.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr char kKeptPunctuation[] = " |_-'\"@$%*()+=[]{}#~;:.,/?";
constexpr char kFieldSeparator = '|';
// The fields a renumbered line must have: the id, the name, the date of birth, the sire and the dam,
// and at least one more.
constexpr int kRenumberedFields = 6;
constexpr int kSireField = 3;
constexpr int kDamField = 4;

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// The record number a text reads as: its leading digits, after an optional sign; -1 for none.
int ReadRecordNumber(const CString& text)
{
    // Text after the digits is ignored here, so "12a" gives 12; the callers compare the text with
    // the number written back to catch such spellings. Numbers above 1048575 give -1.
    const char* start = text;
    char* end = nullptr;
    const long read = std::strtol(start, &end, 10);
    if (end == start || read < 0 || read > 0xFFFFF) return -1;
    return int(read);
}

std::vector<CString> SplitFields(const CString& line)
{
    std::vector<CString> fields(1);
    for (int n = 0; n < line.GetLength(); ++n) {
        if (line[n] == kFieldSeparator)
            fields.emplace_back();
        else
            fields.back() += line[n];
    }
    return fields;
}

// A sire or dam field renumbered; FALSE for the record id of an exported animal written otherwise
// than as its number's decimal text.
BOOL RenumberParent(CString& field, const WebNumberOf& numberOf)
{
    field = Trimmed(field);
    if (field.IsEmpty() || field == "-1") return TRUE;
    const int record = ReadRecordNumber(field);
    const int number = record < 0 ? -1 : numberOf(record);
    // This comes before the spelling check: with record 7 not exported, "007" becomes "-1", but
    // with 7 exported it fails and stays in field for the caller to report.
    if (number < 0) {
        field = "-1";
        return TRUE;
    }
    if (field != IntToString(record)) return FALSE;
    field = IntToString(number);
    return TRUE;
}

} // namespace

BOOL IsWebLineCharacter(int code)
{
    // A plain char can be negative for an accented letter; the mask brings it into 0 to 255.
    code &= 0xFF;
    // strchr also finds the closing zero of the list, so code 0 must be ruled out first.
    return IsAnsiLetter(code) || IsAnsiDigit(code) || (code && std::strchr(kKeptPunctuation, code));
}

CString KeepWebLineCharacters(const CString& text)
{
    CString kept;
    for (int n = 0; n < text.GetLength(); ++n)
        if (IsWebLineCharacter(BYTE(text[n]))) kept += text[n];
    return kept;
}

CString CleanWebField(const CString& value)
{
    CString field = value;
    // Bars go first, so that blanks behind them are trimmed too: "| Rex" becomes "Rex".
    field.Remove(kFieldSeparator);
    field.Trim();
    return field;
}

std::vector<CString> SplitWebKeywords(const CString& text)
{
    std::vector<CString> keywords;
    CString piece;
    int depth = 0;
    const auto finish = [&] {
        CString keyword = CleanWebField(piece);
        piece.Empty();
        if (keyword.IsEmpty()) return;
        MakeLowerAnsi(keyword);
        keywords.push_back(keyword);
    };
    for (int n = 0; n < text.GetLength(); ++n) {
        const char c = text[n];
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        // "Rex (von Au) Max" gives "rex", "(von au)" and "max". A bracket left open keeps the rest
        // of the text in one piece.
        if (c == ' ' && depth == 0)
            finish();
        else
            piece += c;
    }
    finish();
    return keywords;
}

std::vector<CString> SplitWebTemplate(const CString& templateText)
{
    std::vector<CString> pieces(1);
    int angles = 0;
    int squares = 0;
    for (int n = 0; n < templateText.GetLength(); ++n) {
        const char c = templateText[n];
        // "\<" is a literal "<" in a template: it opens nothing.
        if (c == '\\' && n + 1 < templateText.GetLength()) {
            // Both characters are kept, since the pieces are still templates; taking them as a
            // pair also keeps an escaped bar from splitting.
            pieces.back() += c;
            pieces.back() += templateText[++n];
            continue;
        }
        if (c == '<') ++angles;
        if (c == '>' && angles > 0) --angles;
        if (c == '[') ++squares;
        if (c == ']' && squares > 0) --squares;
        if (c == kFieldSeparator && angles == 0 && squares == 0)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

EWebRenumbering RenumberWebLine(CString& line, int number, const WebNumberOf& numberOf, CString& wrong)
{
    const int bar = line.Find(kFieldSeparator);
    const CString id = Trimmed(bar < 0 ? line : line.Left(bar));
    const int record = ReadRecordNumber(id);
    if (record < 0 || id != IntToString(record) || numberOf(record) < 0) {
        wrong = id;
        return EWebRenumbering::kInvalidRecord;
    }
    std::vector<CString> fields = SplitFields(line);
    if (int(fields.size()) < kRenumberedFields) return EWebRenumbering::kDone;
    for (const int parent : {kSireField, kDamField}) {
        if (!RenumberParent(fields[size_t(parent)], numberOf)) {
            wrong = fields[size_t(parent)];
            return parent == kSireField ? EWebRenumbering::kInvalidSire : EWebRenumbering::kInvalidDam;
        }
    }
    fields[0] = IntToString(number);
    CString renumbered;
    for (size_t n = 0; n < fields.size(); ++n) {
        // Bars go only between fields, so empty ones, the last included, keep their place.
        if (n > 0) renumbered += kFieldSeparator;
        renumbered += fields[n];
    }
    line = renumbered;
    return EWebRenumbering::kDone;
}
