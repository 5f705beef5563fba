#pragma once
// Installs the makers of the vet and vaccination entry sheets into the record types' seam.

void InstallHealthEntrySheets();
