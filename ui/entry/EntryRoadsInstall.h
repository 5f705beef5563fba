#pragma once
// Connects the record store's roads of adding, duplicating and editing records to the entry windows:
// the register's Add, Duplicate and Edit Record roads open a record's window through the record type
// (CRecord::OpenEntryDialog), the linked-records lists add and edit through those roads, and the record
// store's record chooser shows the record-selection dialog. Called at start-up.

void InstallEntryRoads();
