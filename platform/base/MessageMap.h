#pragma once
// Message maps: a static table per class that names the handler of each command and each update of a
// command's user-interface element. A class's table chains to its base's.
//
//     BEGIN_MESSAGE_MAP(CPedigreeView, CWnd)
//         ON_COMMAND(ID_FILE_PRINT, &CPedigreeView::OnFilePrint)
//         ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, &CPedigreeView::OnUpdateFilePrint)
//     END_MESSAGE_MAP()
//
// Command targets below the GUI (records) use these entries; the GUI adds the entries of control
// notifications, WM_NOTIFY codes and window messages (platform/gui/MessageMap.h).

#include "platform/base/Types.h"

class CCmdTarget;
class CCmdUI;

// The message that carries commands and control notifications.
inline constexpr UINT WM_COMMAND = 0x0111;

// The command codes of OnCmdMsg besides the control notification codes.
inline constexpr UINT CN_COMMAND = 0;
inline constexpr UINT CN_UPDATE_COMMAND_UI = UINT(-1);

// Given to OnCmdMsg to ask only whether a handler exists: it receives the target that has one.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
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
