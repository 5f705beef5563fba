#pragma once
// CMyMenu: the program's menu, whose items are all owner-drawn. Each item carries a record (its
// text with terms substituted, its command and where its image comes from) as its item data, so the
// menu can measure and draw it. Submenu objects belong to the menu that holds the item leading to
// them.
//
// Positions: with MF_BYPOSITION a position is an index into the items, otherwise a command id that
// is looked up first (an id not in the menu fails without change).

#include "platform/base/Geometry.h"
#include "platform/base/MenuTemplate.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/gui/Menu.h"
#include "ui/controls/gui/ToolbarImageCache.h"

#include <memory>
#include <vector>

class CMyMenu;

class CMenuItemRecord : public CObject
{
    DECLARE_DYNAMIC(CMenuItemRecord)
public:
    UINT nFlags = 0;        // the item's MF_ flags, MF_OWNERDRAW included
    UINT_PTR nId = 0;       // the command, or for a submenu item the submenu's handle (pointer-wide)
    CString strText;        // after term substitution; after the last tab comes the accelerator text
    int nImageToolbar = -1; // the toolbar that supplies the image; -1 searches the registered ones
    int nImageCommand = -1; // the command whose image is shown; -1 means nId
    CMyMenu* pOwner = nullptr;
    BOOL bImageResolved = FALSE;
    // Where the resolved image is: a cache reference (see GetToolbarImages) and the index in it.
    int nImageList = 0;
    int nImage = -1;
};

class CMyMenu : public CMenu
{
    DECLARE_DYNAMIC(CMyMenu)
public:
    // Images of check marks for checked items without an image of their own: image 0 normal, image 1
    // selected. Used always, or only while the item is selected, as the two flags say.
    CImageList* m_pCheckImages = nullptr;
    BOOL m_bOwnCheckImages = TRUE;
    BOOL m_bCheckImageWhenSelected = FALSE;
    BOOL m_bCheckImageAlways = FALSE;
    // Toolbar images that only this menu tree names (the root's is the one used).
    CToolbarImageCache m_imageCache;
    // The menu holding the submenu item that leads here.
    CMyMenu* m_pParent = nullptr;
    // Set by the owner of a menu bar.
    BOOL m_bMenuBar = FALSE;

    CMyMenu() = default;
    ~CMyMenu() override;

    // The index of the first item with this command, or -1.
    int FindItem(UINT_PTR nId) const;
    int GetItemCount() const { return int(m_items.size()); }
    // The item's record, or null when there is no such item.
    const CMenuItemRecord* GetItemRecord(UINT nPosition, UINT nFlags = MF_BYPOSITION) const;
    CMenuItemRecord* GetItemRecord(UINT nPosition, UINT nFlags = MF_BYPOSITION);
    // The menu at the top of this menu's tree (itself when it has no parent).
    CMyMenu* GetRootMenu();

    // Position -1 (or one past the items) appends; by command, the item is inserted before the item of
    // that command and fails when there is none. An id of 0 makes a separator whatever the flags; for
    // MF_POPUP the id is the handle of a CMyMenu, which this menu then owns.
    BOOL InsertItem(int nPosition, UINT nFlags, UINT_PTR nId, LPCTSTR lpszText, int nImageToolbar = -1,
                    int nImageCommand = -1);
    BOOL AppendItem(UINT nFlags, UINT_PTR nId, LPCTSTR lpszText, int nImageToolbar = -1,
                    int nImageCommand = -1);
    BOOL AppendSeparator();
    BOOL InsertSeparator(int nPosition, UINT nFlags);
    // Replaces the item's flags, id, text and image sources in its record and clears its resolved
    // image; separator and submenu rules as for insertion. A submenu the item led to is handed back
    // to the caller, still alive but no longer this menu's.
    BOOL ModifyItem(UINT nPosition, UINT nFlags, UINT_PTR nId, LPCTSTR lpszText, int nImageToolbar = -1,
                    int nImageCommand = -1);
    // Base command 0 means nId; without a text, the base command's menu text is taken; an image
    // command of -1 becomes the base command.
    virtual BOOL AppendCommand(UINT nFlags, UINT nId, UINT nBaseCommand = 0, LPCTSTR lpszText = nullptr,
                               int nImageToolbar = -1, int nImageCommand = -1);
    virtual BOOL InsertCommand(int nPosition, UINT nFlags, UINT nId, UINT nBaseCommand = 0,
                               LPCTSTR lpszText = nullptr, int nImageToolbar = -1, int nImageCommand = -1);
    // A submenu without items goes in greyed and disabled.
    BOOL AppendPopup(UINT nFlags, CMyMenu* pSubMenu, LPCTSTR lpszText, int nImageToolbar = -1,
                     int nImageCommand = -1);
    BOOL InsertPopup(int nPosition, UINT nFlags, CMyMenu* pSubMenu, LPCTSTR lpszText, int nImageToolbar = -1,
                     int nImageCommand = -1);
    // Fills the submenu with the commands (their registered texts and images; 0 a separator) listed
    // before the closing -1, then appends it.
    BOOL AppendPopupWithCommands(UINT nFlags, CMyMenu* pSubMenu, LPCTSTR lpszText, int nImageToolbar,
                                 int nImageCommand, const int* pCommandIds);
    // Removes the item; a submenu it led to is destroyed.
    BOOL RemoveItem(UINT nPosition, UINT nFlags);
    // Removes the item; a submenu it led to stays alive for the caller, without a parent.
    BOOL DetachItem(UINT nPosition, UINT nFlags);
    // The item shows this command's image from its next resolution on (one resolved already stays).
    BOOL SetItemImageCommand(UINT nPosition, UINT nFlags, int nImageCommand);
    // The item's text (empty when there is no such item); returns its length.
    int GetItemText(UINT nPosition, CString& rText, UINT nFlags) const;

    // Builds the menu of this menu resource (from the program's resources unless a module is given)
    // item by item into a new menu; FALSE when the menu already holds one or the resource is missing or
    // damaged. A submenu item whose submenu two levels down or deeper holds a command of the
    // submenu-image table shows that command's image, unless it has an image command already.
    BOOL LoadMenu(UINT nIDResource, HINSTANCE hModule = nullptr);
    BOOL BuildFromResource(LPCTSTR lpszResourceName, HINSTANCE hModule = nullptr);

    // A new submenu object on a new, empty menu.
    virtual CMyMenu* CreateSubMenu();
    // Deletes the item records, submenu objects and owned check images and destroys the menu.
    virtual void DestroyItems();

    // A separator is half a menu line high; other items are at least 19 high and as wide as their
    // text with one "&" more, plus 33 for the image column and the submenu arrow (not for the submenu
    // items of a menu bar).
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    // Separators are an etched line; items draw their highlight, image (raised when hot, sunken when
    // checked, embossed when grey) or check mark or radio bullet, text and right-aligned accelerator
    // text, grey items embossed (on the highlight in the menu colour).
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // For a CMyMenu: the first item whose text holds "&" and the character (compared in upper case)
    // is executed, 0x20000 plus its index; otherwise 0.
    static LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);

private:
    void AppendTemplateItems(const std::vector<CMenuTemplateItem>& items, int depth,
                             CMenuItemRecord* pLeadingItem);
    int PositionOf(UINT nPosition, UINT nFlags) const;
    // The index an insertion goes to (the item count to append), or -1 for an unknown command.
    int InsertionIndexOf(int nPosition, UINT nFlags) const;
    // The submenu object of an MF_POPUP id, or null when it is none this menu may take.
    CMyMenu* SubMenuOf(UINT nFlags, UINT_PTR nId) const;
    void AdoptSubMenu(CMyMenu* pSubMenu);
    void ForgetSubMenu(UINT_PTR hSubMenu, bool destroy);
    BOOL TakeOutItem(UINT nPosition, UINT nFlags, bool destroySubMenu);
    // The action behind the item carries its text, so Qt's mnemonic handling matches what is drawn.
    void ShowTextToQt(int index);

    std::vector<std::unique_ptr<CMenuItemRecord>> m_items;
    std::vector<CMyMenu*> m_subMenus;
};

// Whether the menu (or the object of the handle) is a CMyMenu; the dialog bases hand WM_MEASUREITEM
// of such menus to them.
BOOL IsMyMenu(const CMenu* pMenu);
BOOL IsMyMenuHandle(HMENU hMenu);
