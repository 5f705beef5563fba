#pragma once
// How the database document's Configure commands reach their editors, which the user interface
// installs: without one a command does nothing.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>

class CNamedItemType;
class CRegistersDocument;
class CAccountsConfig;
class CDatabaseDocument;

// The Terminology dialog: TRUE after OK (the terms adopted and saved), with `saveWithDatabase` the
// state of its "Save with database" box, which it shows as given.
using CTerminologyEditor = std::function<BOOL(int& saveWithDatabase)>;
// Returns the previous editor.
CTerminologyEditor SetTerminologyEditor(CTerminologyEditor editor);

// The autocompletion terms' list editor: TRUE after OK, with `terms` (a copy of the database's) as
// edited.
using CAutoCompleteTermsEditor = std::function<BOOL(CStringArray& terms)>;
CAutoCompleteTermsEditor SetAutoCompleteTermsEditor(CAutoCompleteTermsEditor editor);
// The characters an autocompletion term may hold.
inline constexpr char kAutoCompleteTermCharacters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";

// The Preferences sheet: TRUE after OK, the preferences then changed and saved.
using CPreferencesEditor = std::function<BOOL()>;
CPreferencesEditor SetPreferencesEditor(CPreferencesEditor editor);

// The Configure dialog of one of the database's configured lists, opened on `selected`, editing it in
// place and marking the document modified when it changed something. TRUE after OK, with `selected`
// the name chosen in the dialog.
using CNamedListConfigurer =
    std::function<BOOL(CNamedItemType& list, CRegistersDocument& document, CString& selected)>;
CNamedListConfigurer SetNamedListConfigurer(CNamedListConfigurer configurer);
// The Accounts Configuration dialog: TRUE after OK, with `config` (a copy of the database's) as edited.
using CAccountsSetupEditor = std::function<BOOL(CAccountsConfig& config)>;
CAccountsSetupEditor SetAccountsSetupEditor(CAccountsSetupEditor editor);
// The list editor of the breeds (ID_CONFIGURE_BREEDS) or the animal-titles (ID_CONFIGURE_TITLES)
// database, which saves and swaps in its own database.
using CLookupListConfigurer = std::function<void(UINT command)>;
CLookupListConfigurer SetLookupListConfigurer(CLookupListConfigurer configurer);
// The Genetics Configuration dialog for the document, whatever it ends with.
using CGeneticsConfigurer = std::function<void(CDatabaseDocument& document)>;
CGeneticsConfigurer SetGeneticsConfigurer(CGeneticsConfigurer configurer);
