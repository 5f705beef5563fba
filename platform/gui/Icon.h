#pragma once
// Icon handles: icons loaded from the program's icon resources or the system's message-box icons,
// each known by a handle until it is destroyed, and shown by icon statics (STM_SETICON).

#include "platform/base/Types.h"

#include <QIcon>

DECLARE_PELLIDOR_HANDLE(HICON);

// The system's icons, by their resource numbers (loaded with a null module).
inline constexpr UINT IDI_APPLICATION = 32512;
inline constexpr UINT IDI_HAND = 32513;
inline constexpr UINT IDI_QUESTION = 32514;
inline constexpr UINT IDI_EXCLAMATION = 32515;
inline constexpr UINT IDI_ASTERISK = 32516;

inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;

// Null when there is no such icon. Differs from Windows: the system's icons are the desktop style's.
HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpszIconName);
BOOL DestroyIcon(HICON hIcon);
// The icon of a live handle; a null icon otherwise.
QIcon IconOfHandle(HICON hIcon);
