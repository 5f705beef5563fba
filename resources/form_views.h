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
#define ID_FORM_DESIGN_MODE 33154
#define ID_FORM_DOCUMENT_TEMPLATES 33159
#define ID_FORM_HTML_TEMPLATES 33160
#define ID_FORM_TEXT_TEMPLATES 33161
// The shown document form's commands that the Form menu does not list.
#define ID_FORM_PRINTER_PAPER_PROPERTIES 33164
#define ID_FORM_BOX_PROPERTIES 33152
// One page of the shown form's page set-up: printer and paper, watermark, page border.
#define ID_FORM_PAGE_PRINTER_PAPER 34470
#define ID_FORM_PAGE_WATERMARK 34471
#define ID_FORM_PAGE_BORDER 34472

// The record type's forms listed in the Form menu take the ids from here up.
#define ID_FORM_MENU_FIRST 12310

// Export Displayed Form: its question, the file dialog's title, OK text and filter.
#define IDS_EXPORT_FORM_QUESTION 12300
#define IDS_EXPORT_FORM_TITLE 12301
#define IDS_EXPORT_FORM_OK 12302
#define IDS_DATABASE_FILE_FILTER 12303

// The printing window's page of the questions common to the run.
#define IDS_PRINTING_OTHER_RECORDS 12304

// Leaving design mode after the designed form changed.
#define IDS_KEEP_FORM_CHANGES 14600
// After an edit in design mode left problems in the layout: the problems given.
#define IDS_KEEP_LAYOUT_CHANGES 14607

// The document form view: its template, with the zoom chooser and its label above the form, and the
// information line beside them.
#define IDD_DOC_FORM_VIEW 466
#define IDC_DOC_FORM_INFO 39249
#define IDC_DOC_FORM_ZOOM 39250
#define IDC_DOC_FORM_ZOOM_LABEL 39251
#define IDC_DOC_FORM_CANVAS 39248
// The hint of the document form view's zoom chooser.
#define IDS_DOC_FORM_ZOOM_HINT 14601
// Told once when a form first shows fields that are asked for when it prints.
#define IDS_MERGE_FORM_PLACEHOLDER_MESSAGE 14602
// Why a form cannot be laid out on a printer device that only counts pages.
#define IDS_FORM_PRINTER_NO_SURFACE 14603
// Told when an HTML form is chosen: the view shows its raw text.
#define IDS_HTML_FORM_PREVIEW_REMINDER 14606

// The HTML form view: its empty template, its display window and the HTML Preview command.
#define IDD_HTML_FORM_VIEW 528
#define IDC_HTML_FORM_WINDOW 39728
#define ID_FORM_HTML_PREVIEW 33157
