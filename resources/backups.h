#pragma once
// Ids of the backup, restore and test-backup commands, the database properties and the reset and
// import of configuration data. Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers.

// The reset of a configuration-data category: the question (the category's name given) and the
// question whether the user's own form templates go as well.
#define IDS_CONFIG_RESET_QUESTION 9400
#define IDS_CONFIG_RESET_TEMPLATES 9401

// The database properties: the size line (the size and the per-record part given) and its
// per-record part (the bytes per record given).
#define IDS_DB_PROPERTIES_SIZE 9402
#define IDS_DB_PROPERTIES_PER_RECORD 9403

// Database Properties: the name and the details statics.
#define IDD_DATABASE_PROPERTIES 455
#define IDC_DB_PROPERTIES_DETAILS 39169
#define IDC_DB_PROPERTIES_NAME 39170

// The Database menu's Backup, Restore and Test Backup.
#define ID_DATABASE_BACKUP 33136
#define ID_DATABASE_RESTORE 33140
#define ID_DATABASE_TEST_BACKUP 33141

// Backup: a database file name without an extension (the path given), the save question, the ready
// question (the backup folder given), the end, and the progress window's title.
#define IDS_BACKUP_BAD_FILE_NAME 9404
#define IDS_BACKUP_SAVE_FIRST 9405
#define IDS_BACKUP_READY 9406
#define IDS_BACKUP_COMPLETED 9407
#define IDS_BACKUP_TITLE 9408

// The backup scan: a folder that cannot be listed, a folder without a database backup (the folder
// given each time).
#define IDS_RESTORE_NO_FILES 9409
#define IDS_RESTORE_NO_BACKUPS 9410
// Restore: the captions of the backup-folder dialog, the save question (the database's title given),
// and of a lookup database (its term, folders and names given) the unreadable time, the question,
// the kept file, the copy's progress title, the kept file put back and the restored database.
#define IDS_RESTORE_CAPTION 9411
#define IDS_TEST_BACKUP_CAPTION 9412
#define IDS_RESTORE_SAVE_QUESTION 9413
#define IDS_RESTORE_NO_FILE_TIME 9414
#define IDS_RESTORE_LOOKUP_QUESTION 9415
#define IDS_RESTORE_LOOKUP_KEPT 9416
#define IDS_RESTORE_LOOKUP_TITLE 9417
#define IDS_RESTORE_LOOKUP_PUT_BACK 9418
#define IDS_RESTORE_LOOKUP_DONE 9419
// Restore of the database: the overwrite question (the file's name and folder given), the kept file
// (both paths given), the progress title, the kept file put back.
#define IDS_RESTORE_OVERWRITE 9420
#define IDS_RESTORE_KEPT 9421
#define IDS_RESTORE_TITLE 9422
#define IDS_RESTORE_PUT_BACK 9423
// Test Backup: the question after a failed lookup database, and the two endings.
#define IDS_TEST_BACKUP_CONTINUE 9424
#define IDS_TEST_BACKUP_ERRORS 9425
#define IDS_TEST_BACKUP_OK 9426
// The progress window of the read of a backup file (its path given).
#define IDS_TEST_BACKUP_TESTING 9431
// Restore refusing a backup that does not read: of the database (its path given), of a lookup database
// (its path and the lookup database's term given).
#define IDS_RESTORE_UNREADABLE 9432
#define IDS_RESTORE_LOOKUP_UNREADABLE 9433

// Backup Database (411): the backup folder with its browse button, the two options.
#define IDD_BACKUP 411
#define IDC_BACKUP_FOLDER 39065
#define IDC_BACKUP_WARN_OVERWRITE 39067
#define IDC_BACKUP_LOOKUPS 41276
#define IDC_BACKUP_FOLDER_BROWSE 39090
// The backup-folder dialog of Restore and Test Backup (599): the backup folder as in 411, the
// restore-to folder with its label and browse button.
#define IDD_RESTORE 599
#define IDC_RESTORE_FOLDER 39066
#define IDC_RESTORE_FOLDER_LABEL 39091
#define IDC_RESTORE_FOLDER_BROWSE 39092
// Select Backup (604): the prompt and the list of database backups.
#define IDD_SELECT_BACKUP 604
#define IDC_SELECT_BACKUP_PROMPT 39093
#define IDC_SELECT_BACKUP_LIST 40063

// Import of configuration data: the file dialog's title and OK text (the category's name given),
// the message of the mode choice (the name and the file given), and the overwrite question.
#define IDS_CONFIG_IMPORT_TITLE 9427
#define IDS_CONFIG_IMPORT_OK 9428
#define IDS_CONFIG_IMPORT_FROM 9429
#define IDS_CONFIG_IMPORT_OVERWRITE 9430
