#pragma once
// The terminology store: which words the term table holds. It registers the species terms and the
// default vocabulary at start-up, keeps the terms the user may change (with the Terminology
// dialog's labels and help texts), reads and writes the user's values in the registry key
// "Terminology" (one text value per changed term, named by the term), keeps a snapshot of the
// defaults, and lets a database carry the user's terms.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/NamedStringMap.h"

// The editable terms: five parallel arrays, in the order of the editable term list.
struct CTerminologyLists
{
    CStringArray m_names;
    // The current value of each term: what ApplyTerminology registers, the registry and a database store.
    CStringArray m_values;
    // What the dialog shows for the term: its label, or its value when it has none.
    CStringArray m_labels;
    CStringArray m_helpTexts;
    // 1 when registering the term derives its case forms.
    CArray<int, int> m_caseForms;
};

CTerminologyLists& GetTerminologyLists();
// Every entry of the term table as it stood after the defaults were registered and before the
// user's values were applied.
CNamedStringMap& GetDefaultTermSnapshot();

// The fixed terms of the species and the product's names ("AppName", "FullAppName", "AppDir"):
// the first step of start-up.
void RegisterSpeciesTerms();
// Registers "InstDir" as the program's folder, the default vocabulary and the editable terms,
// reads the user's values, takes the snapshot of the defaults and applies the user's values. Runs
// after the registry root is set and the spelling pairs are registered.
void InitTerminology(LPCTSTR programFolder);

// Appends a term to the lists with its current value from the term table.
void AddTerminologyListEntry(LPCTSTR name, LPCTSTR label, LPCTSTR helpText, int caseForms);
// Registers every editable term's current value, then "GestationPeriodDescription" from
// "GestationPeriod".
void ApplyTerminology();

void LoadTerminologyFromRegistry();
void SaveTerminologyToRegistry();
// Direction 1 reads the user's values (a missing value leaves the term as it is); 0 writes them,
// deleting the value of a term that equals its default. Nothing happens when the key cannot be had.
void TransferTerminologyRegistry(int direction);

// Replaces the database's term set with the editable terms that differ from their defaults.
void StoreChangedTermsInDatabase(CNamedStringMap& terms);
// Offers the terms of an opened database that differ from the user's: one Yes/No question citing
// the first such term; Yes adopts them all, registers and saves them and says that some changes
// wait for the next start; No changes nothing.
void OfferDatabaseTerminology(const CNamedStringMap& terms);
