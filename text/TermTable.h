#pragma once
// The term table: the breeder's vocabulary that replaces placeholders such as "~Animal~" in every
// shown text, and the substitution routine that other maps and delimiters share.

#include "platform/base/String.h"
#include "text/NamedStringMap.h"
#include "text/TextBuffer.h"

#include <type_traits>

// The one term table of the process (term name to text); empty until start-up fills it.
CNamedStringMap& GetTermTable();

// Sets name = value in the term table. With deriveCaseForms, a name with a lower-case first letter also
// gets the key with that letter capitalised (value in title case); a name with a capital first letter
// also gets its all-lower-case key (value lower-cased) and, when it holds a further capital, the key
// with only its first letter capital (value lower-cased after its first character).
// An empty or null name, or a null value, changes nothing.
void AddTerm(LPCTSTR name, LPCTSTR value, int deriveCaseForms);

// The first character and every character after one of " ;.:\n\r\t-" upper-cased, the others lower-cased;
// only the letters A-Z and a-z change. A null text gives an empty string.
CString MakeTitleCase(LPCTSTR text);

// The substitution itself, with the arguments of "@" terms as an array. A term "@" beyond the
// given arguments takes an empty name, as a null argument does.
LPCTSTR SubstituteTermsV(LPCTSTR text, CString& out, const CNamedStringMap* map, const CNamedStringMap* map2,
                         char open, char close, const LPCTSTR* args, int argCount);
LPCTSTR SubstituteTermsInPlaceV(LPCTSTR text, CShortTextBuffer& out, const CNamedStringMap* map,
                                const CNamedStringMap* map2, char open, char close, const LPCTSTR* args,
                                int argCount);

// Replaces each placeholder of `text` (a name between `open` and `close`) by its text from `map`
// (the term table when null), else from `map2`. "name,N" takes line N (from 0) of the text; the name
// "@" takes its name from the next of `args`; an unknown name shows bare. Inserted texts are not
// scanned again. Returns out's text, or null (with out emptied) when text is null.
// Never use the result as a printf format: a term may hold "%". Format first, then substitute.
template <class... Args>
LPCTSTR SubstituteTerms(LPCTSTR text, CString& out, const CNamedStringMap* map = nullptr,
                        const CNamedStringMap* map2 = nullptr, char open = '~', char close = '~',
                        const Args&... args)
{
    static_assert((std::is_convertible_v<const Args&, LPCTSTR> && ...), "\"@\" arguments are C strings");
    const LPCTSTR argv[] = {static_cast<LPCTSTR>(args)..., nullptr};
    return SubstituteTermsV(text, out, map, map2, open, close, argv, int(sizeof...(Args)));
}

// The same with a short text buffer as the result. `text` may lie in out's own storage.
template <class... Args>
LPCTSTR SubstituteTermsInPlace(LPCTSTR text, CShortTextBuffer& out, const CNamedStringMap* map = nullptr,
                               const CNamedStringMap* map2 = nullptr, char open = '~', char close = '~',
                               const Args&... args)
{
    static_assert((std::is_convertible_v<const Args&, LPCTSTR> && ...), "\"@\" arguments are C strings");
    const LPCTSTR argv[] = {static_cast<LPCTSTR>(args)..., nullptr};
    return SubstituteTermsInPlaceV(text, out, map, map2, open, close, argv, int(sizeof...(Args)));
}

// The text with the term table's terms substituted; a null text gives an empty one.
CString SubstitutedTerms(LPCTSTR text);

// Makes loaded string resources speak the user's terms (term table, tildes); called at start-up.
void InstallTermSubstitution();
