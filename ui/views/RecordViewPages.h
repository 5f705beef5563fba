#pragma once
// The form page of the record window's page container, which a record type's view shows unless it
// adds pages of its own (CRecord::AddViewPages). Until the forms view exists the page is blank.

// Installs the page maker into the record store; called once at start-up.
void InstallRecordViewPages();
