/*
 * Holds the fixed table of a database document's named lists, with their words and hash sizes.
 */
#include "store/namedlists/DocumentNamedLists.h"

// Rows stand in the order of EDocumentNamedList, and the first four, not databaseOnly, are those
// counted by kRegistersNamedListCount. A new list needs its row at the same place as its enum
// value. The array's size comes from the enum, so a forgotten row still compiles and leaves a
// zeroed last entry with null words.
const CDocumentNamedListEntry kDocumentNamedLists[kDocumentNamedListCount] = {
    {kLabelSheetTypesList, "Label Sheet Type", "Label Sheet Types", 103, false},
    {kPrinterPaperConfigurationsList, "Printer/Paper Configuration", "Printer/Paper Configurations", 103,
     false},
    {kTextStylesList, "Text Style", "Text Styles", 1009, false},
    {kTitleHighlightStylesList, "~AnimalTitle~ Highlight Style", "~AnimalTitle~ Highlight Styles", 103,
     false},
    {kExpenseTypesList, "Expense Type", "Expense Types", 103, true},
    {kIncomeTypesList, "Income Type", "Income Types", 103, true},
    {kVaccinationTypesList, "Vaccination Type", "Vaccination Types", 103, true},
    {kVatCodesList, "VAT Code", "VAT Codes", 103, true},
    {kRegisteringBodiesList, "Registering Body", "Registering Bodies", 103, true},
    {kContactTitlesList, "Contact ~ContactTitle~", "Contact ~ContactTitles~", 103, true},
    {kPlacingsList, "Placing", "Placings", 103, true},
    {kClassTypesList, "Class Type", "Class Types", 103, true},
    {kKindsOfShowList, "Kind of Show", "Kinds of Show", 103, true},
    {kShowStatusesList, "Show Status", "Show Statuses", 103, true},
    {kFirstDecodingFormatsList, "Format", "Formats", 103, true},
    {kSecondDecodingFormatsList, "Format", "Formats", 103, true},
    {kThirdDecodingFormatsList, "Format", "Formats", 103, true},
};
