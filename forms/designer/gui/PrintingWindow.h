#pragma once
// The printing window: before a form is printed, the questions its boxes ask each time (a merge-fields
// box's values per record or common to the run) gathered into one window, and the answers handed back
// to the boxes. One dialog when only one page is needed, else a sheet with the common questions on
// "Other Records" and a page for each box with questions of its own.

#include "forms/model/FormBox.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CDocForm;
class CGenericEntryDlg;
class CGenericEntrySheet;
class CWnd;

class CPrintingWindow
{
public:
    virtual ~CPrintingWindow() = default;

    // Asks the form's boxes (none without a parent window, unless testing) and shows the window. FALSE
    // when a box refuses or the window is cancelled in a real run; a test run shows the window and has
    // no box read anything, answering TRUE once shown and FALSE when there was nothing to show.
    BOOL Run(CDocForm& form, const CPrintingContext& context, CWnd* parent, LPCTSTR caption, BOOL test);

protected:
    // The windows' modal runs: IDOK when confirmed.
    virtual INT_PTR ShowDialog(CGenericEntryDlg& dialog);
    virtual INT_PTR ShowSheet(CGenericEntrySheet& sheet);

private:
    BOOL RunWithoutWindow(CDocForm& form, const CPrintingContext& context, int flags);
    BOOL RunDialog(CDocForm& form, const CPrintingContext& context, CWnd* parent, LPCTSTR caption, BOOL test,
                   int flags);
    BOOL RunSheet(CDocForm& form, const CPrintingContext& context, CWnd* parent, LPCTSTR caption, BOOL test,
                  int flags, int common);
};
