#pragma once
// The entry flags of a show record's entry sheet: which form it takes and which show and class fields
// the caller fixes. The record type has no windows: records/shows/gui installs the sheet's maker at
// start-up; without one a show record has no entry window and the roads that would open one count the
// entry as cancelled.

#include "platform/base/Types.h"

class CRecord;
class CRecordEntryWindow;
class CWnd;

namespace show_entry {

// Any of these three says the caller chose the form; without them the preference decides.
constexpr int kFormChosen = 0x7000000;
// The simplified form: the General page in place of Entry, Show and Class.
constexpr int kSimplifiedForm = 0x2000000;

// One bit per field whose controls the caller fixes.
constexpr int kLockShowName = 0x1;
constexpr int kLockShowDate = 0x2;
constexpr int kLockLocation = 0x4;
constexpr int kLockClosingDate = 0x8;
constexpr int kLockShowManager = 0x10;
constexpr int kLockOrganisingBody = 0x20;
constexpr int kLockBISJudge = 0x80;
constexpr int kLockClassName = 0x100;
constexpr int kLockClassNumber = 0x200;
constexpr int kLockNumberEntered = 0x400;
constexpr int kLockNumberShown = 0x800;
constexpr int kLockSponsor = 0x1000;
constexpr int kLockJudge = 0x2000;
constexpr int kLockBOBJudge = 0x10000;
constexpr int kLockSex = 0x40000;
constexpr int kLockClassType = 0x80000;
constexpr int kLockAnimal = 0x100000;
// Every show and class field: what a list of one class's entries opens its records with, leaving the
// animal and the entry's own fields open.
constexpr int kLockShowAndClass = 0xFFFFF;

} // namespace show_entry

// The caller's entry flags with the simplified form added when the caller chose no form and the
// preference "UseSimplifiedShowingEntSheet" is on.
int ChooseShowEntryForm(int entryFlags);

// A new sheet on the record, owned by the caller, who runs it; the arguments are those of
// CRecord::OpenEntryDialog, the flags with the form chosen.
using CShowEntrySheetMaker = CRecordEntryWindow* (*)(CRecord& record, BOOL newRecord, int entryFlags,
                                                     LPCTSTR caption, CWnd* pParent);
void SetShowEntrySheetMaker(CShowEntrySheetMaker maker);
CShowEntrySheetMaker GetShowEntrySheetMaker();
