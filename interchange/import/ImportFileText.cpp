/*
 * Turns text read from a file into the program's letters and keeps, for text that did not come
 * through whole, a UTF-8 copy of what the file wrote. ReadFileText makes both from the same bytes;
 * FileTextOfWords later cuts that copy down to the words behind a part of the converted text. The
 * cut relies on one word splitter, so the same `groups` choice must be used for counting, joining
 * and cutting.
 */
#include "interchange/import/ImportFileText.h"

#include "platform/base/Codepage.h"
#include "text/Split.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CString> Words(const CString& text, BOOL groups)
{
    CStringArray words;
    if (groups)
        SplitString(text, words, " ");
    else
        SplitString(text, words, " ", SplitTrim, -1, '\0', '\0');
    std::vector<CString> list;
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
        list.push_back(words[i]);
    return list;
}

} // namespace

std::string ShownFileText(std::string_view text, ETextReading reading)
{
    std::string shown;
    if (text.find(kFieldLineBreak) != std::string_view::npos) {
        const std::string blanks = WithFieldLineBreaks(text, false);
        return ShownFileText(blanks, reading);
    }
    if (reading == ETextReading::kWindows1252) {
        for (const char c : text) {
            const auto code = static_cast<unsigned char>(c);
            shown += IsUnassignedInCp1252(code) || IsStrayControl(code)
                         ? std::string(kReplacementCharacterUtf8)
                         : Cp1252ToUtf8(std::string_view(&c, 1));
        }
        return shown;
    }
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        // DecodeUtf8 moves `i` past the character, so the bytes from `start` to `i` are copied as
        // the file had them.
        const char32_t u = DecodeUtf8(text, i);
        if (u == 0xFFFD || (u < 0x80 && IsStrayControl(static_cast<unsigned char>(u))) ||
            (u >= 0x80 && u < 0xA0))
            shown += kReplacementCharacterUtf8;
        else
            shown += text.substr(start, i - start);
    }
    return shown;
}

CString ReadFileText(std::string_view text, ETextReading reading, CImportFileText& file, char replacement)
{
    file.m_fit = CLetterFit();
    CString converted(ProgramText(text, reading, &file.m_fit, replacement));
    // A text that came through whole need not be held twice.
    if (file.m_fit.IsExact())
        file.m_text.clear();
    else
        file.m_text = ShownFileText(text, reading);
    return converted;
}

int CountWords(const CString& text, BOOL groups)
{
    return int(Words(text, groups).size());
}

std::string JoinedWords(const CString& text, int first, int count, BOOL groups)
{
    const std::vector<CString> words = Words(text, groups);
    std::string joined;
    for (int i = std::max(first, 0); i < first + count && size_t(i) < words.size(); ++i) {
        if (!joined.empty()) joined += ' ';
        joined += words[size_t(i)].ToUtf8();
    }
    return joined;
}

CImportFileText FileTextOfWords(const CImportFileText& file, const CString& read, int first, int count,
                                BOOL groups)
{
    if (file.m_fit.IsExact() || file.m_text.empty()) return file;
    const int total = CountWords(read, groups);
    if (count < 0) count = total - first;
    if (count == 0) return CImportFileText();
    const std::vector<CString> fileWords = Words(CString(file.m_text), groups);
    // The words of `read` before each word of the file, and after the last.
    std::vector<int> starts{0};
    // Running totals: file words that give 1, 2 and 1 words of `read` make `starts` 0, 1, 3, 4. A
    // run of 2 from 1 is then the second file word, while a run from 2 begins inside it and gets
    // the whole text.
    for (const CString& word : fileWords)
        starts.push_back(starts.back() +
                         CountWords(CString(ProgramText(word.View(), ETextReading::kUtf8)), groups));
    if (starts.back() != total || first < 0 || first + count > total) return file;
    size_t from = 0;
    while (from < starts.size() && starts[from] < first)
        ++from;
    // A file word that gives no word of `read` is taken in at the front of a run but left out at
    // its end.
    size_t to = from;
    while (to < starts.size() && starts[to] < first + count)
        ++to;
    if (to >= starts.size() || starts[from] != first || starts[to] != first + count) return file;
    std::string joined;
    for (size_t i = from; i < to; ++i) {
        if (!joined.empty()) joined += ' ';
        joined += fileWords[i].View();
    }
    CImportFileText part;
    // The words are judged afresh, so a part whose own letters all came through is exact even
    // where the rest of the text lost some.
    ReadFileText(joined, ETextReading::kUtf8, part);
    return part;
}
