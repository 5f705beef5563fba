#pragma once
// Message maps: a static table per class that names the handler of each command, control
// notification, WM_NOTIFY code and window message. A class's table chains to its base's.
//
//     BEGIN_MESSAGE_MAP(CPedigreeView, CWnd)
//         ON_COMMAND(ID_FILE_PRINT, &CPedigreeView::OnFilePrint)
//         ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, &CPedigreeView::OnUpdateFilePrint)
//         ON_BN_CLICKED(IDC_REFRESH, &CPedigreeView::OnRefresh)
//     END_MESSAGE_MAP()
//
// Window messages (paint, size, keys, mouse, timers...) reach the virtual On... handlers of CWnd;
// their ON_WM_... entries are accepted and stand for nothing.

#include "platform/gui/Messages.h"

class CCmdTarget;
class CCmdUI;

// The command codes of OnCmdMsg besides the control notification codes.
inline constexpr UINT CN_COMMAND = 0;
inline constexpr UINT CN_UPDATE_COMMAND_UI = UINT(-1);

// Given to OnCmdMsg to ask only whether a handler exists: it receives the target that has one.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
};

// What OnCmdMsg carries as pExtra for a WM_NOTIFY.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// One call of a handler: what the entry's thunk unpacks for the member function.
struct AFX_MSGCALL
{
    UINT nID;
    void* pExtra; // CCmdUI* for update handlers, AFX_NOTIFY* for notifications
    WPARAM wParam;
    LPARAM lParam;
    LRESULT lResult;
};

typedef void (*AFX_MSGTHUNK)(CCmdTarget* target, AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage; // WM_COMMAND, WM_NOTIFY or a window message; 0 ends the table
    UINT nCode; // control notification, CN_COMMAND, CN_UPDATE_COMMAND_UI, or the low word of a WM_NOTIFY code
    UINT nID;   // first and last command or control id
    UINT nLastID;
    AFX_MSGTHUNK pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Marks handlers in class declarations, as the framework's code is used to.
#define afx_msg

// The thunks turn a table entry into a call of the member function it names; the class comes from
// the member pointer, so a handler may live in a base class.
namespace PellidorMessageMap {

template <class F> struct MemberClass;
template <class C, class R, class... A> struct MemberClass<R (C::*)(A...)>
{
    using Type = C;
};
template <auto Fn> using ClassOf = typename MemberClass<decltype(Fn)>::Type;

template <auto Fn> void Command(CCmdTarget* target, AFX_MSGCALL&)
{
    (static_cast<ClassOf<Fn>*>(target)->*Fn)();
}

template <auto Fn> void CommandRange(CCmdTarget* target, AFX_MSGCALL& call)
{
    (static_cast<ClassOf<Fn>*>(target)->*Fn)(call.nID);
}

template <auto Fn> void UpdateCommandUI(CCmdTarget* target, AFX_MSGCALL& call)
{
    (static_cast<ClassOf<Fn>*>(target)->*Fn)(static_cast<CCmdUI*>(call.pExtra));
}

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

// clang-format off
#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                          \
    {                                                                                                        \
        typedef baseClass TheBaseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                    \
            {0, 0, 0, 0, nullptr}};                                                                          \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};         \
        return &messageMap;                                                                                  \
    }
// clang-format on

#define ON_COMMAND(id, memberFxn)                                                                            \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), &PellidorMessageMap::Command<memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(idLast), &PellidorMessageMap::CommandRange<memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id), &PellidorMessageMap::UpdateCommandUI<memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(idLast),                                               \
     &PellidorMessageMap::UpdateCommandUI<memberFxn>},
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
