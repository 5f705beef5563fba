#pragma once
// The one genetics configuration of the program: loaded from the genetics folder the first time it is
// needed ("Genetics.Txt", else the standard "Genetics.Gen", with the breeder's "UserGenetics.Txt"
// merged; the one shipped standard configuration when there is neither), reloaded on request, and
// asked for by every genetics computation.

#include "records/genetics/engine/UserGenetics.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>

inline constexpr const char* kGeneticsTextFileName = "Genetics.Txt";
inline constexpr const char* kStandardGeneticsFileName = "Genetics.Gen";
inline constexpr const char* kUserGeneticsFileName = "UserGenetics.Txt";
inline constexpr const char* kGeneticsStoreFileName = "Genetics.Dat";

// The folder of the genetics files, which the program writes: the user's data folder beside the lookup
// databases, set at start-up. Until set (or set empty) the installation folder.
void SetGeneticsFolder(const CString& folder);
CString GetGeneticsFolder();

// The folder of the standard configurations shipped with the program: "StdGenetics" in the installation
// folder, or the folder set (tests set their own; empty restores the default).
void SetStandardGeneticsFolder(const CString& folder);
CString GetStandardGeneticsFolder();

// "Genetics.Txt" (kind 16) when it exists or when "Genetics.Gen" does not, else "Genetics.Gen" (kind
// 15): its path in the genetics folder, its bare name and its kind. Each output may be null.
void GetGeneticsFileNames(CString* path, CString* name, int* kind);

// Loads the configuration unless one is loaded or the last load failed (then answers at once, without
// touching the disk), or always with reload. While the genetics folder holds no configuration and the
// program ships exactly one standard configuration, that one is installed first, as "Genetics.Gen" or
// "Genetics.Txt" by its kind, so that a new user starts with the cavies' genetics selected. Failures are
// shown as warnings when asked for, else their text goes to *error when given. Whether a configuration is
// loaded on return.
BOOL LoadGeneticsConfiguration(BOOL reload, BOOL showErrors, CString* error = nullptr);
// Deletes the loaded configuration; the failed flag stays as it is.
void UnloadGeneticsConfiguration();
// At the program's exit.
void ShutdownGenetics();
// The loaded configuration; null when none is.
CUserGenetics* GetGeneticsConfiguration();

// The letters of the sexes (the terms "~MaleLetter~" and "~FemaleLetter~") and the suffixes " (M)"
// and " (F)" made of them, refreshed at every load request.
const CString& GetGeneticsSexLetter(int sex);
const CString& GetGeneticsSexSuffix(int sex);

// The message of every genetics computation while no configuration is loaded.
inline constexpr const char* kGeneticsUnavailableMessage =
    "The Genetics configuration file has not been selected, or contains an error. To set up the genetics "
    "configuration, select Genetics from the Configure menu.";
// Empty when a configuration is loaded, else kGeneticsUnavailableMessage.
CString CheckGeneticsAvailable();

// What the genetics store ("Genetics.Dat": saved allele distributions and polygene defaults) applies to
// a newly loaded configuration; the store installs it. Until then nothing is applied.
using GeneticsStoreApplier = std::function<void(CUserGenetics& configuration, const CString& storePath)>;
GeneticsStoreApplier SetGeneticsStoreApplier(GeneticsStoreApplier applier);
