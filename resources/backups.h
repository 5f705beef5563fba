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
