#pragma once
// The buttons of the program's message box: which set a box shows for its type flags (the system's
// message-box types) and extended flags (the program's own answer sets), which button is the default,
// what Esc answers, the buttons' labels and the text of the "don't show again" check box.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The system's message-box type flags: the button set in bits 0 to 3, the icon in bits 4 to 7 and the
// default button in bits 8 to 11.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x00F0;
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFBUTTON4 = 0x0300;
inline constexpr UINT MB_DEFMASK = 0x0F00;

// The program's extended flags: an answer set in bits 0 to 3 (0 and 7 to 15: OK alone), the 0-based
// index of the default button in bits 8 to 11 (above 5 counts as 0), and an added "Print Info" button.
inline constexpr UINT MBX_OK_OKALL_CANCEL = 1;
inline constexpr UINT MBX_ABORT_RETRY_IGNORE_ALL = 2;
inline constexpr UINT MBX_YES_NO_ALL_CANCEL = 3;
inline constexpr UINT MBX_YES_NO_ALL = 4;
inline constexpr UINT MBX_RETRY_ALL_CANCEL = 5;
inline constexpr UINT MBX_YES_YESALL_NO = 6;
inline constexpr UINT MBX_SETMASK = 0x000F;
inline constexpr UINT MBX_DEFMASK = 0x0F00;
inline constexpr UINT MBX_PRINTINFO = 0x1000;

// The icon a box shows.
enum class EMessageBoxIcon
{
    Stop,
    Question,
    Exclamation,
    Information,
};

// The buttons of one box, left to right, and the answer of Esc and the close box.
struct CMessageBoxButtonSet
{
    // 0: Esc and the close box do nothing.
    int m_nEscapeId = 0;
    // Up to eight ids, ended by 0.
    int m_ids[9] = {};

    int GetCount() const;
    // The id at the index, 0 outside the buttons.
    int GetId(int nIndex) const;
    // The index of the id among the buttons, -1 when it is not one of them.
    int IndexOf(int nId) const;
};

// The set of a box: by the type flags when their low four bits are 1 to 5, else by the extended
// flags; "Print Info" added in the first free place with MBX_PRINTINFO.
CMessageBoxButtonSet GetMessageBoxButtonSet(UINT nType, UINT nExtFlags);
// The index of the default button: from the extended flags when they are not 0, else from the type's
// MB_DEFBUTTON bits (2 to 4 give 1 to 3; anything else 0).
int GetMessageBoxDefaultIndex(UINT nType, UINT nExtFlags);
// The id of the default button of the box's set; 0 when the default index names no button.
int GetMessageBoxDefaultId(UINT nType, UINT nExtFlags);

// The label of a button id ("&" marks the mnemonic), "???" for an id that has none.
CString GetMessageBoxButtonLabel(int nId);

// The string id of the check box text: a question (a button set of its own) is asked, an error (the
// stop icon) shown, anything else, a warning too, a message shown.
UINT GetDontShowAgainTextId(UINT nType, UINT nExtFlags);

EMessageBoxIcon GetMessageBoxIcon(UINT nType);

// The answer a prompt of these flags gives when nobody has chosen one: the default button, or the
// first button when the default index names none. What the prompt-answer store asks the dialog layer.
int GetPromptDefaultAnswer(UINT nType, UINT nExtFlags);
