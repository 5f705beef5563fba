#pragma once
// The entries of message maps that only windows have: control notifications, WM_NOTIFY codes and
// window messages, on top of the command entries of platform/base/MessageMap.h.
//
//     BEGIN_MESSAGE_MAP(CPedigreeView, CWnd)
//         ON_BN_CLICKED(IDC_REFRESH, &CPedigreeView::OnRefresh)
//     END_MESSAGE_MAP()
//
// Window messages (paint, size, keys, mouse, timers...) reach the virtual On... handlers of CWnd;
// their ON_WM_... entries are accepted and stand for nothing.

#include "platform/base/MessageMap.h"
#include "platform/gui/Messages.h"

// What OnCmdMsg carries as pExtra for a WM_NOTIFY.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

namespace PellidorMessageMap {

template <auto Fn> void Notify(CCmdTarget* target, AFX_MSGCALL& call)
{
    AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(call.pExtra);
    (static_cast<ClassOf<Fn>*>(target)->*Fn)(notify->pNMHDR, notify->pResult);
}

template <auto Fn> void Message(CCmdTarget* target, AFX_MSGCALL& call)
{
    call.lResult = (static_cast<ClassOf<Fn>*>(target)->*Fn)(call.wParam, call.lParam);
}

} // namespace PellidorMessageMap

#define ON_CONTROL(code, id, memberFxn)                                                                      \
    {WM_COMMAND, UINT(code), UINT(id), UINT(id), &PellidorMessageMap::Command<memberFxn>},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                        \
    {WM_COMMAND, UINT(code), UINT(id), UINT(idLast), &PellidorMessageMap::CommandRange<memberFxn>},
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    {WM_NOTIFY, UINT(LOWORD(UINT(code))), UINT(id), UINT(id), &PellidorMessageMap::Notify<memberFxn>},
#define ON_MESSAGE(message, memberFxn) {UINT(message), 0, 0, 0, &PellidorMessageMap::Message<memberFxn>},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)

// Window messages go to CWnd's virtual handlers; these entries only keep maps written with them valid.
#define ON_WM_CREATE()
#define ON_WM_DESTROY()
#define ON_WM_NCDESTROY()
#define ON_WM_CLOSE()
#define ON_WM_PAINT()
#define ON_WM_SIZE()
#define ON_WM_TIMER()
#define ON_WM_KEYDOWN()
#define ON_WM_KEYUP()
#define ON_WM_CHAR()
#define ON_WM_SETFOCUS()
#define ON_WM_KILLFOCUS()
#define ON_WM_LBUTTONDOWN()
#define ON_WM_LBUTTONUP()
#define ON_WM_LBUTTONDBLCLK()
#define ON_WM_RBUTTONDOWN()
#define ON_WM_RBUTTONUP()
#define ON_WM_RBUTTONDBLCLK()
#define ON_WM_MOUSEMOVE()
#define ON_WM_MOUSEWHEEL()
#define ON_WM_CONTEXTMENU()
#define ON_WM_HSCROLL()
#define ON_WM_VSCROLL()
#define ON_WM_INITMENUPOPUP()
