#pragma once
// The editor of an index's sort keys and its two hosts, the Sort Order dialog and the page that wizards
// and configuration sheets show. The Available list offers a new ascending key on every visible sort
// field; Add and Change ask for the key's direction in the Field Comparison dialog. A field may stand
// twice only when its two keys differ in more than their direction.

#include "store/indexes/IndexItemList.h"
#include "ui/indexes/gui/IndexListEditor.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"

class CSortOrderEditor : public CIndexListEditor
{
public:
    // Filled by the owner before the host opens; after a successful check, clones of the Current keys.
    CIndexItemList m_keys;

    // Fills both lists once the controls are bound.
    void FillLists();
    // Binds the controls; saving, checks the Current list and takes it into m_keys.
    void DoDataExchange(CDataExchange* pDX);

protected:
    void OnAdd(int row, CConfigObject& object) override;
    void OnChange(int row, CConfigObject& object) override;

private:
    CString CurrentLabel(const CFieldItem& item) const;
    void Check(CDataExchange* pDX);
};

class CSortOrderDlg : public CMyDialog
{
public:
    explicit CSortOrderDlg(CWnd* pParent);

    CSortOrderEditor m_editor;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CSortOrderPage : public CMyPropertyPage
{
public:
    explicit CSortOrderPage(UINT nIDTemplate);

    CSortOrderEditor m_editor;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
