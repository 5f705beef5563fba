#pragma once
// CCmdTarget: an object that handles commands through its message map. Windows, frames, the
// application, documents and records are command targets; a frame routes commands on to others.
// The dispatch is here, free of the GUI; the wait cursor and the lookup of window messages are the
// GUI's (platform/gui/CmdTarget.cpp), for the command targets that are windows.

#include "platform/base/MessageMap.h"
#include "platform/base/Object.h"

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Finds the handler of command nID for nCode in the message map and calls it; TRUE when one
    // handled it. nCode is CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra the CCmdUI), a control
    // notification, or MAKELONG(code, WM_NOTIFY) (pExtra an AFX_NOTIFY). With pHandlerInfo, only
    // reports whether a handler exists. Targets that route further override this.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor for the whole application while a long operation runs; calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();
    // Puts the wait cursor back after something (a message box) changed it.
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry of this object's map chain for a window message (ON_MESSAGE), or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;
};
