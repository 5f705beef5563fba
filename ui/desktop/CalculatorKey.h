#pragma once
// CCalculatorKey: one key of the calculator pop-up that the currency and number entry controls open:
// a caption, the character that presses it, a style (font, optional bitmap, caption colour), its
// width in grid cells and its rectangle. It draws itself as a three-dimensional push button, sunken
// while pressed.

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/gui/GdiTypes.h"

class CBitmap;
class CDC;

// Copied by value between keys.
struct CCalculatorKeyStyle
{
    HFONT m_hFont = nullptr;      // none leaves the DC's font
    CBitmap* m_pBitmap = nullptr; // drawn left of the caption, or centred without one; not owned
    COLORREF m_crText = 0;        // the caption's colour
    DWORD m_dwSpare = 0;

    void Clear() { *this = CCalculatorKeyStyle(); }
    void Set(DWORD spare, COLORREF textColour, HFONT font, CBitmap* bitmap)
    {
        m_dwSpare = spare;
        m_crText = textColour;
        m_hFont = font;
        m_pBitmap = bitmap;
    }
    void CopyFrom(const CCalculatorKeyStyle& other) { *this = other; }
};

class CCalculatorKey : public CObject
{
    DECLARE_DYNAMIC(CCalculatorKey)
public:
    enum : DWORD
    {
        flagPressed = 0x0001, // drawn sunken
        flagNewRow = 0x0002,  // the key starts a new row of the grid
    };

    CCalculatorKey() = default;

    // Copies the style; keeps the id, caption and span; sets or clears the new-row flag; keeps the key
    // text lower-cased. Returns 1.
    int Set(const CCalculatorKeyStyle& style, int id, LPCTSTR caption, LPCTSTR keyText, int span,
            BOOL newRow);
    // The caption is also the key text.
    int SetWithCaption(const CCalculatorKeyStyle& style, int id, LPCTSTR caption, int span, BOOL newRow);
    // The key text is the one character.
    int SetWithChar(const CCalculatorKeyStyle& style, int id, LPCTSTR caption, char key, int span,
                    BOOL newRow);

    // Draws the key in its rectangle in the current system colours (the SystemColours table).
    virtual void Draw(CDC* dc);

    CCalculatorKeyStyle m_style;
    CString m_strCaption;
    CString m_strKeyText;  // the character typed to press the key, lower-cased
    int m_nVirtualKey = 0; // a further key code that presses the key
    int m_nSpan = 1;       // grid cells wide
    CRect m_rect;          // set by the pop-up's layout
    DWORD m_dwFlags = 0;
    int m_nId = 0; // the operation the calculator performs
};
