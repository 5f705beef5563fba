#pragma once
// How the database document's Import and Export commands reach their dialogs, which the import and
// export subsystems install per command: a command without one is disabled.

#include "platform/base/Types.h"

#include <functional>

class CDatabaseDocument;
class CRecordPosition;

// An import dialog for the document, with no parent window, run after the import notice the user may
// suppress; the dialog does its own work. The text-file imports are given the register their records
// go to; the other sources -1.
using CImportDialogRunner = std::function<void(CDatabaseDocument& document, int registerNumber)>;
// Returns the previous runner of the command.
CImportDialogRunner SetImportDialogRunner(UINT command, CImportDialogRunner runner);

// An export dialog of the animals (web database or XML file), with no parent window, given the animal
// record list's active index and current record; it chooses its default record scope itself.
using CExportDialogRunner = std::function<void(CDatabaseDocument& document, const CRecordPosition& place)>;
CExportDialogRunner SetExportDialogRunner(UINT command, CExportDialogRunner runner);
