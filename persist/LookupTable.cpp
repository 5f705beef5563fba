/*
 * Reads a text file of key and value lines into an array of pairs and looks values up by key,
 * ignoring case. Load empties the table, picks the file's reading, passes each line to AddLine and
 * sorts at the end; the binary search behind Lookup depends on that sort. Since conversion to the
 * program's text can lose letters, different file keys may come to read alike. AddLine leaves such
 * lines out and records a note, and LookupAsWritten compares the original texts before it accepts
 * a match.
 */
#include "persist/LookupTable.h"

#include "persist/FileErrorMessage.h"
#include "persist/FileTypes.h"
#include "persist/TextFiles.h"
#include "persist/TextStream.h"
#include "persist/UiServices.h"
#include "platform/base/Codepage.h"
#include "platform/base/MatchFolding.h"
#include "platform/base/TextReading.h"
#include "text/AnsiChars.h"
#include "text/QuickSort.h"
#include "text/Trim.h"

#include <memory>
#include <string>

namespace {

// The longest line read as one; a longer one is read as several.
constexpr size_t kLineLength = 2047;

int ComparePairsAt(void* context, int i, int j, DWORD_PTR)
{
    const CLookupPairArray& pairs = *static_cast<const CLookupPairArray*>(context);
    return CompareLookupPairs(*pairs.GetPair(i), *pairs.GetPair(j));
}

// The probe is the first operand and the element the second, the same direction as in the sort.
int CompareProbeAt(void* context, const void* key, int index, DWORD_PTR)
{
    const CLookupPairArray& pairs = *static_cast<const CLookupPairArray*>(context);
    return CompareLookupPairs(*static_cast<const CLookupPair*>(key), *pairs.GetPair(index));
}

} // namespace

bool CLookupTable::CKeyLess::operator()(const CString& a, const CString& b) const
{
    return CompareAnsiNoCase(a, b) < 0;
}

int CompareLookupPairs(const CLookupPair& a, const CLookupPair& b)
{
    return CompareAnsiNoCase(a.m_strKey, b.m_strKey);
}

void CLookupPairArray::Sort()
{
    QuickSort(this, int(GetSize()), ComparePairsAt, SwapArrayItems, 0);
}

int CLookupPairArray::Find(const CLookupPair& probe) const
{
    // The cast only satisfies the parameter type of the search; the callback reads the array as
    // const.
    const int found =
        BinarySearch(&probe, const_cast<CLookupPairArray*>(this), int(GetSize()), CompareProbeAt, 0);
    return found >= 0 ? found : -1;
}

// Returns 1 on success and 0 after a warning. The former content is gone in either case, even when
// the file can't be opened.
int CLookupTable::Load(LPCTSTR fileName, char separator)
{
    m_pairs.DeleteAll();
    m_notes.clear();
    FILE* file = OpenFileStream(fileName, "rb");
    if (!file) {
        ShowWarningText(GetFileErrorMessage(FileErrorOpenRead, fileName, kFileTypeText));
        return 0;
    }
    CTextStream stream(file);
    const ETextReading reading = stream.ChooseReading();
    if (!stream.HoldsText()) {
        CloseFileStream(file);
        ShowWarningText(GetFileErrorMessage(FileErrorNotText, fileName, kFileTypeText));
        return 0;
    }
    CString line;
    CFileKeys keys;
    for (int number = 1; stream.ReadLine(line); ++number) {
        const std::string_view text = line.View();
        size_t start = 0;
        // A line of 5000 one-byte characters is passed on as pieces of 2047, 2047 and 906, all
        // under the same line number. The separator goes by reference, so a change made by one
        // line holds for the following ones of this load.
        do {
            // Characters counted as the reading holds them, so that a letter is never cut in two.
            size_t end = start;
            for (size_t characters = 0; end < text.size() && characters < kLineLength; ++characters) {
                if (reading == ETextReading::kUtf8)
                    DecodeUtf8(text, end);
                else
                    ++end;
            }
            AddLine(text.substr(start, end - start), reading, number, separator, keys);
            start = end;
        } while (start < text.size());
    }
    // ReadLine ends the loop on a failure as well as at the end of the file, so the stream is
    // asked which it was, while it is still open. A table read in part is discarded.
    const BOOL failed = stream.HasFailed();
    CloseFileStream(file);
    if (failed) {
        m_pairs.DeleteAll();
        m_notes.clear();
        ShowWarningText(GetFileErrorMessage(FileErrorRead, fileName, kFileTypeText));
        return 0;
    }
    m_pairs.Sort();
    return 1;
}

void CLookupTable::AddLine(std::string_view fileLine, ETextReading reading, int number, char& separator,
                           CFileKeys& keys)
{
    // A line break some programs write inside a field is a blank in a table of one-line keys and values.
    const std::string taken = WithFieldLineBreaks(fileLine, false);
    const std::string_view line = taken;
    CLetterFit fit;
    CString text(ProgramText(line, reading, &fit));
    TrimText(text);
    if (text.IsEmpty()) return;
    // ";SEP=" makes "=" the separator from the next line on. This test must precede the one for
    // ";" below, which would skip the line as a comment.
    if (text.GetLength() == 5 && text.Left(4) == ";SEP") {
        separator = text[4];
        return;
    }
    if (text[0] == ';') return;
    // The key ends at the separator as the file holds it, so that no stand-in of a lost letter is
    // taken for the separator.
    CString trimmed(line);
    TrimText(trimmed);
    const std::string_view bytes = trimmed.View();
    // A separator of 0 gives an empty mark. It must not be searched for, as an empty string is
    // found at position 0; instead the whole line becomes the key, with an empty value.
    const std::string mark = separator ? FileText(std::string_view(&separator, 1), reading) : std::string();
    const size_t at = mark.empty() ? std::string_view::npos : bytes.find(mark);
    CLetterFit keyFit;
    auto pair = std::make_unique<CLookupPair>();
    // Only the first separator splits: with "=", the line "a = b=c" gives the key "a" and the
    // value "b=c".
    pair->m_strKey = CString(ProgramText(bytes.substr(0, at), reading, &keyFit));
    if (at != std::string_view::npos)
        pair->m_strValue = CString(ProgramText(bytes.substr(at + mark.size()), reading));
    TrimText(pair->m_strKey);
    TrimText(pair->m_strValue);
    if (pair->m_strKey.IsEmpty()) return;
    // Two keys that lost letters may read alike and would share one translation.
    if (keyFit.nLost > 0) {
        // TRUE in a note goes with a line that is left out of the table, FALSE with one that is
        // kept.
        m_notes.push_back({number, text, TRUE, {}, {}});
        return;
    }
    const std::string fileKey = Utf8Text(bytes.substr(0, at), reading);
    // Trimmed of ASCII blanks alone: a byte of a UTF-8 letter may be a blank of the code page.
    const size_t from = fileKey.find_first_not_of(" \t");
    const std::string key = from == std::string::npos
                                ? std::string()
                                : fileKey.substr(from, fileKey.find_last_not_of(" \t") + 1 - from);
    // The first line with a key stays the reference for later ones. A later line whose key reads
    // the same but differs in the file, even after folding, is left out and noted with both texts;
    // a true repeat goes on and is added too.
    const auto [earlier, first] = keys.try_emplace(pair->m_strKey, key);
    if (!first && FoldedForMatching(earlier->second) != FoldedForMatching(key)) {
        m_notes.push_back({number, text, TRUE, key, earlier->second});
        return;
    }
    if (!fit.IsExact()) m_notes.push_back({number, text, FALSE, {}, {}});
    // Left empty when the key was converted exactly; LookupAsWritten takes an empty file key to
    // mean that m_strKey is the true text.
    if (!keyFit.IsExact()) pair->m_strFileKey = key;
    pair->m_nLine = number;
    // The array takes over the pair; release keeps the unique_ptr from deleting it as well.
    m_pairs.Add(pair.release());
}

// A null result has two meanings, told apart by `alike`: null when no key matches, otherwise the
// pair whose key reads the same but stands for another text in its file. An empty fileText says
// that `key` itself is the exact text.
LPCTSTR CLookupTable::LookupAsWritten(LPCTSTR key, const std::string& fileText,
                                      const CLookupPair*& alike) const
{
    alike = nullptr;
    int index = -1;
    LPCTSTR value = Lookup(key, &index);
    if (!value) return nullptr;
    const CLookupPair& pair = *m_pairs.GetPair(index);
    // Keys equal ignoring case that both stand for themselves are one text.
    if (pair.m_strFileKey.empty() && fileText.empty()) return value;
    // A side without a recorded file text is converted to UTF-8, so that both are compared in one
    // encoding.
    const std::string tableText = pair.m_strFileKey.empty() ? pair.m_strKey.ToUtf8() : pair.m_strFileKey;
    const std::string valueText = fileText.empty() ? CString(key).ToUtf8() : fileText;
    if (FoldedForMatching(tableText) == FoldedForMatching(valueText)) return value;
    alike = &pair;
    return nullptr;
}

// The returned pointer leads into the pair's own string and the index is a position in the sorted
// array, so neither may be kept across another Load.
LPCTSTR CLookupTable::Lookup(LPCTSTR key, int* index) const
{
    if (index) *index = -1;
    if (!key) return nullptr;
    CLookupPair probe;
    probe.m_strKey = key;
    const int found = m_pairs.Find(probe);
    if (found < 0) return nullptr;
    if (index) *index = found;
    return m_pairs.GetPair(found)->m_strValue;
}
