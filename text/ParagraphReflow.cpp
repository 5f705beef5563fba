/*
 * Reflows wrapped text by running a fixed list of replacements over the whole of it, and joins up
 * to three short texts.
 */
#include "text/ParagraphReflow.h"

#include "text/Replace.h"

#include <initializer_list>
#include <utility>

CString ReflowParagraphs(LPCTSTR text)
{
    if (!text || !*text) return CString();
    // The order matters: longer runs are taken before the shorter ones inside them.
    static const std::pair<LPCTSTR, LPCTSTR> kSteps[] = {
        {"\r\n", "\n"}, {"\n\n\n\n", "PoPlKo"}, {"\n\n\n", "XyZzY"},   {"\n\n", "PlUgH"},
        {"\n", " "},    {"PlUgH", "\r\n"},      {"XyZzY", "\r\n\r\n"}, {"PoPlKo", "\r\n\r\n\r\n"},
    };
    CString result(text);
    // Each step works on the previous result. The CR LF pairs are put back only after single
    // breaks have become blanks, or they would be joined too: "a\n\n\nb" passes through "aXyZzYb"
    // to "a\r\n\r\nb".
    for (const auto& [find, replacement] : kSteps)
        result = ReplaceAll(result, find, replacement);
    return result;
}

CString JoinWithSpaces(LPCTSTR first, LPCTSTR second, LPCTSTR third)
{
    CString result = first ? first : "";
    for (LPCTSTR part : {second, third}) {
        if (!part || !*part) continue;
        if (!result.IsEmpty()) result += ' ';
        result += part;
    }
    return result;
}
