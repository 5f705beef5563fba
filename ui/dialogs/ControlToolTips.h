#pragma once
// Tooltips of a dialog's or page's controls, asked for when the mouse rests on a control: the host
// answers with the control's text, or an empty text for none. The preferences switch them off for
// the whole program.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

#include <QObject>

#include <functional>

class CWnd;

void SetControlToolTipsEnabled(BOOL bEnabled);
BOOL AreControlToolTipsEnabled();

// Watches the host's widget; the tooltip events of its controls arrive there when the controls have
// no tooltip of their own.
class CControlToolTips : public QObject
{
public:
    // The text of the control with this id and handle.
    typedef std::function<CString(UINT nId, HWND hWnd)> TextFunction;

    CControlToolTips(CWnd* pHost, TextFunction textOf);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The text the last request handed out.
    CString m_strToolTip;

private:
    CWnd* m_pHost;
    TextFunction m_textOf;
};
