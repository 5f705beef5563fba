/*
 * Moves the preferences between the global variables that hold them, the settings registry and the
 * fields of a preferences page. Each group's keys and defaults are listed once, in a rows function
 * that serves both directions, as CPrefsExchange carries the direction and whether a page takes
 * part. ExchangePreferences runs these functions: all of them for the registry, only the matching
 * ones for a page. InitPreferences must run before the globals are relied on, since it loads them
 * and registers the exchange as a settings group.
 */
#include "ui/prefs/Preferences.h"

#include "persist/PathSpelling.h"
#include "persist/PreferenceValues.h"
#include "persist/SettingsGroups.h"
#include "persist/UserPrompts.h"
#include "platform/base/Object.h"
#include "platform/base/Registry.h"
#include "platform/base/WinIni.h"
#include "store/document/LookupDatabaseFiles.h"
#include "text/NumberText.h"
#include "text/Path.h"
#include "text/RegionalSettings.h"
#include "text/ShellValues.h"
#include "text/TermTable.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/ControlToolTips.h"
#include "ui/prefs/PreferenceFields.h"
#include "values/CurrencyFormats.h"
#include "values/DateFormatLists.h"
#include "values/NamedColours.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// One exchange of a group's rows: the changed mark, the direction, and the page's fields or null for
// the registry.
struct CPrefsExchange
{
    // Null in a registry exchange; a page exchange points it at the value ExchangePreferences
    // returns.
    int* m_pChanged;
    // Nonzero loads from the registry or fills the page; 0 saves to the registry or takes the
    // page's values over.
    int m_nDirection;
    bool m_bPage;

    // Without a page the rows functions pass fields of an unused local object; null keeps the
    // setting functions off it and makes them use the registry. m_bPage must match whether a page
    // was given: true without one would exchange with the local object, and the values would be
    // lost.
    template <class T> T* Field(T& field) const { return m_bPage ? &field : nullptr; }

    // Also carries plain numbers, such as the BackupCount default of 2, and sets no limits here;
    // Clamped adds them.
    void Flag(LPCTSTR key, int defaultValue, int& preference, int* field) const
    {
        ExchangeBoolSetting(m_pChanged, m_nDirection, kPreferencesSection, key, defaultValue, preference,
                            field);
    }
    void Text(LPCTSTR key, LPCTSTR defaultText, CString& preference, CString* field) const
    {
        ExchangeTextSetting(m_pChanged, m_nDirection, kPreferencesSection, key, defaultText, preference,
                            field);
    }
    void Colour(LPCTSTR key, COLORREF defaultValue, COLORREF& preference, COLORREF* field) const
    {
        ProfileColour(m_pChanged, m_nDirection, kPreferencesSection, key, defaultValue, preference, field);
    }
    // A text that must be one of `allowed` (exactly, with case): a stored text that is not is
    // replaced by the default when loaded.
    void TextInList(LPCTSTR key, const CString& defaultText, CString& preference, CString* field,
                    const CStringArray& allowed) const
    {
        Text(key, defaultText, preference, field);
        // Only a registry load goes on to the list check, which needs the text just read. A page's
        // text is taken unchecked, so a page must offer only listed formats; another would be
        // replaced once it is saved and loaded again.
        if (field || !m_nDirection) return;
        for (INT_PTR i = 0; i < allowed.GetSize(); ++i)
            if (allowed[i] == preference) return;
        // Reached for an empty list too. The default itself is not looked up, and this line
        // changes the preference in memory, not the stored text.
        preference = defaultText;
    }
    // A number kept within [low, high] whenever it is saved or shown; a loaded value is kept as it is.
    void Clamped(LPCTSTR key, int defaultValue, int low, int high, int& preference, int* field) const
    {
        // Flag works on clamped copies, so what it saves or hands over is in range: with limits 1
        // and 4, a page's 9 arrives as 4 and a 0 as 1.
        int value = std::clamp(preference, low, high);
        int shown = field ? std::clamp(*field, low, high) : 0;
        Flag(key, defaultValue, value, field ? &shown : nullptr);
        // After a load, value holds the number as read, so a stored 9 stays 9 until the next save
        // or page exchange brings it to 4.
        preference = value;
        if (field) *field = shown;
    }
};

// The breeder's own pictures, in the program's folder of the user's data (XDG), never in the program's
// installation, which the user may not write to and which an update replaces.
CString DefaultUserPictureFolder()
{
    // The picture folder row, MakeDefaultPictureFolder and the default logo path all build on this
    // path, so a change here moves all three.
    return JoinPath(GetLookupDataFolder(), "Pictures");
}

// The default picture folder is made when it is missing, so that Preferences, which takes only an
// existing folder, can be confirmed without the breeder first making a folder they never chose.
void MakeDefaultPictureFolder()
{
    // A folder the breeder chose is left alone even when it is missing. This must follow the load,
    // as DefaultPictureFolder holds the stored choice only then.
    if (DefaultPictureFolder != DefaultUserPictureFolder()) return;
    std::error_code ignored;
    // The overload with an error code does not throw when the folder cannot be made, and dropping
    // the code lets loading go on without it. An existing folder is no error.
    std::filesystem::create_directories(DefaultPictureFolder.ToUtf8(), ignored);
}

CString HomeFolder()
{
    // A home folder the program cannot spell counts as none: "/" rather than another folder.
    CString home;
    return GetEnvironmentPath("HOME", &home) ? home : CString("/");
}

// "iDate" of the regional settings, or -1 when it is absent.
int RegionalDateOrder()
{
    CString text;
    int order;
    // order has no initial value, so a failed read or parse must return before it is used.
    if (!ReadWinIniValue("intl", "iDate", text) || !ParseInt(text, order)) return -1;
    return order;
}

CString RegionalDateFormat(BOOL display)
{
    return DefaultDateFormat(display, RegionalDateOrder(), IsCountryEuropean());
}

void ExchangeMiscRows(const CPrefsExchange& x, CMiscPreferenceFields* page)
{
    // Gives f something to bind to without a page. Field then yields null for each member, so
    // nothing reads or writes it; the other paged groups do the same.
    CMiscPreferenceFields none;
    CMiscPreferenceFields& f = page ? *page : none;
    x.Flag("UseAlternatePictureRendering", 1, UseAlternatePictureRendering,
           x.Field(f.m_nUseAlternatePictureRendering));
    x.Flag("BackupCount", 2, BackupCount, x.Field(f.m_nBackupCount));
    x.Flag("LoadLastFile", 1, LoadLastFile, x.Field(f.m_nLoadLastFile));
    x.Flag("AutoSaveMinutes", 0, AutoSaveMinutes, x.Field(f.m_nAutoSaveMinutes));
    x.Flag("CoalesceMultipleSpaces", 1, CoalesceMultipleSpaces, x.Field(f.m_nCoalesceMultipleSpaces));
    x.Flag("MaxCacheSize", 0, MaxCacheSize, x.Field(f.m_nMaxCacheSize));
    x.Flag("MaintainHistoryField", 0, MaintainHistoryField, x.Field(f.m_nMaintainHistoryField));
    x.Flag("MinGenGap", 0, MinGenGap, x.Field(f.m_nMinGenGap));
    x.Flag("MaxGenGap", 0, MaxGenGap, x.Field(f.m_nMaxGenGap));
    x.Flag("TaxIsVAT", IsCountryEuropean(), TaxIsVAT, x.Field(f.m_nTaxIsVAT));
    x.Flag("UseAnimalNameGUIDMode", 0, UseAnimalNameGUIDMode, x.Field(f.m_nUseAnimalNameGUIDMode));
    x.Flag("DisplayAssumedGenotypes", 0, DisplayAssumedGenotypes, x.Field(f.m_nDisplayAssumedGenotypes));
    x.Text("DefaultMissingAs", "", DefaultMissingAs, x.Field(f.m_strDefaultMissingAs));
    x.Text("DefaultPictureFolder", DefaultUserPictureFolder(), DefaultPictureFolder,
           x.Field(f.m_strDefaultPictureFolder));
    x.Flag("MaskFieldsEnabled", 0, MaskFieldsEnabled, x.Field(f.m_nMaskFieldsEnabled));
    x.Text("DefaultCountry", "", DefaultCountry, x.Field(f.m_strDefaultCountry));
    x.Flag("DefaultDaysGestation", 68, DefaultDaysGestation, x.Field(f.m_nDefaultDaysGestation));
    x.Flag("UpdateBreedDatabaseDuringAnimalEntry", 0, UpdateBreedDatabaseDuringAnimalEntry,
           x.Field(f.m_nUpdateBreedDatabaseDuringAnimalEntry));
    x.Flag("VerifyGeneticsDuringAnimalEntry", 0, VerifyGeneticsDuringAnimalEntry,
           x.Field(f.m_nVerifyGeneticsDuringAnimalEntry));
    x.Flag("UseSimplifiedContactEntSheet", 1, UseSimplifiedContactEntSheet,
           x.Field(f.m_nUseSimplifiedContactEntSheet));
    x.Flag("UseSimplifiedAnimalEntSheet", 1, UseSimplifiedAnimalEntSheet,
           x.Field(f.m_nUseSimplifiedAnimalEntSheet));
    x.Flag("AutoDetectRegistry", 1, AutoDetectRegistry, x.Field(f.m_nAutoDetectRegistry));
    x.Flag("UpdateBreedDatabaseListsDuringAnimalEntry", 0, UpdateBreedDatabaseListsDuringAnimalEntry,
           x.Field(f.m_nUpdateBreedDatabaseListsDuringAnimalEntry));
    x.Flag("DefaultDaysReadyWhen", 0, DefaultDaysReadyWhen, x.Field(f.m_nDefaultDaysReadyWhen));
    x.Text("NextAutoName", "A0001", NextAutoName, x.Field(f.m_strNextAutoName));
    x.Flag("UseSimplifiedShowingEntSheet", 1, UseSimplifiedShowingEntSheet,
           x.Field(f.m_nUseSimplifiedShowingEntSheet));
    x.Text("DefaultRegistry", "", DefaultRegistry, x.Field(f.m_strDefaultRegistry));
    x.Flag("AssumeBreederIsOwnerWhenAutoSettingBreeder", 1, AssumeBreederIsOwnerWhenAutoSettingBreeder,
           x.Field(f.m_nAssumeBreederIsOwnerWhenAutoSettingBreeder));
    x.Text("OwnNames", "", OwnNames, x.Field(f.m_strOwnNames));
}

void ExchangeInbreedingRows(const CPrefsExchange& x, CInbreedingPreferenceFields* page)
{
    CInbreedingPreferenceFields none;
    CInbreedingPreferenceFields& f = page ? *page : none;
    x.Flag("InbreedingGens", 10, InbreedingGens, x.Field(f.m_nInbreedingGens));
    x.Flag("InbreedingPrecision", 1, InbreedingPrecision, x.Field(f.m_nInbreedingPrecision));
    x.Clamped("InbreedingOptimization", 4, 1, 4, InbreedingOptimization,
              x.Field(f.m_nInbreedingOptimization));
    x.Flag("InbreedingWorkingBufferSizeInMegs", 4, InbreedingWorkingBufferSizeInMegs,
           x.Field(f.m_nInbreedingWorkingBufferSizeInMegs));
}

void ExchangeLogoRows(const CPrefsExchange& x, CLogoPreferenceFields* page)
{
    CLogoPreferenceFields none;
    CLogoPreferenceFields& f = page ? *page : none;
    // Built on the default picture folder, not on the DefaultPictureFolder preference, so choosing
    // another picture folder does not move the default logo.
    x.Text("DefaultLogoPath", JoinPath(DefaultUserPictureFolder(), "DemoLogo.pvg"), DefaultLogoPath,
           x.Field(f.m_strDefaultLogoPath));
    x.Text("DefaultLogoText", kDefaultLogoMarkup, DefaultLogoText, x.Field(f.m_strDefaultLogoText));
    x.Flag("DefaultLogoIsPath", 0, DefaultLogoIsPath, x.Field(f.m_nDefaultLogoIsPath));
    x.Flag("DefaultLogoIsText", 0, DefaultLogoIsText, x.Field(f.m_nDefaultLogoIsText));
}

void ExchangeDateRows(const CPrefsExchange& x, CDatePreferenceFields* page)
{
    CDatePreferenceFields none;
    CDatePreferenceFields& f = page ? *page : none;
    // Built before they are fetched, since in a load TextInList replaces a stored format that is
    // missing from its list with the default.
    BuildDateFormatLists();
    const CDateFormatLists& lists = GetDateFormatLists();
    const CString entry = RegionalDateFormat(FALSE);
    x.TextInList("DataEntryDateFormat", entry, DataEntryDateFormat, x.Field(f.m_strDataEntryDateFormat),
                 lists.m_entryFormats);
    x.TextInList("ExportDateFormat", entry, ExportDateFormat, x.Field(f.m_strExportDateFormat),
                 lists.m_exportFormats);
    x.TextInList("ImportTextDateFormat", entry, ImportTextDateFormat, x.Field(f.m_strImportTextDateFormat),
                 lists.m_importFormats);
    x.TextInList("OutputDateFormat", RegionalDateFormat(TRUE), OutputDateFormat,
                 x.Field(f.m_strOutputDateFormat), lists.m_displayFormats);
}

void ExchangeCurrencyRows(const CPrefsExchange& x, CCurrencyPreferenceFields* page)
{
    CCurrencyPreferenceFields none;
    CCurrencyPreferenceFields& f = page ? *page : none;
    InitCurrencyFormatLists();
    const CStringArray& positives = GetPositiveCurrencyFormats();
    const CStringArray& negatives = GetNegativeCurrencyFormats();
    const CString positive = GetPositiveCurrencyFormat();
    const CString negative = GetNegativeCurrencyFormat();
    x.TextInList("PositiveDataEntryCurrencyFormat", positive, PositiveDataEntryCurrencyFormat,
                 x.Field(f.m_strPositiveDataEntryCurrencyFormat), positives);
    x.TextInList("PositiveListCurrencyFormat", positive, PositiveListCurrencyFormat,
                 x.Field(f.m_strPositiveListCurrencyFormat), positives);
    x.TextInList("PositiveOutputCurrencyFormat", positive, PositiveOutputCurrencyFormat,
                 x.Field(f.m_strPositiveOutputCurrencyFormat), positives);
    x.TextInList("PositiveExportCurrencyFormat", positive, PositiveExportCurrencyFormat,
                 x.Field(f.m_strPositiveExportCurrencyFormat), positives);
    x.TextInList("PositiveImportTextCurrencyFormat", positive, PositiveImportTextCurrencyFormat,
                 x.Field(f.m_strPositiveImportTextCurrencyFormat), positives);
    // The negative formats have their own list; passing positives here would make a load throw out
    // a stored format found only among the negatives.
    x.TextInList("NegativeDataEntryCurrencyFormat", negative, NegativeDataEntryCurrencyFormat,
                 x.Field(f.m_strNegativeDataEntryCurrencyFormat), negatives);
    x.TextInList("NegativeListCurrencyFormat", negative, NegativeListCurrencyFormat,
                 x.Field(f.m_strNegativeListCurrencyFormat), negatives);
    x.TextInList("NegativeOutputCurrencyFormat", negative, NegativeOutputCurrencyFormat,
                 x.Field(f.m_strNegativeOutputCurrencyFormat), negatives);
    x.TextInList("NegativeExportCurrencyFormat", negative, NegativeExportCurrencyFormat,
                 x.Field(f.m_strNegativeExportCurrencyFormat), negatives);
    x.TextInList("NegativeImportTextCurrencyFormat", negative, NegativeImportTextCurrencyFormat,
                 x.Field(f.m_strNegativeImportTextCurrencyFormat), negatives);
    x.Text("CurrencySymbol", GetCurrencySymbol(), CurrencySymbol, x.Field(f.m_strCurrencySymbol));
    x.Flag("CurrencyGroupDigitsCount", 3, CurrencyGroupDigitsCount, x.Field(f.m_nCurrencyGroupDigitsCount));
    x.Text("CurrencyGroupSymbol", GetThousandSymbol(), CurrencyGroupSymbol,
           x.Field(f.m_strCurrencyGroupSymbol));
    x.Text("CurrencyFractionalSymbol", GetDecimalSymbol(), CurrencyFractionalSymbol,
           x.Field(f.m_strCurrencyFractionalSymbol));
}

void ExchangeUserInterfaceRows(const CPrefsExchange& x, CUserInterfacePreferenceFields* page)
{
    CUserInterfacePreferenceFields none;
    CUserInterfacePreferenceFields& f = page ? *page : none;
    x.Colour("DefaultPrintTextColour", 0, DefaultPrintTextColour, x.Field(f.m_clrDefaultPrintTextColour));
    // COLORREF holds blue above green above red, so 0x002068FF has red 255, green 104 and blue 32,
    // and 0x00FF0000 below is pure blue.
    x.Colour("TaggedEntColour", 0x002068FF, TaggedEntColour, x.Field(f.m_clrTaggedEntColour));
    x.Colour("NotDoneApptEntColour", 0x00FF0000, NotDoneApptEntColour, x.Field(f.m_clrNotDoneApptEntColour));
    x.Colour("EntColour", 0, EntColour, x.Field(f.m_clrEntColour));
    x.Colour("EntBg", kStandardColour, EntBg, x.Field(f.m_clrEntBg));
    x.Colour("EntBgAlternate", kStandardColour, EntBgAlternate, x.Field(f.m_clrEntBgAlternate));
    x.Colour("EntBgSelected", kStandardColour, EntBgSelected, x.Field(f.m_clrEntBgSelected));
    x.Flag("AmericanEnglish", IsNorthAmericanEnglishLanguage(), AmericanEnglish,
           x.Field(f.m_nAmericanEnglish));
    x.Flag("EnableAutoCompletion", 1, EnableAutoCompletion, x.Field(f.m_nEnableAutoCompletion));
    x.Flag("Use24HourClock", 0, Use24HourClock, x.Field(f.m_nUse24HourClock));
    // The hint switch lives with the dialog layer's hints; it is exchanged through a copy.
    int toolTips = AreControlToolTipsEnabled();
    x.Flag("ToolTipsEnabled", 1, toolTips, x.Field(f.m_nToolTipsEnabled));
    // Flag changed only the copy, so without this line a loaded or newly chosen value would be
    // lost. ExchangePreferences applies the switch to the hint controls after the rows have run,
    // and so relies on it being set here.
    SetControlToolTipsEnabled(toolTips);
    x.Clamped("MeasurementUnits", 0, 0, 3, MeasurementUnits, x.Field(f.m_nMeasurementUnits));
    x.Flag("ListFontPtSize", 14, ListFontPtSize, x.Field(f.m_nListFontPtSize));
    x.Flag("AlternatingIndexBackgroundColours", 1, AlternatingIndexBackgroundColours,
           x.Field(f.m_nAlternatingIndexBackgroundColours));
    x.Flag("UseOverlappingAncestorEntry", 0, UseOverlappingAncestorEntry,
           x.Field(f.m_nUseOverlappingAncestorEntry));
}

void ExchangePdfRows(const CPrefsExchange& x, CPdfPreferenceFields* page)
{
    CPdfPreferenceFields none;
    CPdfPreferenceFields& f = page ? *page : none;
    // Differs from Windows: no external PDF page renderer is installed with the program here, so its
    // program file and include path have no default.
    x.Text("WinTrevannePath", "", WinTrevannePath, x.Field(f.m_strWinTrevannePath));
    x.Text("PdfIncludePath", "", PdfIncludePath, x.Field(f.m_strPdfIncludePath));
    x.Text("PdfFontPath", "", PdfFontPath, x.Field(f.m_strPdfFontPath));
    x.Flag("PdfCaching", 1, PdfCaching, x.Field(f.m_nPdfCaching));
}

// The rows on no page; only the registry exchanges them.
void ExchangeUnpagedRows(const CPrefsExchange& x)
{
    // The custom colours travel as one text, so the two directions need opposite orders: a load
    // reads the text and then parses it, a save builds the text and then hands it over.
    if (x.m_nDirection) {
        CString colours;
        x.Text("Colours", "", colours, nullptr);
        if (!CustomColoursFromText(colours)) ResetCustomColours();
    } else {
        CString colours = CustomColoursToText();
        x.Text("Colours", "", colours, nullptr);
    }
    x.Flag("LastBreedSel", kNoLastSelection, LastBreedSel, nullptr);
    x.Flag("LastTitleSel", kNoLastSelection, LastTitleSel, nullptr);
    // Differs from Windows: there is no floppy drive to back up to; the home folder stands in.
    x.Text("BackupDeviceDir", HomeFolder(), BackupDeviceDir, nullptr);
    // Empty until the breeder chooses a restore folder: a restore then goes to the open database's
    // folder, where the database it brings back came from.
    x.Text("RestoreDir", "", RestoreDir, nullptr);
    x.Flag("BackupBreedsAndTitles", 1, BackupBreedsAndTitles, nullptr);
    x.Flag("WarnWhenOverwritingBackups", 1, WarnWhenOverwritingBackups, nullptr);
    x.Flag("AnimalDetailsUseShortAdditionalTitles", 1, AnimalDetailsUseShortAdditionalTitles, nullptr);
}

void ShowRestartNotice(LPCTSTR text)
{
    UserShowInfo(SubstitutedTerms(text));
}

// Runs `rows` for the page when it holds that group's fields; TRUE when it did.
template <class Fields, class Rows>
bool ExchangePageRows(CObject* context, const CPrefsExchange& x, Rows rows)
{
    // The field groups are unrelated to CObject, so this cast succeeds only for an object whose
    // class derives publicly from both. A class with just CRarelyChangedFields is no
    // CMiscPreferenceFields, which derives from it, so a dialog holding only those 13 rows is not
    // matched.
    Fields* fields = dynamic_cast<Fields*>(context);
    if (!fields) return false;
    rows(x, fields);
    return true;
}

} // namespace

// Without a context, runs every group against the registry and returns 0. With a page, exchanges
// the rows whose fields it holds and returns the changed mark; an object that holds none of them
// is left alone and gives 0.
int ExchangePreferences(CObject* context, int direction)
{
    int changed = 0;
    if (!context) {
        // One replacement of the settings file for all rows.
        CRegistryBatch batch;
        const CPrefsExchange x{nullptr, direction, false};
        ExchangeMiscRows(x, nullptr);
        ExchangeInbreedingRows(x, nullptr);
        ExchangeLogoRows(x, nullptr);
        ExchangeDateRows(x, nullptr);
        ExchangeCurrencyRows(x, nullptr);
        ExchangeUserInterfaceRows(x, nullptr);
        ExchangePdfRows(x, nullptr);
        ExchangeUnpagedRows(x);
        // Both steps need loaded values: the folder check reads DefaultPictureFolder, and the
        // hints follow the switch that ExchangeUserInterfaceRows has just set. A save brings in no
        // new values, so it skips them.
        if (direction) {
            MakeDefaultPictureFolder();
            CHintCtrl::ApplyEnabledPreferenceToAll();
        }
        return 0;
    }

    // Taken before the rows run, because the exchange overwrites the preferences and the notices
    // below compare old with new. AmericanEnglish is reduced to yes or no, so a step from 1 to 2
    // would not count as a change.
    const BOOL americanBefore = AmericanEnglish != 0;
    const BOOL vatBefore = TaxIsVAT;
    const int cacheBefore = MaxCacheSize;
    const CPrefsExchange x{&changed, direction, true};
    // The chain stops at the first group the page holds, and its overall result is not used. A
    // page with two of these groups would have only the first one exchanged.
    ExchangePageRows<CMiscPreferenceFields>(context, x, ExchangeMiscRows) ||
        ExchangePageRows<CInbreedingPreferenceFields>(context, x, ExchangeInbreedingRows) ||
        ExchangePageRows<CLogoPreferenceFields>(context, x, ExchangeLogoRows) ||
        ExchangePageRows<CDatePreferenceFields>(context, x, ExchangeDateRows) ||
        ExchangePageRows<CCurrencyPreferenceFields>(context, x, ExchangeCurrencyRows) ||
        ExchangePageRows<CPdfPreferenceFields>(context, x, ExchangePdfRows);
    // Kept apart from the chain because this group holds the hint switch, which must reach the
    // hint controls once it is taken from the page, that is, in direction 0.
    if (ExchangePageRows<CUserInterfacePreferenceFields>(context, x, ExchangeUserInterfaceRows) && !direction)
        CHintCtrl::ApplyEnabledPreferenceToAll();
    if (direction) return changed;

    if ((AmericanEnglish != 0) != americanBefore)
        ShowRestartNotice(
            "Please restart ~AppName~ for changes to the American English setting to take place.");
    if (TaxIsVAT != vatBefore)
        ShowRestartNotice("Please restart ~AppName~ for changes to the VAT setting to take place.");
    // Each check stands alone: the Misc page can change both the VAT setting and the cache size,
    // and then two notices follow each other. A cache size going from 0 to 50 gives one here.
    if (MaxCacheSize != cacheBefore)
        ShowRestartNotice("Please restart ~AppName~ for changes to the cache size setting to take place.");
    return changed;
}

void InitPreferences()
{
    // The load comes before the registration, so that a save requested through the settings group
    // writes loaded values and not the ones the globals started with.
    ExchangePreferences(nullptr, 1);
    RegisterSettingsGroup(ExchangePreferences);
}
