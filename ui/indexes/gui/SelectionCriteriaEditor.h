#pragma once
// The editor of an index's or a search's selection conditions with its matching mode, and its hosts:
// the dialogs Record Selection Criteria, Search And Tag and Power Find, and the page that wizards and
// configuration sheets show. The Available list offers a new condition on every visible condition
// field; Add and Change edit a condition in the Field Match dialog. The order of conditions does not
// matter, so there is no Up or Down.

#include "ui/indexes/gui/IndexListEditor.h"
#include "store/registers/IndexConditionList.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"

class CSelectionCriteriaEditor : public CIndexListEditor
{
public:
    // Filled by the owner before the host opens; after a successful check, clones of the Current
    // conditions and the chosen mode. A new editor holds none, relaxed.
    CIndexConditionList m_conditions{TRUE};
    // Whether an empty list may be kept (relaxed, after a question); the index's own criteria allow it.
    int m_bAllowNoConditions = 0;

    // Loading, fills both lists and shows the mode; saving, checks and takes the lists.
    void DoDataExchange(CDataExchange* pDX);
    // Once the controls are bound: the buttons' operations and the mode radios' state.
    void Attach();

protected:
    void OnAdd(int row, CConfigObject& object) override;
    void OnChange(int row, CConfigObject& object) override;
    // The mode matters only with two conditions or more.
    void OnCurrentChanged() override;

private:
    CString CurrentLabel(const CFieldCondition& condition) const;
    void FillLists();
    void Check(CDataExchange* pDX, int matchAny);
};

class CSelectionCriteriaDlg : public CMyDialog
{
public:
    // IDD_SELECTION_CRITERIA, IDD_SEARCH_AND_TAG or IDD_POWER_FIND.
    CSelectionCriteriaDlg(UINT nIDTemplate, CWnd* pParent);

    CSelectionCriteriaEditor m_editor;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Power Find: the criteria and whether the search starts at the first record.
class CPowerFindDlg : public CSelectionCriteriaDlg
{
public:
    explicit CPowerFindDlg(CWnd* pParent);

    int m_bStartAtTop = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CSelectionCriteriaPage : public CMyPropertyPage
{
public:
    explicit CSelectionCriteriaPage(UINT nIDTemplate);

    CSelectionCriteriaEditor m_editor;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
