#include "text/TextEdits.h"

#include "text/AnsiChars.h"
#include "text/Trim.h"

#include <cstring>

void TidyLineBreaks(CString& text)
{
    const int length = text.GetLength();
    char* buffer = text.GetBuffer(length);
    int first = 0;
    while (first < length && buffer[first] == '\n')
        ++first;
    int end = length;
    while (end > first && buffer[end - 1] == '\n')
        --end;
    int kept = 0;
    int run = 0;
    for (int i = first; i < end; ++i) {
        run = buffer[i] == '\n' ? run + 1 : 0;
        if (run <= 2) buffer[kept++] = buffer[i];
    }
    text.ReleaseBuffer(kept);
}

void ToggleCase(CString& text)
{
    const int length = text.GetLength();
    char* buffer = text.GetBuffer(length);
    for (int i = 0; i < length; ++i) {
        const char c = buffer[i];
        if (c >= 'A' && c <= 'Z')
            buffer[i] = char(c + 32);
        else if (c >= 'a' && c <= 'z')
            buffer[i] = char(c - 32);
    }
    text.ReleaseBuffer(length);
}

namespace {

// Whether the text begins with a plain word: letters (with an apostrophe or hyphen inside) up to a
// blank, a punctuation mark or the end. A file name or path ("ro.cav is read-only", "/home/...")
// does not, and a name is never changed in a message.
bool BeginsWithPlainWord(const CString& text)
{
    const int length = text.GetLength();
    int i = 0;
    while (i < length && ((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z') ||
                          (i > 0 && (text[i] == '\'' || text[i] == '-'))))
        ++i;
    if (i == length || IsAnsiSpace(text[i])) return true;
    // Punctuation ends the word only where no more of a name follows it ("done." but not "ro.cav").
    return std::strchr(",.:;!?", text[i]) != nullptr && (i + 1 == length || IsAnsiSpace(text[i + 1]));
}

} // namespace

void FinishSentence(CString& text)
{
    const int length = TrimText(text);
    if (length == 0) return;
    const char first = text[0];
    if (first >= 'a' && first <= 'z' && BeginsWithPlainWord(text)) text.SetAt(0, char(first - 32));
    const char last = text[length - 1];
    if (last != '.' && last != '!' && last != '?') text += ". ";
}

LPTSTR CollapseSpaces(LPTSTR text)
{
    if (!text || !*text) return text;
    char* out = text;
    for (const char* in = text; *in;) {
        if (IsAnsiSpace(*in)) {
            *out++ = ' ';
            while (IsAnsiSpace(*in))
                ++in;
        } else {
            *out++ = *in++;
        }
    }
    *out = '\0';
    return text;
}

CString& CollapseSpaces(CString& text)
{
    CollapseSpaces(text.GetBuffer(text.GetLength()));
    text.ReleaseBuffer(-1);
    return text;
}
