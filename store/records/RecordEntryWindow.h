#pragma once
// CRecordEntryWindow: what the road that edits or adds a record sees of the record's entry window. The
// window itself belongs to the user interface; the record store knows only this, so that it runs the
// window without standing on the GUI layer.

#include "platform/base/Types.h"

class CRecordEntryWindow
{
public:
    virtual ~CRecordEntryWindow() = default;
    // Runs the window modally; TRUE when it ended with OK.
    virtual BOOL RunModalOK() = 0;
    // After the run: whether OK found a field changed against the record as it was when the window
    // opened.
    virtual BOOL IsRecordModified() const = 0;
};
