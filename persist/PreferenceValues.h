#pragma once
// The user's preferences: the program-wide settings of the registry section "Preferences", one
// process-wide value each, named after its registry value. The preferences group (ui/prefs) loads
// them at start-up and saves them at exit; until it has run they hold the fixed defaults below
// (the defaults that depend on the regional settings or on the program folder are filled by the
// load). "AmericanEnglish" is text/ShellValues.h's; "ToolTipsEnabled" is the dialog layer's switch
// of the control hints.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The rows of the Misc page and its Rarely Changed Options dialog.
// "UseAlternatePictureRendering": kept for the stored settings; drawing is the same either way.
extern BOOL UseAlternatePictureRendering;
// "BackupCount": previous versions of the database kept when it is saved (1..9).
extern int BackupCount;
// "LoadLastFile": open the most recently used database at start-up.
extern BOOL LoadLastFile;
// "AutoSaveMinutes": the autosave interval; 0 turns autosave off (0..60).
extern int AutoSaveMinutes;
// "CoalesceMultipleSpaces": runs of spaces typed into a record field become one space.
extern BOOL CoalesceMultipleSpaces;
// "MaxCacheSize": the record cache in thousands of records; 0 or less chooses a default (0..250).
extern int MaxCacheSize;
// "MaintainHistoryField": record updates keep the History field up to date.
extern BOOL MaintainHistoryField;
// "MinGenGap" and "MaxGenGap": the smallest and largest gap in months between the births of a parent
// and its offspring; 0 in both turns the check off (0..2400).
extern int MinGenGap;
extern int MaxGenGap;
// "TaxIsVAT": the tax is VAT (the word "VAT" or "Tax", the tax code list, the invoice forms).
extern BOOL TaxIsVAT;
// "UseAnimalNameGUIDMode": animal names get globally unique suffixes.
extern BOOL UseAnimalNameGUIDMode;
// "DisplayAssumedGenotypes": genotype displays also show the assumed genotype.
extern BOOL DisplayAssumedGenotypes;
// "DefaultMissingAs": the default text of a missing ancestor.
extern CString DefaultMissingAs;
// "DefaultPictureFolder": the first folder searched for pictures given by a relative name; empty
// leaves the program folder alone.
extern CString DefaultPictureFolder;
// "MaskFieldsEnabled": the address and phone field formats are in use.
extern BOOL MaskFieldsEnabled;
// "DefaultCountry": the country of new contact records.
extern CString DefaultCountry;
// "DefaultDaysGestation": the normal gestation period in days (0..1000).
extern int DefaultDaysGestation;
extern BOOL UpdateBreedDatabaseDuringAnimalEntry;
extern BOOL VerifyGeneticsDuringAnimalEntry;
// The three "UseSimplified...EntSheet" flags: contacts, animals and show records are entered in
// the simplified windows.
extern BOOL UseSimplifiedContactEntSheet;
extern BOOL UseSimplifiedAnimalEntSheet;
// "AutoDetectRegistry": an animal's registry is detected from its registration number.
extern BOOL AutoDetectRegistry;
extern BOOL UpdateBreedDatabaseListsDuringAnimalEntry;
// "DefaultDaysReadyWhen": days before the young go to new homes (0..1000).
extern int DefaultDaysReadyWhen;
// "NextAutoName": the next automatically generated animal name (at least 3 characters).
extern CString NextAutoName;
extern BOOL UseSimplifiedShowingEntSheet;
// "DefaultRegistry": the registry of new animal records.
extern CString DefaultRegistry;
extern BOOL AssumeBreederIsOwnerWhenAutoSettingBreeder;
// "OwnNames": the names the user goes by, a comma text of entries "title, forenames, surname"
// (records/contacts/OwnContacts.h); empty on a new installation.
extern CString OwnNames;

// The Inbreeding page: generations (2..60), decimal places (1..5), the computation mode (1..4, kept
// in that range) and the working buffer in megabytes (1..16).
extern int InbreedingGens;
extern int InbreedingPrecision;
extern int InbreedingOptimization;
extern int InbreedingWorkingBufferSizeInMegs;

// The Default Logo page: the picture file and the markup text of the default logo of documents, and
// which of them is used.
extern CString DefaultLogoPath;
extern CString DefaultLogoText;
inline constexpr const char* kDefaultLogoMarkup = "This is where your logo will go. To change it, select "
                                                  "{b+}Preferences...{b-} from the {b+}Configure{b-} menu";
extern BOOL DefaultLogoIsPath;
extern BOOL DefaultLogoIsText;

// The Date page: "DataEntryDateFormat" (how dates are typed), "ExportDateFormat",
// "ImportTextDateFormat" and "OutputDateFormat" (how they are shown and printed).
extern CString DataEntryDateFormat;
extern CString ExportDateFormat;
extern CString ImportTextDateFormat;
extern CString OutputDateFormat;

// The Currency page: the formats of typed amounts ("...DataEntry..."), list cells, forms and
// reports ("...Output..."), exports and text imports, and the symbols of amounts.
extern CString PositiveDataEntryCurrencyFormat;
extern CString PositiveListCurrencyFormat;
extern CString PositiveOutputCurrencyFormat;
extern CString PositiveExportCurrencyFormat;
extern CString PositiveImportTextCurrencyFormat;
extern CString NegativeDataEntryCurrencyFormat;
extern CString NegativeListCurrencyFormat;
extern CString NegativeOutputCurrencyFormat;
extern CString NegativeExportCurrencyFormat;
extern CString NegativeImportTextCurrencyFormat;
extern CString CurrencySymbol;
// "CurrencyGroupDigitsCount": digits per group of the whole part (2..5).
extern int CurrencyGroupDigitsCount;
extern CString CurrencyGroupSymbol;
extern CString CurrencyFractionalSymbol;

// The User Interface page. Colours are COLORREF values; kStandardColour lets the user interface
// take the system colour of the element.
inline constexpr COLORREF kStandardColour = 0xFF000000;
extern COLORREF DefaultPrintTextColour;
extern COLORREF TaggedEntColour;
extern COLORREF NotDoneApptEntColour;
extern COLORREF EntColour;
extern COLORREF EntBg;
extern COLORREF EntBgAlternate;
extern COLORREF EntBgSelected;
// "EnableAutoCompletion": edits complete typed words from their word lists.
extern BOOL EnableAutoCompletion;
// "Use24HourClock": times are shown on the 24-hour clock rather than with am/pm.
extern BOOL Use24HourClock;
// "MeasurementUnits": the unit measurements are shown and typed in: 0 inches, 1 millimetres,
// 2 centimetres, 3 points. A stored value outside 0..3 is kept as loaded and clamped when shown or
// saved.
extern int MeasurementUnits;
// "ListFontPtSize": the size of the record list font (7..50), which the page calls points; the list
// fonts take it as the character height in screen pixels. Takes effect at the next start.
extern int ListFontPtSize;
// "AlternatingIndexBackgroundColours": list rows alternate between EntBg and EntBgAlternate.
extern BOOL AlternatingIndexBackgroundColours;
extern BOOL UseOverlappingAncestorEntry;

// The PDF page: the external PDF page renderer, its include and font paths, and caching of pages.
extern CString WinTrevannePath;
extern CString PdfIncludePath;
extern CString PdfFontPath;
extern BOOL PdfCaching;

// Values on no page, changed by the dialogs that use them.
// "LastBreedSel", "LastTitleSel": the record numbers last chosen; kNoLastSelection for none.
inline constexpr int kNoLastSelection = 1048576;
extern int LastBreedSel;
extern int LastTitleSel;
extern CString BackupDeviceDir;
extern CString RestoreDir;
extern BOOL BackupBreedsAndTitles;
extern BOOL WarnWhenOverwritingBackups;
// "AnimalDetailsUseShortAdditionalTitles": read it here, change it through its setter, which marks
// the settings changed so that the choice is saved at exit.
extern BOOL AnimalDetailsUseShortAdditionalTitles;
void SetAnimalDetailsUseShortAdditionalTitles(BOOL useShort);
