#pragma once
// The chooser of one item of a named configuration list in a dialog: a combo box or list box of the
// list's names with their pictures, and optionally a Properties button beside it that edits the
// selected item or offers to add a typed name. It works on the list's own maps.

#include "ui/config/gui/NamedItemOperations.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"

#include <memory>

class CNamedItemChooser;

// Posted to the parent with the button's id after the Properties button changed the list.
inline constexpr UINT kNamedItemsChangedMessage = WM_USER + 0x20;

class CNamedItemPropertiesButton : public CMyButton
{
public:
    CNamedItemChooser* m_pChooser = nullptr;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// The edit operation of a kind, bound to its words (EditNamedItem's arguments after the singular name).
using NamedItemEdit = BOOL (*)(const CStringArray& fixedNames, LPCTSTR name, CWnd* parent,
                               CNamedStringMap& items, CNamedPictureMap& pictures,
                               NamedItemDefaultText defaultText, LPARAM context, LPARAM extra);

class CNamedItemChooser : public CObject
{
    DECLARE_DYNAMIC(CNamedItemChooser)
public:
    enum EFlags
    {
        kEmptyAccepted = 1,
        kStandardStorage = 2,
        kUnchecked = 4,
    };

    CNamedItemChooser();
    ~CNamedItemChooser() override;

    virtual void Exchange(CRuntimeClass* itemClass, const CStringArray& fixedNames, CDataExchange* pDX,
                          int nIDC, int nButtonId, CString& value, LPCTSTR singular, LPCTSTR help,
                          NamedItemCreate create, NamedItemEdit edit, CNamedStringMap& items,
                          CNamedPictureMap& pictures, NamedItemDefaultText defaultText, LPARAM context,
                          LPARAM extra, int flags);
    // After a successful Properties action.
    virtual void OnItemsChanged() {}

    // Refills the control and selects the name (the selected text when empty), any letter case.
    void Fill(LPCTSTR name);
    CString GetSelName() const;
    // The first row that begins with the name.
    void SelectName(LPCTSTR name);
    void Enable(BOOL enable);
    // TRUE when the selected item was edited or added.
    BOOL OnProperties();

    BOOL IsComboMode() const { return m_bComboMode; }

    CStringArray m_fixedNames;
    CMyComboBox m_combo;
    CMyListBox m_list;
    CNamedItemPropertiesButton m_button;

private:
    CWnd& Control();

    BOOL m_bComboMode = FALSE;
    CNamedStringMap* m_pItems = nullptr;
    CNamedPictureMap* m_pPictures = nullptr;
    CString m_strSingular;
    int m_nControlId = 0;
    int m_nButtonId = 0;
    LPARAM m_context = 0;
    LPARAM m_extra = 0;
    NamedItemCreate m_pfnCreate = nullptr;
    NamedItemEdit m_pfnEdit = nullptr;
    CRuntimeClass* m_pItemClass = nullptr;
    std::unique_ptr<CConfigItem> m_item;
    NamedItemDefaultText m_pfnDefaultText = nullptr;
};
