#pragma once
// The import window tests share: a run of an import whose Importing window is driven step by step as
// the user would, and the lines a list of that window shows.

#include "interchange/import/ImportDriver.h"

#include <functional>
#include <string>
#include <vector>

class CImportDlg;
class CImportProgressDlg;
class CWnd;

using CStep = std::function<void(CImportProgressDlg&)>;

// Runs the import with the Importing window driven by the steps, one each time the window waits for the
// user. Steps left after five seconds fail the test and cancel the pass, so that a fault never hangs.
CImportResult RunWithSteps(CImportDlg& dialog, std::vector<CStep> steps);

// The lines of the window's list box, in the order shown.
std::vector<std::string> Lines(CWnd* dialog, int listId);
