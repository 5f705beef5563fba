#pragma once
// Ids of the database document's texts. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

// The single document template's string: its lines name the database document, and the fourth
// gives the database files' filter, "name (*.extension)", from which file type 19 takes its own.
#define IDS_DOCUMENT_TEMPLATE 103

// Shown when a damaged file raises an error that carries no text of its own.
#define IDS_DB_CORRUPT_FILE 8200

// Refusals of a file name to save the database under.
#define IDS_DB_NEEDS_EXTENSION 8201
#define IDS_DB_CLASHES_BREEDS 8202
#define IDS_DB_CLASHES_TITLES 8203

// The reminder a save gives when the database has not been backed up for more than a week.
#define IDS_DB_BACKUP_REMINDER 8204

// The stored printer/paper configurations that the open road found invalid and reset.
#define IDS_DB_INVALID_PRINTER_CONFIGS 8205

// The notices of opening a file of an older program: indexes to be made again (a question for an old
// registers document, the file's name given), an old header, an old writer.
#define IDS_DB_OLD_INDEXES_QUESTION 8206
#define IDS_DB_OLD_HEADER_NOTICE 8207
#define IDS_DB_OLD_BUILD_NOTICE 8208

// The progress windows of opening (a blank and the file's name given) and saving the database, and
// the animation they show.
#define IDS_DB_OPENING 8209
#define IDS_DB_SAVING 8210

// The title of the prompt for a path when autosave finds a database that has none.
#define IDS_DB_AUTOSAVE_AS 2002

// The database's commands: Save, autosave (sent by the idle step when it falls due) and view
// restore (posted to the first view after New and Open: the record-type page and view state kept
// for the database come back).
#define ID_FILE_SAVE 0xE103
#define ID_DATABASE_AUTOSAVE 33148
#define ID_VIEW_RESTORE 33194

// The offer of a fatal error to save the database under a new name first: the question, the title of
// the prompt for the name, and the refusal of the database's own file.
#define IDS_DB_RESCUE_QUESTION 8211
#define IDS_DB_RESCUE_TITLE 8212
#define IDS_DB_RESCUE_OWN_FILE 8213

// A database open in another copy of the program (its file's name given), refused for Open and Save;
// a database file marked read-only, refused for Save; a save that wrote the database but could not
// flush its folder.
#define IDS_DB_IN_USE 8214
#define IDS_DB_READ_ONLY 8215
#define IDS_DB_NOT_FLUSHED 8216

// A pre-update object that the paging file could not take, kept in memory (the error's text given);
// a database whose change an error stopped half-way, refused for Save (the error's text given).
#define IDS_DB_PAGING_WRITE_FAILED 8217
#define IDS_DB_UNSOUND_NOT_SAVED 8218

// A database whose name ends in a digit keeps no previous versions, told once after a save: its file's
// name, the name its newest version would take, and a name that would keep them. A hidden file that an
// interrupted save left and that could not be put right (the database and the file given): it may
// hold a previous version.
#define IDS_DB_NO_VERSIONS_FOR_NAME 8219
#define IDS_DB_SAVE_UNRESOLVED 8220
