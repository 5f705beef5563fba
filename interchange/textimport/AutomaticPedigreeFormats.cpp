#include "interchange/textimport/AutomaticPedigreeFormats.h"

#include "interchange/textimport/TextPedigreeImportOptions.h"
#include "pedigree/forms/TextPedigreeFormats.h"
#include "text/TermTable.h"

#include <string>
#include <vector>

namespace {

struct SAutomaticFormats
{
    int generations = -1;
    std::vector<CString> definitions;
};

SAutomaticFormats& Cache()
{
    static SAutomaticFormats cache;
    return cache;
}

// The subject's titled name and sex lines, then each generation after a "--G" line, an ancestor a
// line: its sex letter (literal behind the backslash), "-", its titled name up to " -".
CString BuildTreeDefinition(int generations)
{
    const CString female = SubstitutedTerms("~FemaleLetter~");
    const CString male = SubstitutedTerms("~MaleLetter~");
    std::string text = "_TitledName-*-1-0 - Ignore-*-0-0\nIgnore-*-0-0\n\n_Sex-*-1-0-#";
    text += LPCTSTR(female);
    text += ":";
    text += LPCTSTR(male);
    text += "# - Ignore-*-0-0\n";
    for (int g = 0; g < generations; ++g) {
        text += "--\\GIgnore-*-0-0\n";
        const int count = 2 << g;
        for (int k = 0; k < count; ++k) {
            text += " \\";
            text += LPCTSTR(k % 2 ? female : male);
            text += '-';
            for (int bit = g; bit >= 0; --bit)
                text += (k >> bit) & 1 ? 'D' : 'S';
            text += "_TitledName-*-0-0 -Ignore-*-0-0\n";
        }
    }
    return CString(text.c_str());
}

} // namespace

int BuildAutomaticFormats(int generations)
{
    SAutomaticFormats& cache = Cache();
    if (generations != cache.generations) {
        cache.definitions.clear();
        cache.generations = generations;
        if (generations >= CTextPedigreeImportOptions::kMinGenerations &&
            generations <= CTextPedigreeImportOptions::kMaxGenerations) {
            cache.definitions.push_back(BuildImportableDecodingFormat(generations));
            cache.definitions.push_back(BuildTreeDefinition(generations));
        }
    }
    return int(cache.definitions.size());
}

CString GetAutomaticFormat(int index)
{
    const SAutomaticFormats& cache = Cache();
    if (index < 0 || size_t(index) >= cache.definitions.size()) return CString();
    return cache.definitions[size_t(index)];
}
