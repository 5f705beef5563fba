#pragma once
// Ids of the database document's texts. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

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
