#pragma once
// Windows assembled at run time from pieces of dialog resources: CDlgTemplateLayout reads a dialog
// template (classic or extended layout) into a list of items, maps their rectangles from dialog units
// to pixels of a host window, moves and centres them as a block and creates them as the host's
// controls. CControlGroup keeps the windows so made and acts on them together.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

#include <memory>
#include <vector>

class CControlGroup;
class CFont;
class CWnd;

class CDlgTemplateItem : public CObject
{
public:
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    short m_x = 0;
    short m_y = 0;
    short m_cx = 0;
    short m_cy = 0;
    // The low word of the extended layout's 32-bit id.
    WORD m_nId = 0;
    // The item header in the extended layout: help id, extended style, style, x, y, cx, cy, 32-bit id.
    BYTE m_itemEx[24] = {};
    CString m_strClass;
    int m_nClassOrdinal = -1;
    CString m_strText;
    int m_nTextOrdinal = -1;
    std::vector<BYTE> m_data;
    // In dialog units until mapped to the host's pixels.
    CRect m_rect;
};

class CDlgTemplateLayout
{
public:
    CDlgTemplateLayout();

    // Reads the template resource; with a host the items' rectangles are mapped to its pixels. FALSE
    // when the resource is missing or malformed (the items read before stay).
    BOOL LoadFromResource(CWnd* pHost, LPCTSTR lpszName, HINSTANCE hModule = nullptr,
                          LPCTSTR lpszType = nullptr);
    // The same from a template in memory.
    BOOL LoadFromMemory(CWnd* pHost, LPCVOID pData, size_t nSize);
    void Reset();

    int FindItem(UINT nId) const;
    BOOL RemoveItem(UINT nId);
    CRect GetBoundingRect() const;
    void MoveTo(int x, int y);
    void CentreHorizontally(int left, int right);
    void CentreVertically(int top, int bottom);
    void CentreIn(int left, int top, int right, int bottom);

    // Creates every item as a control of pParent, in template order after pInsertAfter; FALSE when one
    // could not be made (it is skipped).
    BOOL CreateControls(CWnd* pParent, CControlGroup* pGroup = nullptr, CWnd* pInsertAfter = nullptr,
                        HINSTANCE hModule = nullptr);
    // One control: the given id (0: the item's), the extra style bits added. Null when it cannot be made.
    CWnd* CreateItem(int nIndex, CWnd* pParent, CFont* pFont, CWnd* pInsertAfter, HINSTANCE hModule = nullptr,
                     UINT nId = 0, DWORD dwAddStyle = 0, DWORD dwAddExStyle = 0);
    // Dialog units to the host's pixels: through the dialog's own font for a dialog, else through the
    // host's base units.
    void MapRect(RECT& rect);

    int GetItemCount() const { return int(m_items.size()); }
    CDlgTemplateItem* GetItem(int nIndex) const { return m_items[size_t(nIndex)].get(); }

    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    WORD m_nItems = 0;
    short m_x = 0;
    short m_y = 0;
    short m_cx = 0;
    short m_cy = 0;
    // The template header in the extended layout, filled from a classic template as well.
    BYTE m_header[26] = {};
    CString m_strMenu;
    int m_nMenuOrdinal = -1;
    CString m_strClass;
    int m_nClassOrdinal = -1;
    CString m_strTitle;
    int m_nPointSize = -1;
    int m_nWeight = 0;
    int m_nItalicCharset = 0;
    CString m_strFontFace;
    std::vector<std::unique_ptr<CDlgTemplateItem>> m_items;
    BOOL m_bExtended = FALSE;
    CWnd* m_pHost = nullptr;
    DWORD m_dwBaseUnits = 0;
};

class CControlGroup : public CObject
{
public:
    CControlGroup() = default;
    ~CControlGroup() override;
    CControlGroup(const CControlGroup&) = delete;
    CControlGroup& operator=(const CControlGroup&) = delete;

    void Add(HWND hWnd) { m_windows.push_back(hWnd); }
    void DestroyAll();
    void EnableAll(BOOL bEnable);
    // In the parent's client coordinates.
    CRect GetBoundingRect() const;
    void OffsetAll(int dx, int dy);
    int IndexOf(HWND hWnd) const;
    int GetCount() const { return int(m_windows.size()); }
    void RemoveAll() { m_windows.clear(); }

    std::vector<HWND> m_windows;
    BOOL m_bDestroyOnDelete = FALSE;
};

// The window's class name (at most 255 characters), empty when it cannot be read.
CString GetWindowClassNameText(HWND hWnd);
CString GetWindowClassNameText(const CWnd* pWnd);
// The font's height in pixels as the screen reports it.
int GetFontHeight(CFont* pFont);
