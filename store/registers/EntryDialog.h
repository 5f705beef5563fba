#pragma once
// The seam through which the roads of adding, duplicating and editing records reach a record's entry
// dialog. The record store has no windows: the user interface installs the opener at start-up and it
// opens the entry window or sheet of the record's type. Without an opener no dialog runs and every
// entry counts as cancelled.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRecord;

// What the road asks the dialog: a new record or a change, the caller's mode and context, handed on
// unchanged, and the window's title.
struct CEntryDialogRequest
{
    BOOL m_bNew = FALSE;
    int m_nMode = 0;
    void* m_pContext = nullptr;
    CString m_strTitle;
};

// What the dialog answers: whether the user accepted the entry, and whether any page changed a value.
struct CEntryDialogResult
{
    BOOL m_bAccepted = FALSE;
    BOOL m_bChanged = FALSE;
};

// FALSE when no dialog could be shown (the opener beeps); the result is then not read.
using CEntryDialogOpener = BOOL (*)(CRecord& record, const CEntryDialogRequest& request,
                                    CEntryDialogResult& result);

// Installs the opener and returns the one it replaces.
CEntryDialogOpener SetEntryDialogOpener(CEntryDialogOpener opener);
// Runs the installed opener; FALSE, with nothing shown, without one.
BOOL OpenEntryDialog(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result);
