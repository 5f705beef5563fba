#pragma once
// Dialog templates, in either of the two layouts Windows gives them (DLGTEMPLATE and DLGTEMPLATEEX), read
// into a plain description and written back: the GUI layer builds its dialogs from these descriptions,
// and builds templates of its own at run time from prototypes. The layouts are laid out field by field
// in tools/rc/Dialog.h, which writes them. Texts are Windows-1252 here and UTF-16 in the template.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

// One control of a dialog template.
class CDialogTemplateItem
{
public:
    DWORD m_dwHelpId = 0; // the extended layout's; the classic layout has none
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    short m_x = 0; // position and size in dialog units
    short m_y = 0;
    short m_cx = 0;
    short m_cy = 0;
    // The classic layout holds the low word only: IDC_STATIC (-1) reads 0xFFFF there and 0xFFFFFFFF in
    // the extended layout.
    DWORD m_nId = 0;
    // The window class by ordinal (0x80 button, 0x81 edit, 0x82 static, 0x83 list box, 0x84 scroll bar,
    // 0x85 combo box), or -1 and the class name.
    int m_nClassOrdinal = -1;
    CString m_strClass;
    // The text, or by ordinal the id of a resource that the control shows (an icon); -1 for a text.
    int m_nTextOrdinal = -1;
    CString m_strText;
    // Creation data, without the size word before it.
    std::vector<BYTE> m_data;

    bool operator==(const CDialogTemplateItem& other) const = default;
};

class CDialogTemplate
{
public:
    BOOL m_bExtended = FALSE; // read from, or last written as, DLGTEMPLATEEX
    DWORD m_dwHelpId = 0;     // the extended layout's
    DWORD m_dwStyle = 0;      // the font is in the template exactly when this holds DS_SETFONT (0x40)
    DWORD m_dwExStyle = 0;
    short m_x = 0; // position and size in dialog units
    short m_y = 0;
    short m_cx = 0;
    short m_cy = 0;
    int m_nMenuOrdinal = -1; // the menu resource by ordinal, or -1 and its name (empty: no menu)
    CString m_strMenu;
    int m_nClassOrdinal = -1; // the window class by ordinal, or -1 and its name (empty: the dialog class)
    CString m_strClass;
    CString m_strCaption;
    int m_nPointSize = -1; // -1: the template has no font
    WORD m_nWeight = 0;    // weight, italic and character set: the extended layout's
    BYTE m_nItalic = 0;    // not 0: italic
    BYTE m_nCharset = 0;
    CString m_strFaceName;
    std::vector<CDialogTemplateItem> m_items;

    // Reads a template of either layout (DLGTEMPLATEEX begins with the WORDs 1 and 0xFFFF). FALSE when a
    // field or an item does not fit in `size` bytes, a text has no terminating zero, or a classic item's
    // creation data size is 1 (it counts its own WORD); the description then holds what was read before.
    BOOL Read(LPCVOID data, size_t size);

    // The template in the classic or the extended layout. The classic layout drops the help ids, the
    // font's weight, italic and character set and the high word of the item ids. Creation data is at
    // most 65533 bytes an item.
    std::vector<BYTE> Write(BOOL bExtended) const;
};
