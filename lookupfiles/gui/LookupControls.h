#pragma once
// A lookup database's fields in a window's controls: the rows of its field table that a page's mask
// selects (mask AND flags not 0) name the fields and the ids of the controls that show them.

#include "lookupfiles/LookupFieldTable.h"

class CLookupDatabase;
class CRecord;
class CWnd;

// Each selected row's control (when the window has it) shows the record's text of the field.
void ShowLookupRecordInControls(const CLookupDatabase& db, DWORD mask, CWnd& window, CRecord& record);
// The record's field of each selected row := its control's text, leading and trailing spaces removed.
void ReadLookupRecordFromControls(const CLookupDatabase& db, DWORD mask, CWnd& window, CRecord& record);
// Each request with a table row puts its text into the row's control (when the window has it).
void ShowLookupRequestsInControls(int count, const LookupFieldRequest* requests, CWnd& window);
