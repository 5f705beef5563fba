#pragma once
// Ids of the backup, restore and test-backup commands, the database properties and the reset and
// import of configuration data. Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers.

// The reset of a configuration-data category: the question (the category's name given) and the
// question whether the user's own form templates go as well.
#define IDS_CONFIG_RESET_QUESTION 8900
#define IDS_CONFIG_RESET_TEMPLATES 8901

// The database properties: the size line (the size and the per-record part given) and its
// per-record part (the bytes per record given).
#define IDS_DB_PROPERTIES_SIZE 8902
#define IDS_DB_PROPERTIES_PER_RECORD 8903

// Database Properties: the name and the details statics.
#define IDD_DATABASE_PROPERTIES 455
#define IDC_DB_PROPERTIES_DETAILS 39169
#define IDC_DB_PROPERTIES_NAME 39170

// Backup: a database file name without an extension (the path given), the save question, the ready
// question (the backup folder given), the end, and the progress window's title.
#define IDS_BACKUP_BAD_FILE_NAME 8904
#define IDS_BACKUP_SAVE_FIRST 8905
#define IDS_BACKUP_READY 8906
#define IDS_BACKUP_COMPLETED 8907
#define IDS_BACKUP_TITLE 8908

// The backup scan: a folder that cannot be listed, a folder without a database backup (the folder
// given each time).
#define IDS_RESTORE_NO_FILES 8909
#define IDS_RESTORE_NO_BACKUPS 8910
// Restore: the captions of the backup-folder dialog, the save question (the database's title given),
// and of a lookup database (its term, folders and names given) the unreadable time, the question,
// the kept file, the copy's progress title, the kept file put back and the restored database.
#define IDS_RESTORE_CAPTION 8911
#define IDS_TEST_BACKUP_CAPTION 8912
#define IDS_RESTORE_SAVE_QUESTION 8913
#define IDS_RESTORE_NO_FILE_TIME 8914
#define IDS_RESTORE_LOOKUP_QUESTION 8915
#define IDS_RESTORE_LOOKUP_KEPT 8916
#define IDS_RESTORE_LOOKUP_TITLE 8917
#define IDS_RESTORE_LOOKUP_PUT_BACK 8918
#define IDS_RESTORE_LOOKUP_DONE 8919
// Restore of the database: the overwrite question (the file's name and folder given), the kept file
// (both paths given), the progress title, the kept file put back.
#define IDS_RESTORE_OVERWRITE 8920
#define IDS_RESTORE_KEPT 8921
#define IDS_RESTORE_TITLE 8922
#define IDS_RESTORE_PUT_BACK 8923
// Test Backup: the question after a failed lookup database, and the two endings.
#define IDS_TEST_BACKUP_CONTINUE 8924
#define IDS_TEST_BACKUP_ERRORS 8925
#define IDS_TEST_BACKUP_OK 8926
// The progress window of the read of a backup file (its path given).
#define IDS_TEST_BACKUP_TESTING 8931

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
#define IDS_CONFIG_IMPORT_TITLE 8927
#define IDS_CONFIG_IMPORT_OK 8928
#define IDS_CONFIG_IMPORT_FROM 8929
#define IDS_CONFIG_IMPORT_OVERWRITE 8930
