#pragma once
// The text form view's Print and Print Recent commands: the Print Form dialog on the view's form, or at
// once with the options last used on a form chosen from the record type's recently printed ones.

#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <functional>

class CRecordIndex;
class CRegister;
class CWnd;

// The Print Form dialog on the form of the name; "Invalid text form name '%s'" when the register and
// its record type have no text form of it.
void PrintTextForm(CRegister& reg, CWnd* parent, LPCTSTR formName, CRecordIndex* index, int record);

// The record type's recently printed text forms that are still among the register's text forms.
void ListRecentTextForms(CRegister& reg, CStringArray& names);

// Chooses one of the names (its position, or -1 for none), as the menu under the toolbar button does.
using RecentFormChooser = std::function<int(const CStringArray& names)>;

// With no recent form, Print on the view's form; otherwise the chosen form printed at once: its form
// read, the printer chosen and the job run, and when all succeed the form put first on the recent list.
// "Invalid form name '%s'" when the chosen form has gone.
void PrintRecentTextForm(CRegister& reg, CWnd* parent, LPCTSTR viewFormName, CRecordIndex* index, int record,
                         const RecentFormChooser& choose);
