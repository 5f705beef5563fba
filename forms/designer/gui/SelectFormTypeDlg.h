#pragma once
// The choice of the form type a new form or template is made with (dialog 426), among the types of
// one kind a record type offers. A kind with a single type needs no choice: the dialog closes at once
// with it.

#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MyDialog.h"

class CObjectOwnerArray;

class CSelectFormTypeDlg : public CMyDialog
{
public:
    // `formTypes` holds the record type's CFormType objects of one kind.
    CSelectFormTypeDlg(const CObjectOwnerArray& formTypes, CWnd* pParent, BOOL isForm);

    // The chosen type's name; before the dialog runs, the one to select (empty: the first type).
    CString m_strTypeName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    const CObjectOwnerArray& m_formTypes;
    CMyListBox m_list;
    const BOOL m_bForm;
};
