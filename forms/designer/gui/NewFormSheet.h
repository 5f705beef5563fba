#pragma once
// The New Form wizard: the kind of form and its name on the first page, then whether it is made with a
// form type's own wizard or copied from one of the record type's templates. The caller makes the form
// from what the sheet holds after IDOK.

#include "platform/base/Map.h"
#include "platform/gui/TreeCtrl.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"

class CRegister;
class CNewFormSheet;

class CNewFormTypePage : public CMyPropertyPage
{
public:
    explicit CNewFormTypePage(CNewFormSheet& sheet);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNewFormSheet& m_sheet;
};

class CNewFormSourcePage : public CMyPropertyPage
{
public:
    explicit CNewFormSourcePage(CNewFormSheet& sheet);

    // The radio buttons' choice shown: the list or the tree enabled, the Finish button's caption.
    void UpdateControls();
    // A double click in the type list presses Finish.
    void OnTypeDoubleClick();

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CNewFormSheet& m_sheet;
    CMyListBox m_types;
    CTreeCtrl m_templates;
    // The kind the list and tree were last filled for.
    int m_nFilledKind = -1;
};

class CNewFormSheet : public CMyPropertySheet
{
public:
    explicit CNewFormSheet(CWnd* pParent = nullptr);

    // Moves the kind past kinds the record type offers no form type of, then runs the sheet.
    INT_PTR DoModal() override;

    CRegister* m_pRegister = nullptr;
    // The forms that exist for the record type, by kind (only their names are used).
    const CMapStringToString* m_existingForms[3] = {};
    CString m_strName;
    int m_nKind = 0;
    BOOL m_bCreateNew = TRUE;
    CString m_strTypeName;
    CString m_strTemplateName;

    CNewFormTypePage m_typePage;
    CNewFormSourcePage m_sourcePage;
};

// After IDOK: the text and image index of the form the sheet describes, made with the chosen type's
// wizard or copied from the chosen template, filed nowhere. FALSE when the type's wizard was cancelled
// or no text was made.
BOOL MakeNewFormText(const CNewFormSheet& sheet, CWnd* parent, CString& text, int& imageIndex);
// After IDOK: the form the sheet describes, made with the chosen type's wizard or copied from the chosen
// template (a stock template's text made on demand), filed under the new name among the register's forms
// of its kind with its image index. FALSE when the type's wizard was cancelled or no text was made.
BOOL MakeNewForm(const CNewFormSheet& sheet, CWnd* parent);

// MakeNewForm, and for a form made: its database marked modified (its forms are saved with it) and the
// prompt, which the user may turn off, that says where the form is changed further: Design Mode for a
// document form, Form Properties for a text form.
BOOL FileNewForm(const CNewFormSheet& sheet, CWnd* parent);
