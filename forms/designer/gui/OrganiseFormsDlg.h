#pragma once
// COrganiseFormsDlg: Form > Organise Forms, where the record type's document, text and HTML forms are
// listed together by name and made, copied, renamed, deleted and given their properties. The dialog
// works on copies of the register's forms, which the register takes only at OK, in one step.

#include "platform/base/String.h"
#include "store/namedlists/NamedItemType.h"
#include "text/NamedStringMap.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/entry/FormsMenuList.h"
#include "ui/dialogs/MyDialog.h"

#include <memory>
#include <vector>

class CFormViewBase;
class CMyPopupMenu;
class CRegister;

inline constexpr int kOrganisedFormKinds = 3;

// One form of the list: its name, kind (0 document, 1 text, 2 HTML), text and id (the picture of its
// menu item).
struct COrganiseFormsEntry
{
    CString m_name;
    int m_kind = 0;
    CString m_text;
    int m_id = CNamedItemType::kNoPicture;

    // The name, then " [text]" for a text form and " [html]" for an HTML form.
    CString GetDisplayName() const;
};

class COrganiseFormsDlg : public CMyDialog
{
public:
    COrganiseFormsDlg(CRegister& reg, CWnd* pParent);

    // The register's forms of every kind into the working copies.
    void CopyFromRegister();
    // After OK: each kind's working copies into the register, where they differ from its own, a text
    // equal to its name's non-empty stock text stored empty. When anything was replaced the database is
    // marked modified once and the register's form menu made again; TRUE then.
    BOOL StoreIntoRegister();

    CNamedStringMap m_texts[kOrganisedFormKinds];
    CNamedPictureMap m_ids[kOrganisedFormKinds];
    // The form shown on entry, selected when the list opens; the one selected at OK.
    CString m_currentName;
    int m_currentKind = 0;
    CString m_chosenName;
    int m_chosenKind = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The New Form wizard; the form made joins the list, selected.
    void OnNew();
    // A copy of the selected form under a name asked for, "Copy of " + its name proposed.
    void OnDuplicate();
    // The selected document or text form's properties, on a copy of its text.
    void OnProperties();
    // The selected row removed; the row now at its place, or the last, selected.
    void OnDelete();
    void OnRename();
    // The form menu the list would give, shown under the button; choosing in it does nothing.
    void OnPreviewMenu();
    // Properties for document and text forms, Delete while more than one form is left.
    void UpdateButtons();

public:
    // The form menu the list gives, each form by its name as it stands (an "&" shows as itself);
    // FALSE when it has no item.
    BOOL BuildPreviewMenu(CMyPopupMenu& menu);

protected:
private:
    COrganiseFormsEntry* GetSelected() const;
    // Whether any form of any kind bears exactly this name.
    BOOL NameTaken(const CString& name) const;
    void AddRow(COrganiseFormsEntry& entry);
    // The maps refilled from the rows: removed rows dropped, renamed rows under their new names.
    void RebuildMaps();
    // Asks under the caption and prompt until a name no form has is given: FALSE on Cancel. A clash
    // asks again from `retryInitial`, or from the refused name when that is null.
    BOOL AskFreeName(LPCTSTR caption, const CString& prompt, const CString& initial,
                     const CString* retryInitial, const CString* unchanged, CString& name);

    CRegister& m_register;
    CMyListBox m_list;
    // The forms the preview menu shows; its items live as long as the menu.
    CFormsMenuList m_previewForms;
    std::vector<std::unique_ptr<COrganiseFormsEntry>> m_entries;
    // While the list is filled no button does anything.
    int m_busy = 0;
};

// Form > Organise Forms over the view's record type: after OK the forms that changed are stored and the
// form chosen in the list is shown, whether or not anything changed.
void OrganiseForms(CFormViewBase& view);
