#pragma once
// Makes accounting records open the accounting entry sheet, on the settings and lists of the database
// that holds the record. Installed at start-up.

void InstallAccountingEntrySheet();
