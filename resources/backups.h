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
