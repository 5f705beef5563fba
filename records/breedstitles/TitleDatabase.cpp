/*
 * Defines the titles database: its file, standard titles and selector pages, the one loaded
 * instance, and the command that adds a title. The instance is reached through
 * LoadedTitleDatabase, and AddTitle sends its change through ChangeLookupDatabase, which works on
 * a copy. The sample values spread up to two standard titles over 30 animals.
 */
#include "records/breedstitles/TitleDatabase.h"

#include "lookupfiles/LookupTexts.h"
#include "records/breedstitles/LookupChanges.h"
#include "records/breedstitles/TitleRecord.h"
#include "resources/lookup.h"
#include "resources/lookup_databases.h"
#include "resources/lookup_selector.h"
#include "store/namedlists/TitleHighlightStyleKind.h"

#include <memory>

IMPLEMENT_DYNAMIC(CTitleDatabase, CLookupDatabase)

namespace {

// The title fields the entry dialog shows from the field table; the style is its own combo.
const LookupFieldInfo kTitleFieldTable[] = {
    {kTitleFullField, kLookupIdentifying | kLookupFirstPage, 41207},
    {kTitleShortField, kLookupIdentifying | kLookupFirstPage, 41210},
    {kTitleHighlightStyleField, 0, 41208},
    {0, 0, 0},
};

// The sample animals that carry the first and the second sample title.
constexpr int kFirstTitleAnimals[] = {5, 11};
// Animal numbers count from 1 and must not pass kSampleValueCount, since they index the list of
// values.
constexpr int kSecondTitleAnimals[] = {8, 13};

CString TitlesUpdateFailed()
{
    CString text;
    text.Format(LoadedString(IDS_TITLES_UPDATE_FAILED), LPCTSTR(SubstitutedTerms("~animaltitle~")));
    return text;
}

} // namespace

// The factory given here makes CTitleDatabase objects, which GetTitleDatabase relies on for its
// cast.
CLoadedLookupDatabase& LoadedTitleDatabase()
{
    static CLoadedLookupDatabase loaded([] { return std::make_unique<CTitleDatabase>(); });
    return loaded;
}

CTitleDatabase::CTitleDatabase()
    : CLookupDatabase(TitleSchema(), CString(kBaseFileName) + ".dat", kTitleFieldTable, kTitleFullField),
      m_standardTitles({kTitleFullField, kTitleShortField}, IDR_LOOKUP_STANDARD_TITLES, IDS_TITLES_PROMPT)
{
    // Members are built before this body runs, so the set exists by the time it is registered.
    AddStandardSet("Standard", m_standardTitles);
    m_strDeletePromptName = "PromptConfirmDeleteTitle";
    m_selectorListPages = {IDS_TITLE_SELECTOR_CAPTION, IDD_TITLE_SELECTOR_CRITERIA,
                           IDD_TITLE_SELECTOR_SORT_ORDER, IDD_TITLE_SELECTOR_COLUMNS};
}

void CTitleDatabase::PrepareNewRecord(CRecord& record)
{
    SetLookupFieldText(record, kTitleHighlightStyleField, CTitleHighlightStyleKind::kDefaultStyleName);
}

void CTitleDatabase::GetSampleValues(CStringArray& names, CStringArray& values, CString& added)
{
    CStringArray titles;
    GetDefaultSlotValues(titles, 2, kTitleFullField, added);
    names.RemoveAll();
    values.RemoveAll();
    for (int n = 1; n <= kSampleValueCount; ++n) {
        CString name;
        name.Format("animal%dtitle", n);
        names.Add(name);
        values.Add(CString());
    }
    // Gives nothing when fewer titles came back than asked for, leaving those values empty.
    // Otherwise animal 5 gets the first title at values[4], and animal 8 the second at values[7].
    auto give = [&](const int(&animals)[2], INT_PTR sample) {
        if (sample >= titles.GetSize()) return;
        for (int n : animals)
            values[n - 1] = titles[sample];
    };
    give(kFirstTitleAnimals, 0);
    give(kSecondTitleAnimals, 1);
}

CTitleDatabase* GetTitleDatabase()
{
    return static_cast<CTitleDatabase*>(LoadedTitleDatabase().Get());
}

void OpenTitleDatabase()
{
    LoadedTitleDatabase().Open();
}

void CloseTitleDatabase()
{
    LoadedTitleDatabase().Close();
}

BOOL AddTitle(const CString& fullTitle, const CString& shortTitle, int count,
              const LookupFieldRequest* requests)
{
    int total = 0;
    // A count of 2 gives a total of 4: full title, short title and the two further fields.
    const auto all =
        RequestsAfterKeys(kTitleFullField, fullTitle, kTitleShortField, shortTitle, count, requests, total);
    // AddRecord must return exactly 1; other results make the change fail, which brings up the
    // warning.
    return ChangeLookupDatabase(
        LoadedTitleDatabase(), [&](CLookupDatabase& copy) { return copy.AddRecord(total, all.get()) == 1; },
        TitlesUpdateFailed());
}
