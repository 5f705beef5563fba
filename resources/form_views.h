#pragma once
// Ids of the form views' commands and texts. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

// The Form menu and the Export popup.
#define ID_FORM_NEW 33158
#define ID_FORM_ORGANISE 33162
#define ID_FORM_SAVE_AS 33167
#define ID_FORM_PROPERTIES 33166
#define ID_FORM_EXPORT_DISPLAYED 33156
#define ID_FORM_PRINT 33163
#define ID_FORM_PRINT_RECENT 33165
#define ID_FORM_COPY 33153
#define ID_FORM_DOCUMENT_TEMPLATES 33159
#define ID_FORM_HTML_TEMPLATES 33160
#define ID_FORM_TEXT_TEMPLATES 33161

// The record type's forms listed in the Form menu take the ids from here up.
#define ID_FORM_MENU_FIRST 12310

// Export Displayed Form: its question, the file dialog's title, OK text and filter.
#define IDS_EXPORT_FORM_QUESTION 12300
#define IDS_EXPORT_FORM_TITLE 12301
#define IDS_EXPORT_FORM_OK 12302
#define IDS_DATABASE_FILE_FILTER 12303

// The printing window's page of the questions common to the run.
#define IDS_PRINTING_OTHER_RECORDS 12304
