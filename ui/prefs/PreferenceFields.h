#pragma once
// The fields in which a preferences page holds the preferences it shows, one per preference, named
// after it. A page derives from its group's fields, so that the preferences group finds them by a
// run-time class test of the page it is given and exchanges exactly that page's rows.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The first 13 rows of the Misc page: what the Rarely Changed Options dialog edits on its own copy.
struct CRarelyChangedFields
{
    int m_nUseAlternatePictureRendering = 0;
    int m_nBackupCount = 0;
    int m_nLoadLastFile = 0;
    int m_nAutoSaveMinutes = 0;
    int m_nCoalesceMultipleSpaces = 0;
    int m_nMaxCacheSize = 0;
    int m_nMaintainHistoryField = 0;
    int m_nMinGenGap = 0;
    int m_nMaxGenGap = 0;
    int m_nTaxIsVAT = 0;
    int m_nUseAnimalNameGUIDMode = 0;
    int m_nDisplayAssumedGenotypes = 0;
    CString m_strDefaultMissingAs;
};

struct CMiscPreferenceFields : CRarelyChangedFields
{
    CString m_strDefaultPictureFolder;
    int m_nMaskFieldsEnabled = 0;
    CString m_strDefaultCountry;
    int m_nDefaultDaysGestation = 0;
    int m_nUpdateBreedDatabaseDuringAnimalEntry = 0;
    int m_nVerifyGeneticsDuringAnimalEntry = 0;
    int m_nUseSimplifiedContactEntSheet = 0;
    int m_nUseSimplifiedAnimalEntSheet = 0;
    int m_nAutoDetectRegistry = 0;
    int m_nUpdateBreedDatabaseListsDuringAnimalEntry = 0;
    int m_nDefaultDaysReadyWhen = 0;
    CString m_strNextAutoName;
    int m_nUseSimplifiedShowingEntSheet = 0;
    CString m_strDefaultRegistry;
    int m_nAssumeBreederIsOwnerWhenAutoSettingBreeder = 0;
    CString m_strOwnNames;
};

struct CInbreedingPreferenceFields
{
    int m_nInbreedingGens = 0;
    int m_nInbreedingPrecision = 0;
    int m_nInbreedingOptimization = 0;
    int m_nInbreedingWorkingBufferSizeInMegs = 0;
};

struct CLogoPreferenceFields
{
    CString m_strDefaultLogoPath;
    int m_nDefaultLogoIsPath = 0;
    CString m_strDefaultLogoText;
    int m_nDefaultLogoIsText = 0;
};

struct CDatePreferenceFields
{
    CString m_strDataEntryDateFormat;
    CString m_strOutputDateFormat;
    CString m_strExportDateFormat;
    CString m_strImportTextDateFormat;
};

struct CCurrencyPreferenceFields
{
    CString m_strPositiveDataEntryCurrencyFormat;
    CString m_strNegativeDataEntryCurrencyFormat;
    CString m_strPositiveListCurrencyFormat;
    CString m_strNegativeListCurrencyFormat;
    CString m_strPositiveOutputCurrencyFormat;
    CString m_strNegativeOutputCurrencyFormat;
    CString m_strPositiveExportCurrencyFormat;
    CString m_strNegativeExportCurrencyFormat;
    CString m_strPositiveImportTextCurrencyFormat;
    CString m_strNegativeImportTextCurrencyFormat;
    CString m_strCurrencySymbol;
    CString m_strCurrencyGroupSymbol;
    CString m_strCurrencyFractionalSymbol;
    int m_nCurrencyGroupDigitsCount = 0;
};

struct CUserInterfacePreferenceFields
{
    COLORREF m_clrDefaultPrintTextColour = 0;
    COLORREF m_clrTaggedEntColour = 0;
    COLORREF m_clrNotDoneApptEntColour = 0;
    COLORREF m_clrEntColour = 0;
    COLORREF m_clrEntBg = 0;
    COLORREF m_clrEntBgAlternate = 0;
    COLORREF m_clrEntBgSelected = 0;
    int m_nEnableAutoCompletion = 0;
    int m_nUse24HourClock = 0;
    int m_nToolTipsEnabled = 0;
    int m_nAmericanEnglish = 0;
    int m_nMeasurementUnits = 0;
    int m_nListFontPtSize = 0;
    int m_nAlternatingIndexBackgroundColours = 0;
    int m_nUseOverlappingAncestorEntry = 0;
};

struct CPdfPreferenceFields
{
    CString m_strWinTrevannePath;
    CString m_strPdfIncludePath;
    CString m_strPdfFontPath;
    int m_nPdfCaching = 0;
};
