#pragma once
// The commands an animal answers in its record list: adding a record of another type that names it,
// its four links' Set/Change, Details and Go To, its related records to show or tag, Tag Ancestors and
// Tag Descendants, which open the relatives-tagging dialog on the list's active index with the current
// animal chosen, and the four genetics analyses, which run their options dialog and analysis through
// the runner the genetics dialogs' library installs and show the report. Installing them also gives the
// mating and trial-mating lists their Tag Ancestors and Tag Descendants dialog.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRecordIndex;
class CRegister;
class CWnd;

// Runs the options dialog of the analysis of command `nId` on the index and record, with the initial
// choice of records `scopeKind`, and then the analysis: TRUE with the report in `report` when the
// dialog ended with OK, FALSE when it was cancelled. Until one is installed the analyses stay disabled.
using CGeneticsAnalysisRunner = BOOL (*)(UINT nId, CRecordIndex& activeIndex, int r, int scopeKind,
                                         CString& report, CWnd* pParent);
void SetGeneticsAnalysisRunner(CGeneticsAnalysisRunner runner);

// The initial choice of records (a CRecordIterator kind) and the report title's string id of an
// analysis command; FALSE for another id.
BOOL GetGeneticsAnalysisKind(UINT nId, int& scopeKind, UINT& titleId);

// Records the purchase (`sale` FALSE) or the sale of animal r of `animals`. Until one is installed
// Record Purchase and Record Sale stay disabled.
using CAnimalTransferRoad = void (*)(CRegister& animals, int r, BOOL sale, CWnd* pParent);
void SetAnimalTransferRoad(CAnimalTransferRoad road);

// Installs the animal register's command router, the mating types' tagging dialog and Litter Mates
// list, and the document's Add Litter, once at start-up.
void InstallAnimalCommands();
