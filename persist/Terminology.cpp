/*
 * Fills the term table at start-up and carries the user's wording between that table, the registry
 * and a database. RegisterSpeciesTerms has to run before InitTerminology, because the registry
 * path and other texts are built by substituting terms already registered. The editable values
 * live in the parallel lists: loading and adopting change the lists, and ApplyTerminology then
 * copies them into the term table. The default snapshot is the yardstick for what counts as
 * changed, both when saving and when exchanging terms with a database.
 */
#include "persist/Terminology.h"

#include "persist/RegistryKey.h"
#include "persist/Unscramble.h"
#include "persist/UserPrompts.h"
#include "text/DefaultTerms.h"
#include "text/RegionalSettings.h"
#include "text/TermTable.h"

namespace {

// The product's and the species' names are kept scrambled in the program file and unscrambled
// only as they are registered.
const char kTermScrambleKey[] = "Quilbo keeps a few of its words to itself, out of sight of casual readers.";

const BYTE kSpeciesName[] = {0x02, 0x05, 0x0C, 0x0F, 0x0B, 0x0A, 0x53};
const BYTE kSpeciesValue[] = {0x12, 0x14, 0x1F, 0x15};
const BYTE kCommonName[] = {0x02, 0x05, 0x0C, 0x0F, 0x0B, 0x0A, 0x53, 0x28, 0x0A,
                            0x08, 0x1D, 0x1C, 0x4E, 0x2F, 0x41, 0x0B, 0x00};
const BYTE kCommonValueBritish[] = {0x12, 0x14, 0x1F, 0x15};
const BYTE kCommonValueOther[] = {0x16, 0x00, 0x00, 0x02, 0x07, 0x0E, 0x00, 0x3B, 0x0C, 0x02};
const BYTE kAppNameName[] = {0x10, 0x05, 0x19, 0x22, 0x03, 0x02, 0x45};
const BYTE kFullAppNameName[] = {0x17, 0x00, 0x05, 0x00, 0x23, 0x1F, 0x50, 0x25, 0x04, 0x08, 0x15};
const BYTE kAppDirName[] = {0x10, 0x05, 0x19, 0x28, 0x0B, 0x1D};

// The title, the species title and the major version together form the folder term used in the
// registry path, so changing one of them makes the program look for the user's terms under another
// key.
const char kProductTitle[] = "Pellidor";
const char kSpeciesTitle[] = "Cavy";
const char kMajorVersion[] = "1";

// The length comes from the array type, not from a terminator: several of the tables contain zero
// bytes, and a scan for the end would cut them short.
template <size_t N> CString Unscramble(const BYTE (&bytes)[N])
{
    return UnscrambleText(kTermScrambleKey, bytes, int(N));
}

CString CurrentValueOf(LPCTSTR name)
{
    // Looks a term up by substitution: "GestationPeriod" becomes "~GestationPeriod~", which is
    // replaced by the term's current value.
    return SubstitutedTerms(CString("~") + name + "~");
}

bool EqualsDefault(const CString& name, const CString& value)
{
    CString defaultText;
    // A name that is not in the snapshot is never equal to its default, so its value is treated as
    // changed.
    return GetDefaultTermSnapshot().Lookup(name, defaultText) && defaultText == value;
}

} // namespace

CTerminologyLists& GetTerminologyLists()
{
    static CTerminologyLists lists;
    return lists;
}

CNamedStringMap& GetDefaultTermSnapshot()
{
    static CNamedStringMap snapshot;
    return snapshot;
}

void RegisterSpeciesTerms()
{
    AddTerm("Config", "Ravo", 0);
    AddTerm("config", "ravo", 0);
    AddTerm("CONFIG", "RAVO", 0);

    AddTerm(Unscramble(kSpeciesName), Unscramble(kSpeciesValue), 1);
    // The United States and Canada are asked first: they take the other name whatever else is set.
    const bool british = !IsCountryUnitedStatesOrCanada() && IsCountryUnitedKingdom();
    // A country that is neither the United Kingdom nor one of the two asked first also gets
    // kCommonValueOther.
    AddTerm(Unscramble(kCommonName),
            british ? Unscramble(kCommonValueBritish) : Unscramble(kCommonValueOther), 1);

    AddTerm("FixedAnimal", "Cavy", 1);
    AddTerm("FixedAnimals", "Cavies", 1);

    const CString withSpecies = CString(kProductTitle) + " " + kSpeciesTitle;
    AddTerm(Unscramble(kAppNameName), kProductTitle, 1);
    AddTerm(Unscramble(kFullAppNameName), withSpecies, 1);
    AddTerm(Unscramble(kAppDirName), withSpecies + " " + kMajorVersion, 1);
}

void InitTerminology(LPCTSTR programFolder)
{
    AddTerm("InstDir", programFolder ? programFolder : "", 0);
    // Each value is substituted as its row is registered, so a row can build on the species terms,
    // InstDir and the rows above it. The order of the default table therefore matters.
    for (const CDefaultTerm& row : DefaultTermTable())
        AddTerm(row.m_pszName, SubstitutedTerms(row.m_pszValue), 1);

    CTerminologyLists& lists = GetTerminologyLists();
    // Starts from empty lists, so a second call does not append every term again.
    lists = CTerminologyLists();
    for (const CEditableTerm& row : EditableTermList()) {
        // Registers the value the term already has, this time with the case forms of the editable
        // list. The list entry comes second because it reads its value back from the term table.
        AddTerm(row.m_pszName, CurrentValueOf(row.m_pszName), row.m_nCaseForms);
        AddTerminologyListEntry(row.m_pszName, SubstitutedTerms(row.m_pszLabel),
                                SubstitutedTerms(row.m_pszHelp), row.m_nCaseForms);
    }
    // The order of these three steps matters. Loading changes only the lists, so the term table
    // still holds the defaults when the snapshot copies it. Were the snapshot taken after
    // ApplyTerminology, the user's values would pass for defaults and the next save would delete
    // them from the registry.
    LoadTerminologyFromRegistry();
    GetDefaultTermSnapshot() = GetTermTable();
    ApplyTerminology();
}

void AddTerminologyListEntry(LPCTSTR name, LPCTSTR label, LPCTSTR helpText, int caseForms)
{
    CTerminologyLists& lists = GetTerminologyLists();
    const CString value = CurrentValueOf(name);
    // The five arrays are read by a common index, so each call has to add exactly one element to
    // each of them.
    lists.m_names.Add(name);
    lists.m_values.Add(value);
    lists.m_labels.Add(label && *label ? CString(label) : value);
    lists.m_helpTexts.Add(helpText);
    lists.m_caseForms.Add(caseForms);
}

void ApplyTerminology()
{
    const CTerminologyLists& lists = GetTerminologyLists();
    for (INT_PTR i = 0; i < lists.m_names.GetSize(); ++i)
        AddTerm(lists.m_names[i], lists.m_values[i], lists.m_caseForms[i]);
    // Read after the loop, so it follows the user's wording: if GestationPeriod is now
    // "Pregnancy", this term becomes "Pregnancy Description".
    AddTerm("GestationPeriodDescription", CurrentValueOf("GestationPeriod") + " Description", 1);
}

void LoadTerminologyFromRegistry()
{
    TransferTerminologyRegistry(1);
}

void SaveTerminologyToRegistry()
{
    TransferTerminologyRegistry(0);
}

void TransferTerminologyRegistry(int direction)
{
    CRegistryKey key;
    if (!CRegistryKey::Open("Terminology", key, FALSE, KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, 0,
                            SubstitutedTerms("Software\\Quilbo Ltd\\~AppDir~\\"), HKEY_CURRENT_USER))
        return;
    CRegistryBatch batch;
    CTerminologyLists& lists = GetTerminologyLists();
    for (INT_PTR i = 0; i < lists.m_names.GetSize(); ++i) {
        const CString& name = lists.m_names[i];
        if (direction) {
            CString value;
            // ReadText fills a local, so a missing value leaves the default already in the list.
            if (key.ReadText(name, value)) lists.m_values[i] = value;
        } else if (EqualsDefault(name, lists.m_values[i])) {
            // Deleting instead of writing the default lets the term follow the program's default
            // at the next load, even if that default has changed by then.
            key.DeleteValue(name);
        } else {
            key.WriteText(name, lists.m_values[i]);
        }
    }
    batch.End();
    key.Close();
}

void StoreChangedTermsInDatabase(CNamedStringMap& terms)
{
    // Cleared first so that a term set back to its default disappears from the database. With
    // nothing changed the map stays empty.
    terms.RemoveAll();
    const CTerminologyLists& lists = GetTerminologyLists();
    for (INT_PTR i = 0; i < lists.m_names.GetSize(); ++i) {
        if (!EqualsDefault(lists.m_names[i], lists.m_values[i])) terms[lists.m_names[i]] = lists.m_values[i];
    }
}

void OfferDatabaseTerminology(const CNamedStringMap& terms)
{
    CTerminologyLists& lists = GetTerminologyLists();
    bool changed = false;
    for (POSITION pos = terms.GetStartPosition(); pos;) {
        CString name, value;
        terms.GetNextAssoc(pos, name, value);
        // A database value equal to the default is no redefinition and is skipped, even where the
        // user has a wording of their own.
        if (EqualsDefault(name, value)) continue;
        INT_PTR index = 0;
        while (index < lists.m_names.GetSize() && lists.m_names[index] != name)
            ++index;
        // Names that are not editable terms are ignored, as are values the user already has.
        if (index == lists.m_names.GetSize() || lists.m_values[index] == value) continue;
        // Only the first differing term asks, and it does so before any list entry is changed, so
        // returning on No leaves everything as it was. The question quotes the term's default
        // text, not the user's present value.
        if (!changed) {
            CString defaultText;
            GetDefaultTermSnapshot().Lookup(name, defaultText);
            // The database's texts are arguments of the format, never part of it.
            CString question;
            question.Format("This database contains updated terminology - e.g. the term '%s' is redefined as "
                            "'%s'.\n\nDo you want to accept these terminology changes ?",
                            defaultText.GetString(), value.GetString());
            if (!UserAskYesNo(question, EAnswer::yes)) return;
        }
        lists.m_values[index] = value;
        changed = true;
    }
    if (!changed) return;
    // The values so far sit only in the lists: this puts them into the term table, and the save
    // then stores them as the user's own.
    ApplyTerminology();
    SaveTerminologyToRegistry();
    UserShowInfo(
        SubstitutedTerms("Please note that some terminology changes will not take full effect until the next "
                         "time you restart ~AppName~."));
}
