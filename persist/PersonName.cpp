/*
 * Splits a name from its end: the surname is cut off first, then a title is looked for at the
 * start of the rest, and what remains is the forenames. Title matching overwrites the text it is
 * given with the list's spelling, so the splitter hands it working copies. Word counting runs the
 * same split and then counts the words of each part.
 */
#include "persist/PersonName.h"

#include "text/AnsiChars.h"
#include "text/Split.h"
#include "text/TextTransform.h"
#include "text/Trim.h"

namespace {

void EmptyIfGiven(CString* text)
{
    if (text) text->Empty();
}

void SetIfGiven(CString* text, const CString& value)
{
    if (text) *text = value;
}

} // namespace

const CStringArray& PersonalTitleList()
{
    // The initialiser runs once, on the first call, and the language makes concurrent first calls
    // wait for it.
    static const CStringArray list = [] {
        CStringArray titles;
        SplitStringAt(
            "Mr,Mrs,Ms,Miss,Lady,Mr & Mrs,Dr & Mrs,Mr & Dr,Messrs,Misses,Mr and Mrs,Sir,Dr,Prof.,Rev.,"
            "Professor,Reverend,Captain,Lord",
            titles, ',', SplitTrim);
        return titles;
    }();
    return list;
}

BOOL MatchNameTitle(CString& text)
{
    if (text.IsEmpty()) return FALSE;
    const CStringArray& titles = PersonalTitleList();
    int found = FindString(titles, text, FALSE);
    if (found < 0) {
        CString toggled = text;
        // Lets one list entry serve both spellings: "Prof" is found as "Prof." and "Mr." as "Mr".
        ToggleTrailingChar(toggled, '.');
        found = FindString(titles, toggled, FALSE);
    }
    if (found < 0) return FALSE;
    text = titles[found];
    return TRUE;
}

BOOL SplitPersonName(LPCTSTR name, CString* surname, CString* title, CString* forenames)
{
    EmptyIfGiven(surname);
    EmptyIfGiven(title);
    EmptyIfGiven(forenames);

    CString text(name);
    CollapseBlanks(text);
    const int length = TrimText(text);
    if (length == 0) return FALSE;

    int split = -1;
    // Starts at the last but one character so that a next one exists. In "J. Smith 3rd" the blank
    // before "3" is passed over, which makes the surname "Smith 3rd".
    for (int i = length - 2; i > 0; --i) {
        if (text[i] == ' ' && IsAnsiLetter(text[i + 1])) {
            split = i;
            break;
        }
    }
    CString forenamePart;
    CString lastName = text;
    if (split > 0) {
        forenamePart = text.Left(split);
        lastName = text.Mid(split + 1);
    }
    if (TrimText(lastName) == 0) return FALSE;

    TrimText(forenamePart);
    CString foundTitle;
    CString foundForenames = forenamePart;
    CString whole = forenamePart;
    // The whole rest is tried first, so "Mr Brown" gives a title and no forenames.
    if (MatchNameTitle(whole)) {
        foundTitle = whole;
        foundForenames.Empty();
    } else {
        // Going backwards tries the longest start first: "dr & mrs J." matches at "dr & mrs".
        // Going forwards would stop at "dr" and leave "& mrs J." as forenames.
        for (int i = forenamePart.GetLength() - 1; i >= 0; --i) {
            if (forenamePart[i] != ' ') continue;
            CString candidate = forenamePart.Left(i);
            if (MatchNameTitle(candidate)) {
                foundTitle = candidate;
                // Cut at the blank, not by the title's length, which the match may have changed by
                // a full stop.
                foundForenames = forenamePart.Mid(i + 1);
                TrimText(foundForenames);
                break;
            }
        }
    }
    SetIfGiven(surname, lastName);
    SetIfGiven(title, foundTitle);
    SetIfGiven(forenames, foundForenames);
    return TRUE;
}

BOOL CountPersonNameWords(LPCTSTR name, int& title, int& forenames, int& surname)
{
    const auto count = [](const CString& text) {
        CStringArray words;
        return SplitString(text, words, " ", SplitTrim, -1, '\0', '\0');
    };
    CString surnameText, titleText, forenamesText;
    const BOOL split = SplitPersonName(name, &surnameText, &titleText, &forenamesText);
    // "dr & mrs J. Brown" counts 3, 1 and 1, since the "&" is a word of its own.
    title = count(titleText);
    forenames = count(forenamesText);
    surname = count(surnameText);
    return split;
}
