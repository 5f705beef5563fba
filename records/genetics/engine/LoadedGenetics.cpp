/*
 * Keeps the one genetics configuration in a single static state and finds, installs, reads and
 * parses the files it comes from. A load refreshes the sex texts, returns early on a remembered
 * result, and otherwise drops the old configuration, may install a shipped one, picks the file,
 * parses it with the optional extension and hands the result to the store applier. The outcome is
 * remembered either way, so GetGeneticsConfiguration and CheckGeneticsAvailable only look at the
 * state and never start a load. Folders and the store applier have to be set before the load that
 * should use them.
 */
#include "records/genetics/engine/LoadedGenetics.h"

#include "records/genetics/engine/GeneticsConfigText.h"
#include "persist/FileCopier.h"
#include "persist/FileErrorMessage.h"
#include "persist/FileTypes.h"
#include "persist/UiServices.h"
#include "text/Path.h"
#include "text/TermTable.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace {

struct CLoadedGeneticsState
{
    // Owned here; callers get a bare pointer that stops being valid at the next unload or reload.
    std::unique_ptr<CUserGenetics> m_pConfiguration;
    // Set by a failed load so that later requests without reload don't read the files again; the
    // next real load attempt clears it.
    bool m_bLoadFailed = false;
    CString m_strFolder;
    CString m_strStandardFolder;
    // Index 0 is female and 1 is male, in the suffixes too; all four are empty until the first
    // load request.
    CString m_letters[2];
    CString m_suffixes[2];
    GeneticsStoreApplier m_applyStore;
};

// User-interface thread only, like everything that asks for the configuration.
CLoadedGeneticsState& State()
{
    static CLoadedGeneticsState state;
    return state;
}

bool GeneticsFileExists(const CString& path)
{
    // Requires a regular file, so a folder that happens to be called "Genetics.Txt" does not count
    // as a configuration.
    struct stat info;
    return ::stat(path.ToUtf8().c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void RefreshSexTexts()
{
    CLoadedGeneticsState& state = State();
    static constexpr const char* kLetterTerms[2] = {"~FemaleLetter~", "~MaleLetter~"};
    for (int sex = 0; sex < 2; ++sex) {
        SubstituteTerms(kLetterTerms[sex], state.m_letters[sex]);
        // With the letter "F" the suffix becomes " (F)", leading space included, so it can be
        // appended to a text as it stands.
        state.m_suffixes[sex].Format(" (%s)", state.m_letters[sex].GetString());
    }
}

// The standard configurations shipped: the folder's regular files of either configuration kind.
std::vector<CString> StandardConfigurationFiles()
{
    std::vector<CString> files;
    // With the error code passed in, a missing folder gives an empty iteration and so an empty
    // list, not an exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(GetStandardGeneticsFolder().ToUtf8(), error)) {
        // A name the program cannot spell would name another file: passed over.
        CString name;
        if (!CString::TryFromUtf8(entry.path().filename().string(), &name) || name.IsEmpty()) continue;
        const int kind = FindFileTypeByExtension(name);
        if (name[0] != '.' && entry.is_regular_file(error) &&
            (kind == kStandardGeneticsFileKind || kind == kGeneticsTextFileKind))
            files.push_back(name);
    }
    return files;
}

// Whether the configuration file reads and parses without error, quietly.
bool ParsesWithoutError(const CString& path, int kind)
{
    // Parses into a temporary CUserGenetics that is then dropped, so a trial never touches the
    // loaded configuration.
    CStringArray lines;
    if (!ReadGeneticsConfigText(path, kind, lines, FALSE)) return false;
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        numbers.push_back(int(i) + 1);
    return CUserGenetics().Parse(lines, numbers).IsEmpty();
}

// A folder without a configuration of its own gets the sole shipped one, under the name its kind is
// read by, when it reads without error; with none or several shipped there is nothing to choose
// without the breeder, and a faulty one is left for the breeder's own choice to report.
void InstallSoleStandardConfiguration()
{
    const CString folder = GetGeneticsFolder();
    // Either file counts as the breeder's own choice, even a faulty one, and nothing is installed
    // over it.
    if (GeneticsFileExists(JoinPath(folder, kGeneticsTextFileName)) ||
        GeneticsFileExists(JoinPath(folder, kStandardGeneticsFileName)))
        return;
    const std::vector<CString> shipped = StandardConfigurationFiles();
    if (shipped.size() != 1) return;
    const CString source = JoinPath(GetStandardGeneticsFolder(), shipped[0]);
    const int kind = FindFileTypeByExtension(shipped[0]);
    if (!ParsesWithoutError(source, kind)) return;
    CFileCopier copier;
    copier.m_bConfirmOverwrite = FALSE;
    copier.AddPair(source, JoinPath(folder, kind == kStandardGeneticsFileKind ? kStandardGeneticsFileName
                                                                              : kGeneticsTextFileName));
    // The result of the copy is not looked at: LoadGeneticsConfiguration tests for the file
    // afterwards, so a copy that produced nothing ends as an ordinary failed load.
    copier.Execute(nullptr, nullptr, 0);
}

// Common exit of the failing load steps: it sets the failed flag and returns FALSE for the caller
// to pass on. The message goes either to the screen or to *error, not to both.
BOOL FailLoad(const CString& message, BOOL showErrors, CString* error)
{
    State().m_bLoadFailed = true;
    if (showErrors)
        ShowWarningText(message);
    else if (error)
        *error = message;
    return FALSE;
}

} // namespace

void SetGeneticsFolder(const CString& folder)
{
    // Changes only where the next load looks; a configuration already loaded stays until a reload.
    State().m_strFolder = folder;
}

CString GetGeneticsFolder()
{
    if (!State().m_strFolder.IsEmpty()) return State().m_strFolder;
    CString folder;
    SubstituteTerms("~InstDir~", folder);
    return folder;
}

void SetStandardGeneticsFolder(const CString& folder)
{
    State().m_strStandardFolder = folder;
}

CString GetStandardGeneticsFolder()
{
    if (!State().m_strStandardFolder.IsEmpty()) return State().m_strStandardFolder;
    CString folder;
    SubstituteTerms("~InstDir~", folder);
    return JoinPath(folder, "StdGenetics");
}

void GetGeneticsFileNames(CString* path, CString* name, int* kind)
{
    const CString folder = GetGeneticsFolder();
    // With both files present the text file wins. With neither, the text file is named as well, so
    // the load's error message speaks of "Genetics.Txt".
    const bool text = GeneticsFileExists(JoinPath(folder, kGeneticsTextFileName)) ||
                      !GeneticsFileExists(JoinPath(folder, kStandardGeneticsFileName));
    const char* fileName = text ? kGeneticsTextFileName : kStandardGeneticsFileName;
    if (path) *path = JoinPath(folder, fileName);
    if (name) *name = fileName;
    if (kind) *kind = text ? kGeneticsTextFileKind : kStandardGeneticsFileKind;
}

BOOL LoadGeneticsConfiguration(BOOL reload, BOOL showErrors, CString* error)
{
    CLoadedGeneticsState& state = State();
    // Comes before the early return, so the letters follow the current terms even when the
    // configuration itself is not read again.
    RefreshSexTexts();
    if (!reload && (state.m_pConfiguration || state.m_bLoadFailed)) return state.m_pConfiguration != nullptr;
    state.m_bLoadFailed = false;
    // The old configuration goes before the new one is read, so a reload that fails leaves none
    // loaded, and pointers fetched earlier must not be used after this call.
    UnloadGeneticsConfiguration();

    // Has to precede GetGeneticsFileNames, which chooses between the two names by what exists in
    // the folder.
    InstallSoleStandardConfiguration();
    CString path, name;
    int kind = 0;
    GetGeneticsFileNames(&path, &name, &kind);
    if (!GeneticsFileExists(path))
        return FailLoad(GetFileErrorMessage(FileErrorAccess, path, kind), showErrors, error);
    CStringArray lines;
    CString readError;
    // The reader has already been given showErrors, so FailLoad gets FALSE and only passes the
    // text to *error.
    if (!ReadGeneticsConfigText(path, kind, lines, showErrors, &readError))
        return FailLoad(readError, FALSE, error);

    std::vector<int> numbers;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        numbers.push_back(int(i) + 1);
    // The extension file is optional; one that cannot be read is reported and left out.
    const CString extensionPath = JoinPath(GetGeneticsFolder(), kUserGeneticsFileName);
    CStringArray extensionLines;
    const bool extension =
        GeneticsFileExists(extensionPath) &&
        ReadGeneticsConfigText(extensionPath, kGeneticsTextFileKind, extensionLines, showErrors);
    auto configuration = std::make_unique<CUserGenetics>();
    const CString parseError = configuration->Parse(lines, numbers, extension ? &extensionLines : nullptr);
    if (!parseError.IsEmpty()) {
        CString message;
        message.Format("Error in %s, %s", name.GetString(), parseError.GetString());
        return FailLoad(message, showErrors, error);
    }
    // Stored before the applier runs, so code called from the applier already finds it through
    // GetGeneticsConfiguration. The applier runs after each successful parse, reloads included,
    // and not after a failure.
    state.m_pConfiguration = std::move(configuration);
    if (state.m_applyStore)
        state.m_applyStore(*state.m_pConfiguration, JoinPath(GetGeneticsFolder(), kGeneticsStoreFileName));
    return TRUE;
}

void UnloadGeneticsConfiguration()
{
    State().m_pConfiguration.reset();
}

void ShutdownGenetics()
{
    UnloadGeneticsConfiguration();
}

CUserGenetics* GetGeneticsConfiguration()
{
    return State().m_pConfiguration.get();
}

const CString& GetGeneticsSexLetter(int sex)
{
    // Any value other than kSexMale reads the female entry, kSexUnknown too, so a caller with an
    // unknown sex must sort that out first, as AppendSexMarker does.
    return State().m_letters[sex == kSexMale ? 1 : 0];
}

const CString& GetGeneticsSexSuffix(int sex)
{
    return State().m_suffixes[sex == kSexMale ? 1 : 0];
}

CString CheckGeneticsAvailable()
{
    return GetGeneticsConfiguration() ? CString() : CString(kGeneticsUnavailableMessage);
}

GeneticsStoreApplier SetGeneticsStoreApplier(GeneticsStoreApplier applier)
{
    // Returns the previous applier, which lets a caller put it back. A configuration that is
    // already loaded is not passed to the new one until a reload.
    return std::exchange(State().m_applyStore, std::move(applier));
}
