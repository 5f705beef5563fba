#pragma once
// CDialogAids: what the dialog and page bases give their controls and their face: the colours of
// listed edits, an icon in a static, controls anchored to the window's edges and pictures painted on
// the face. Both bases take it as a second base class, so the four are members of every dialog and page.

#include "platform/base/Types.h"
#include "ui/dialogs/BackgroundPictures.h"
#include "ui/dialogs/ControlAnchors.h"
#include "ui/dialogs/EditColourList.h"
#include "ui/dialogs/IconHolder.h"

#include <functional>

class CWnd;

class CDialogAids
{
public:
    explicit CDialogAids(CWnd* pWnd);
    // Destroys the icon the holder loaded.
    ~CDialogAids();
    CDialogAids(const CDialogAids&) = delete;
    CDialogAids& operator=(const CDialogAids&) = delete;

    // The colour questions (WM_CTLCOLOR...) take the default answer unless the colour list supplies a
    // brush; WM_ERASEBKGND paints through the background painter. TRUE when the message was answered.
    BOOL OnAidsMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult,
                       const std::function<LRESULT()>& defaultAnswer);

    // Control ids whose text and background colours the window supplies.
    CEditColourList m_ctlColors;
    // An icon shown in a static of the window.
    CIconHolder m_icon;
    // Controls that follow the window's size.
    CControlAnchors m_resizer;
    // The face colour and the pictures on it.
    CBackgroundPictures m_background;

private:
    CWnd* m_pWnd;
};
