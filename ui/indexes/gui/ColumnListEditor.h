#pragma once
// The editor of an index's displayed columns and its hosts, the Displayed Columns dialog and the Index
// Wizard's page. Available offers every column field not displayed yet, sorted by heading, and one
// "Custom Column" entry that stays, so any number of custom columns can be added; Displayed keeps the
// user's order. A field column moves between the lists; a custom column is made by Add and deleted by
// Remove.

#include "store/indexes/CustomColumn.h"
#include "ui/indexes/gui/IndexListEditor.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"

class CColumnListEditor : public CIndexListEditor
{
public:
    // Filled by the owner before the host opens; after a successful check, copies of the Displayed
    // columns in list order.
    CColumnList m_columns;

    // Fills both lists once the controls are bound.
    void FillLists();
    // Binds the controls; saving, checks the Displayed list and takes it into m_columns.
    void DoDataExchange(CDataExchange* pDX);

protected:
    void OnAdd(int row, CConfigObject& object) override;
    void OnRemove(int row, CConfigObject& object) override;
    void OnChange(int row, CConfigObject& object) override;
};

class CDisplayedColumnsDlg : public CMyDialog
{
public:
    explicit CDisplayedColumnsDlg(CWnd* pParent);

    CColumnListEditor m_editor;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The Displayed Columns page of the Index Wizard (the wizard shows the index's name above the editor).
class CIndexColumnsPage : public CMyPropertyPage
{
public:
    CIndexColumnsPage();

    CColumnListEditor m_editor;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
