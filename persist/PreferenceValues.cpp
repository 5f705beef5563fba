/*
 * Defines the process-wide preference variables with the values they hold until stored settings
 * replace them. They are plain globals that other code can read and write directly, with a setter
 * for the one value at the end. The CString values are constructed during static initialisation,
 * so initialisers of globals in other source files must not rely on them.
 */
#include "persist/PreferenceValues.h"

#include "persist/SettingsGroups.h"

BOOL UseAlternatePictureRendering = TRUE;
int BackupCount = 2;
BOOL LoadLastFile = TRUE;
int AutoSaveMinutes = 0;
BOOL CoalesceMultipleSpaces = TRUE;
int MaxCacheSize = 0;
BOOL MaintainHistoryField = FALSE;
int MinGenGap = 0;
int MaxGenGap = 0;
BOOL TaxIsVAT = TRUE;
BOOL UseAnimalNameGUIDMode = FALSE;
BOOL DisplayAssumedGenotypes = FALSE;
CString DefaultMissingAs;
CString DefaultPictureFolder;
BOOL MaskFieldsEnabled = FALSE;
CString DefaultCountry;
int DefaultDaysGestation = 68;
BOOL UpdateBreedDatabaseDuringAnimalEntry = FALSE;
BOOL VerifyGeneticsDuringAnimalEntry = FALSE;
BOOL UseSimplifiedContactEntSheet = TRUE;
BOOL UseSimplifiedAnimalEntSheet = TRUE;
BOOL AutoDetectRegistry = TRUE;
BOOL UpdateBreedDatabaseListsDuringAnimalEntry = FALSE;
int DefaultDaysReadyWhen = 0;
CString NextAutoName = "A0001";
BOOL UseSimplifiedShowingEntSheet = TRUE;
CString DefaultRegistry;
BOOL AssumeBreederIsOwnerWhenAutoSettingBreeder = TRUE;
CString OwnNames;

int InbreedingGens = 10;
int InbreedingPrecision = 1;
int InbreedingOptimization = 4;
int InbreedingWorkingBufferSizeInMegs = 4;

CString DefaultLogoPath;
CString DefaultLogoText = kDefaultLogoMarkup;
// With both flags off, neither the picture nor the text is selected, although the text already has
// content.
BOOL DefaultLogoIsPath = FALSE;
BOOL DefaultLogoIsText = FALSE;

CString DataEntryDateFormat = "dd/mm/yyyy";
CString ExportDateFormat = "dd/mm/yyyy";
CString ImportTextDateFormat = "dd/mm/yyyy";
CString OutputDateFormat = "dd/mm/yyyy";

CString PositiveDataEntryCurrencyFormat = "SX.Y";
CString PositiveListCurrencyFormat = "SX.Y";
CString PositiveOutputCurrencyFormat = "SX.Y";
// The export formats, positive and negative, are the two without the S.
CString PositiveExportCurrencyFormat = "X.Y";
CString PositiveImportTextCurrencyFormat = "SX.Y";
// Entry, lists and output put negative amounts in parentheses, while export and text import use a
// minus sign.
CString NegativeDataEntryCurrencyFormat = "(SX.Y)";
CString NegativeListCurrencyFormat = "(SX.Y)";
CString NegativeOutputCurrencyFormat = "(SX.Y)";
CString NegativeExportCurrencyFormat = "-X.Y";
CString NegativeImportTextCurrencyFormat = "-SX.Y";
// The pound sign as its single Windows-1252 byte, the code page in which the program keeps its
// texts.
CString CurrencySymbol = "\xA3";
int CurrencyGroupDigitsCount = 3;
CString CurrencyGroupSymbol = ",";
CString CurrencyFractionalSymbol = ".";

COLORREF DefaultPrintTextColour = 0;
// A COLORREF holds blue, green and red from the high byte down, so this is red 255, green 104,
// blue 32, an orange; the next value is pure blue.
COLORREF TaggedEntColour = 0x002068FF;
COLORREF NotDoneApptEntColour = 0x00FF0000;
COLORREF EntColour = 0;
// The marker has its top byte set, which an ordinary RGB value leaves zero, so it cannot be
// confused with black.
COLORREF EntBg = kStandardColour;
COLORREF EntBgAlternate = kStandardColour;
COLORREF EntBgSelected = kStandardColour;
BOOL EnableAutoCompletion = TRUE;
BOOL Use24HourClock = FALSE;
int MeasurementUnits = 0;
int ListFontPtSize = 14;
BOOL AlternatingIndexBackgroundColours = TRUE;
BOOL UseOverlappingAncestorEntry = FALSE;

CString WinTrevannePath;
CString PdfIncludePath;
CString PdfFontPath;
BOOL PdfCaching = TRUE;

// The marker is 1048576, so a test for no selection must compare with the constant, not with 0 or
// -1.
int LastBreedSel = kNoLastSelection;
int LastTitleSel = kNoLastSelection;
CString BackupDeviceDir;
CString RestoreDir;
BOOL BackupBreedsAndTitles = TRUE;
BOOL WarnWhenOverwritingBackups = TRUE;
BOOL AnimalDetailsUseShortAdditionalTitles = TRUE;

void SetAnimalDetailsUseShortAdditionalTitles(BOOL useShort)
{
    // A direct assignment would change the value without marking the settings as changed.
    SetIntSetting(AnimalDetailsUseShortAdditionalTitles, useShort, TRUE);
}
