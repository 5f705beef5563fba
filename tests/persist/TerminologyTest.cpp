/*
 * Runs the terminology start-up against an empty settings folder and checks the words it yields,
 * then how changed words travel between the editable lists, the term table, the registry and a
 * database's map. Tests edit the lists or the registry, call the function under test, and read
 * results back through Term, Stored and IndexOf. Registry values take effect at the next StartUp,
 * while accepted database terms take effect at once. Questions and notices are caught by hooks
 * that write to the globals below.
 */
#include "persist/Terminology.h"

#include "persist/RegistryKey.h"
#include "persist/UserPrompts.h"
#include "platform/base/WinIni.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "text/RegionalSettings.h"
#include "text/Split.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The hooks are plain functions without a context argument, so what they receive is kept in
// globals, which SetUp empties for each test.
std::vector<std::string> g_terminologyQuestions;
std::vector<std::string> g_notices;
// The answer Ask gives. SetUp does not reset it, so a test that expects a question sets it first.
BOOL g_accept = FALSE;

BOOL Ask(LPCTSTR, LPCTSTR text, EAnswer)
{
    g_terminologyQuestions.push_back(text);
    return g_accept;
}

void Show(LPCTSTR text)
{
    g_notices.push_back(text);
}

// Reads the term table as the program's texts do: "~animal~" comes back as the lower-case form of
// the term Animal.
std::string Term(LPCTSTR text)
{
    CString out;
    SubstituteTerms(text, out);
    return out.Str();
}

// Spelled out in full, so a wrong substitution of ~AppDir~ in StartUp would show as a key that
// cannot be opened.
const char kTerminologyKey[] = "Software\\Quilbo Ltd\\Pellidor Cavy 1\\Terminology";

// Start-up as the program runs it, on an empty settings folder and an empty term table, in the
// United Kingdom.
class Terminology : public ::testing::Test
{
protected:
    // The globals are saved before anything replaces them, and the country is set before StartUp
    // because the species names are chosen from it during registration.
    void SetUp() override
    {
        m_savedTerms = GetTermTable();
        m_savedRootPath = GetRegistryRootPath();
        m_savedRootKey = GetRegistryRootKey();
        ResetWinIniForTests();
        SetWinIniLocaleForTests("C");
        SetWinIniValueForTests("intl", "iCountry", "44");
        SetAskYesNoHook(Ask);
        SetShowInfoHook(Show);
        g_terminologyQuestions.clear();
        g_notices.clear();
        StartUp();
    }
    void TearDown() override
    {
        // The hooks go first, then the settings, and the saved root and term table are put back
        // last, so that other tests in the same program find the state they had.
        SetAskYesNoHook(nullptr);
        SetShowInfoHook(nullptr);
        ResetWinIniForTests();
        ResetRegionalSettingsForTests();
        SetRegistryRoot(m_savedRootPath, m_savedRootKey);
        GetTermTable() = m_savedTerms;
    }
    // The order matters. The species terms must be registered before ~AppDir~ can be substituted
    // in the registry path, and the root must be set before InitTerminology looks there for the
    // user's values. Clearing the table and the regional settings first lets a test call this
    // again after changing the country or the registry.
    void StartUp()
    {
        GetTermTable().RemoveAll();
        ResetRegionalSettingsForTests();
        RegisterSpeciesTerms();
        SetRegistryRoot(Term("Software\\Quilbo Ltd\\~AppDir~").c_str(), HKEY_CURRENT_USER);
        InitTerminology("/opt/pellidor");
    }
    // The registry's value of a term, or "absent".
    static std::string Stored(LPCTSTR name)
    {
        CRegistryKey key;
        CString value;
        // A key that cannot be opened and a value that is not there give the same answer.
        if (!CRegistryKey::Open("\\Terminology", key, TRUE, KEY_READ) || !key.ReadText(name, value))
            return "absent";
        return value.Str();
    }
    static void Store(LPCTSTR name, LPCTSTR value)
    {
        CRegistryKey key;
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(CRegistryKey::Open("\\Terminology", key, FALSE, KEY_READ | KEY_SET_VALUE));
        key.WriteText(name, value);
    }
    // The position is valid in the names, values, labels, help texts and case forms alike, since
    // these arrays run in parallel. The comparison is exact, so "animal" does not find "Animal".
    static int IndexOf(LPCTSTR name)
    {
        const CTerminologyLists& lists = GetTerminologyLists();
        for (INT_PTR i = 0; i < lists.m_names.GetSize(); ++i) {
            if (lists.m_names[i] == name) return int(i);
        }
        return -1;
    }
    static void SetValue(LPCTSTR name, LPCTSTR value)
    {
        // Changes the editable list alone, as a user's edit would; the term table and the registry
        // keep their values until something applies or saves them. The name must be in the list,
        // because an index of -1 is not caught here.
        GetTerminologyLists().m_values[IndexOf(name)] = value;
    }

    // Constructed before SetUp and destroyed after TearDown, so it is in place for every registry
    // access the fixture makes.
    CTempSettingsFolder m_folder;
    CNamedStringMap m_savedTerms;
    CString m_savedRootPath;
    HKEY m_savedRootKey = nullptr;
};

TEST_F(Terminology, StartUpWithoutUserValuesSpeaksTheCavyBreedersWords)
{
    EXPECT_EQ("Cavies", Term("~Animals~"));
    EXPECT_EQ("cavy", Term("~animal~"));
    EXPECT_EQ("Sire", Term("~Father~"));
    EXPECT_EQ("Boars", Term("~MaleAnimals~"));
    EXPECT_EQ("Full Breed Desc.", Term("~FullBreed~"));
    // The text after the closing tilde is left as it stands, so a possessive can follow a term
    // directly.
    EXPECT_EQ("Sow's", Term("~FemaleAnimal~'s"));
    EXPECT_EQ("Gestation Period Description", Term("~GestationPeriodDescription~"));
    EXPECT_EQ("/opt/pellidor", Term("~InstDir~"));
    EXPECT_EQ("Pellidor|Pellidor Cavy|Pellidor Cavy 1", Term("~AppName~|~FullAppName~|~AppDir~"));
    // The case of the name between the tildes picks the case of the value: capitalised, lower or
    // upper.
    EXPECT_EQ("Ravo ravo RAVO Cavy Cavies", Term("~Config~ ~config~ ~CONFIG~ ~FixedAnimal~ ~FixedAnimals~"));

    CStringArray names;
    SplitStringAt(Term("~Gen2Names~").c_str(), names, ',');
    // The term holds one comma-separated name per ancestor, so index 5 is the sixth.
    ASSERT_EQ(24, names.GetSize());
    EXPECT_EQ("Great Grandsire", names[5]);

    const CTerminologyLists& lists = GetTerminologyLists();
    ASSERT_EQ(475, lists.m_names.GetSize());
    EXPECT_EQ(lists.m_names.GetSize(), lists.m_values.GetSize());
    EXPECT_EQ(lists.m_names.GetSize(), lists.m_caseForms.GetSize());
    // Labels and help texts are substituted; an absent label shows the value.
    EXPECT_EQ("Male cavy", lists.m_labels[IndexOf("MaleAnimal")]);
    EXPECT_EQ("Cavies", lists.m_labels[IndexOf("Animals")]);
    EXPECT_EQ("As in Best of Breed", lists.m_helpTexts[IndexOf("BOB")]);
    // A term of the list that nothing registers (the spelling pairs come from start-up) keeps its name.
    EXPECT_EQ("Colour", lists.m_values[IndexOf("Colour")]);
}

// Whether a plural reads as the plural of its singular: an "s", "es" or "(s)" added, "y" made "ies", an
// apostrophe before the "s" of a letter, or the same word.
bool PluralAgrees(const std::string& singular, const std::string& plural)
{
    // The length is compared first, because the subtraction would wrap round for a tail longer
    // than the text.
    const auto ends = [](const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (plural == singular) return true;
    for (const char* tail : {"s", "es", "(s)", "'s"})
        if (plural == singular + tail) return true;
    // For "Cavy" and "Cavies" both sides come down to "Cav": one character is cut from the
    // singular and three from the plural.
    return (ends(singular, "y") || ends(singular, "Y")) && ends(plural, "ies") &&
           plural.substr(0, plural.size() - 3) == singular.substr(0, singular.size() - 1);
}

TEST_F(Terminology, EveryTermsSingularAgreesWithItsPlural)
{
    // "~Animal~ Details" beside "9 ~animals~": a singular that is another word than its plural shows as
    // two names for one animal.
    const CNamedStringMap& terms = GetTermTable();
    int pairs = 0;
    for (POSITION pos = terms.GetStartPosition(); pos;) {
        CString name, value;
        terms.GetNextAssoc(pos, name, value);
        const std::string singular = Term("~" + name + "~");
        // For a term named "Body" the stem is "Bod", which gives the candidate "Bodies". The other
        // candidates append to the whole name.
        const CString stem = name.Left(name.GetLength() - 1);
        for (const CString& pluralName : {name + "s", name + "es", stem + "ies", name + "ren"}) {
            CString plural;
            // Candidates are guesses, so those that the table does not hold are passed over rather
            // than reported.
            if (pluralName == name || !terms.Lookup(pluralName, plural)) continue;
            ++pairs;
            EXPECT_TRUE(PluralAgrees(singular, Term("~" + pluralName + "~")))
                << name << " \"" << singular << "\" against " << pluralName << " \""
                << Term("~" + pluralName + "~") << "\"";
        }
    }
    // Without this the test would also pass if the lookup found no pairs at all.
    EXPECT_GT(pairs, 50) << "the pairs are found";
    EXPECT_EQ("Cavy cavy Cavies cavies", Term("~Animal~ ~animal~ ~Animals~ ~animals~"));
}

TEST_F(Terminology, TheSpeciesNamesFollowTheCountry)
{
    EXPECT_EQ("Cavy|Cavy", Term("~Species~|~SpeciesCommonName~"));
    SetWinIniValueForTests("intl", "iCountry", "1");
    // The species terms are registered at start-up, so the new country has no effect on them until
    // this call.
    StartUp();
    EXPECT_EQ("Cavy|Guinea Pig", Term("~Species~|~SpeciesCommonName~"));
}

TEST_F(Terminology, AFreshInstallLeavesAnEmptyTerminologyKey)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, kTerminologyKey, 0, KEY_READ, &key));
    char name[64];
    DWORD size = sizeof(name);
    // The key opens, yet the first index already has no value: start-up creates the key without
    // copying the defaults into it.
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumValue(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr));
    RegCloseKey(key);
    EXPECT_EQ("; Pellidor settings, format 1\n"
              "[HKEY_CURRENT_USER\\Software]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Pellidor Cavy 1]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Pellidor Cavy 1\\Terminology]\n",
              m_folder.FileText());
}

TEST_F(Terminology, TheUsersValuesReplaceTheDefaultsButNotTheSnapshot)
{
    // Written after the fixture's first start-up, so a second one is needed to read the values.
    Store("Animal", "Hamster");
    Store("GestationPeriod", "Nesting Period");
    StartUp();
    // One stored value serves both case forms; the lower-case one is derived from it.
    EXPECT_EQ("Hamster hamster", Term("~Animal~ ~animal~"));
    // This term is built from GestationPeriod, so it changes although nothing was stored for it.
    EXPECT_EQ("Nesting Period Description", Term("~GestationPeriodDescription~"));
    EXPECT_EQ("Cavy", GetDefaultTermSnapshot()["Animal"]);
    // Texts registered from the defaults keep the words they were built with.
    EXPECT_EQ("Male cavy", GetTerminologyLists().m_labels[IndexOf("MaleAnimal")]);
}

TEST_F(Terminology, SavingWritesChangedTermsAndDeletesDefaultOnes)
{
    SetValue("Animal", "Hamster");
    // The percent signs must arrive in the registry unchanged, which would fail if the text were
    // used as a format string.
    SetValue("Months", "Jan%s,Feb%n");
    SaveTerminologyToRegistry();
    EXPECT_EQ("Hamster", Stored("Animal"));
    EXPECT_EQ("Jan%s,Feb%n", Stored("Months"));
    EXPECT_EQ("absent", Stored("Father"));

    // Back at the default, the term must lose its registry value, while Months, still changed,
    // keeps its own.
    SetValue("Animal", "Cavy");
    SaveTerminologyToRegistry();
    EXPECT_EQ("absent", Stored("Animal"));
    EXPECT_EQ("Jan%s,Feb%n", Stored("Months"));
}

TEST_F(Terminology, ADatabaseKeepsOnlyTheChangedTerms)
{
    CNamedStringMap terms;
    // The map is emptied before it is filled, so terms from an earlier save do not linger.
    terms["stale"] = "x";
    StoreChangedTermsInDatabase(terms);
    EXPECT_EQ(0, terms.GetCount());
    SetValue("Cattery", "Stud");
    StoreChangedTermsInDatabase(terms);
    ASSERT_EQ(1, terms.GetCount());
    EXPECT_EQ("Stud", terms["Cattery"]);
}

TEST_F(Terminology, ADatabaseWithTheUsersTermsOpensWithoutAQuestion)
{
    // The user's list already has this word, so the database's equal value is no difference.
    SetValue("Cattery", "Stud");
    CNamedStringMap terms;
    terms["Cattery"] = "Stud";      // already adopted
    terms["Father"] = "Sire";       // the default
    terms["NotATerm"] = "Anything"; // not editable: ignored
    terms["ext"] = "other";         // not editable either
    OfferDatabaseTerminology(terms);
    EXPECT_TRUE(g_terminologyQuestions.empty());
    EXPECT_TRUE(g_notices.empty());
    EXPECT_EQ("Stud", GetTerminologyLists().m_values[IndexOf("Cattery")]);
}

TEST_F(Terminology, DecliningADatabasesTermsChangesNothing)
{
    CNamedStringMap terms;
    terms["Animal"] = "Hamster";
    g_accept = FALSE;
    OfferDatabaseTerminology(terms);
    ASSERT_EQ(1u, g_terminologyQuestions.size());
    EXPECT_EQ(
        "This database contains updated terminology - e.g. the term 'Cavy' is redefined as 'Hamster'.\n\n"
        "Do you want to accept these terminology changes ?",
        g_terminologyQuestions[0]);
    // A refusal must leave all three places alone: the editable list, the term table and the
    // registry.
    EXPECT_EQ("Cavy", GetTerminologyLists().m_values[IndexOf("Animal")]);
    EXPECT_EQ("Cavy", Term("~Animal~"));
    EXPECT_EQ("absent", Stored("Animal"));
    EXPECT_TRUE(g_notices.empty());
}

TEST_F(Terminology, AcceptingADatabasesTermsAppliesAndSavesThem)
{
    CNamedStringMap terms;
    // The question quotes this value, so the percent signs also show that the message text is not
    // formatted a second time.
    terms["Animal"] = "Hamster%s%n";
    terms["GestationPeriod"] = "Nesting Period";
    g_accept = TRUE;
    OfferDatabaseTerminology(terms);
    ASSERT_EQ(1u, g_terminologyQuestions.size());
    // The question cites whichever differing term it met first, as it stands in the database.
    EXPECT_TRUE(g_terminologyQuestions[0].find("redefined as 'Hamster%s%n'") != std::string::npos ||
                g_terminologyQuestions[0].find("redefined as 'Nesting Period'") != std::string::npos);
    // Acceptance reaches the term table at once, including the term derived from GestationPeriod;
    // no second StartUp is needed.
    EXPECT_EQ("Hamster%s%n|Nesting Period Description", Term("~Animal~|~GestationPeriodDescription~"));
    EXPECT_EQ("Hamster%s%n", Stored("Animal"));
    EXPECT_EQ("Nesting Period", Stored("GestationPeriod"));
    ASSERT_EQ(1u, g_notices.size());
    EXPECT_EQ(
        "Please note that some terminology changes will not take full effect until the next time you restart "
        "Pellidor.",
        g_notices[0]);
}

TEST_F(Terminology, WithoutAUserInterfaceADatabasesTermsAreDeclined)
{
    // With no hook there is no one to ask, and the outcome must be the same as a refusal.
    SetAskYesNoHook(nullptr);
    CNamedStringMap terms;
    terms["Animal"] = "Hamster";
    OfferDatabaseTerminology(terms);
    EXPECT_EQ("Cavy", Term("~Animal~"));
}

} // namespace
