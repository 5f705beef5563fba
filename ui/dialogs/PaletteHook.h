#pragma once
// CPaletteHook: the hook that realises a window's colour palette. Palettes matter only on displays
// of 256 colours; here every display shows true colour, so realising one changes no colour and the
// hook's answers are those of a palette that is already in place.

#include "ui/dialogs/WndSubclasser.h"

class CPalette;

inline constexpr UINT WM_QUERYNEWPALETTE = 0x030F;
inline constexpr UINT WM_PALETTECHANGED = 0x0311;

class CPaletteHook : public CWndSubclasser
{
public:
    // WM_SETFOCUS, WM_QUERYNEWPALETTE and WM_PALETTECHANGED; everything else goes on.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The colours changed: -1 without a palette, else 0 (a true-colour display changes none).
    virtual int RealizePalette(BOOL bForeground);
    virtual void OnPaletteChanged(HWND hWndChanging);
    // TRUE when the window or one of its children realised a palette.
    virtual BOOL OnQueryNewPalette();
    virtual void OnSetFocus(HWND hWndOld);

    // Not owned.
    CPalette* m_pPalette = nullptr;
    // Asked before the other children.
    HWND m_hwndPaletteChild = nullptr;
};
