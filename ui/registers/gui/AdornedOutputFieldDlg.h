#pragma once
// The "~Customise~ Field" dialog: one output field of an export or report layout, with its default
// heading or the user's own and, for a field of custom text, its output string. Report layouts derive
// their own dialog from it.

#include "store/registers/CustomFieldItem.h"
#include "ui/dialogs/MyDialog.h"

class CRegister;

class CAdornedOutputFieldDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CAdornedOutputFieldDlg)
public:
    // `reg` names the fields whose default labels the dialog shows.
    CAdornedOutputFieldDlg(CWnd* pParent, CRegister& reg);

    // The working copy; the caller copies it back on OK.
    CCustomFieldItem m_item;

protected:
    // A dialog of its own template whose output string has the label `outputCaptionId`.
    CAdornedOutputFieldDlg(UINT templateId, UINT outputCaptionId, CWnd* pParent, CRegister& reg);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLabelChoice();
    // The label edit box usable only while the custom label is chosen.
    void EnableLabel();

    DECLARE_MESSAGE_MAP()

private:
    CRegister& m_reg;
    UINT m_nOutputCaptionId;
};

// Makes CCustomFieldItem::Edit open this dialog; once at start-up.
void InstallCustomFieldDialog();
