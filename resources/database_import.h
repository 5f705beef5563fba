#pragma once
// Ids of the database document's import and export commands. Included by the resource scripts and by
// the program's C++ code, so it holds nothing but #define lines of numbers.

// Importing a database of the program's second version, which this program cannot read: the command
// stays in the menus' lists only so that toolbars and shortcuts naming it find it disabled.
#define ID_IMPORT_VERSION2_DATABASE 35290

// Database > Import > Text File (CSV): one command per record type.
#define ID_IMPORT_TEXT_ANIMALS 33279
#define ID_IMPORT_TEXT_CONTACTS 33281
#define ID_IMPORT_TEXT_MATINGS 35296
#define ID_IMPORT_TEXT_VACCINATIONS 35295
#define ID_IMPORT_TEXT_TRIAL_MATINGS 35298
#define ID_IMPORT_TEXT_VET_RECORDS 35299
#define ID_IMPORT_TEXT_DIARY 33280
#define ID_IMPORT_TEXT_ACCOUNTS 35294
#define ID_IMPORT_TEXT_SHOWS 35297
// Database > Import: the other sources.
#define ID_IMPORT_TEXT_PEDIGREE 35300
#define ID_IMPORT_DATABASE 33278
#define ID_IMPORT_XML 35301
#define ID_IMPORT_COMPUPED 35293
#define ID_IMPORT_GEDCOM 35331

// Database > Export of the animals: a web database and the XML interchange file.
#define ID_EXPORT_WEB_DATABASE 35221
#define ID_EXPORT_XML 35222
