#pragma once
// The Search Parameters wizard: the criteria, the sort order of the results and the columns that show
// them, in three steps. The caller sets the three values and the register; they change only on Finish.

#include "ui/indexes/gui/ColumnListEditor.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "ui/indexes/gui/SortOrderEditor.h"
#include "ui/dialogs/MyPropertySheet.h"

// The columns step: opened with no column, it proposes the fields of the sort order and then of the
// criteria, each once, that can show as columns.
class CDisplayedColumnsPage : public CMyPropertyPage
{
public:
    CDisplayedColumnsPage(UINT nIDTemplate, const CSortOrderEditor& sortOrder,
                          const CSelectionCriteriaEditor& criteria);

    CColumnListEditor m_editor;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ProposeColumns();

    const CSortOrderEditor& m_sortOrder;
    const CSelectionCriteriaEditor& m_criteria;
};

class CSearchSheet : public CMyPropertySheet
{
public:
    // A page id of 0 takes the search's own page.
    explicit CSearchSheet(UINT nIDCaption, UINT criteriaPageId = 0, UINT sortPageId = 0,
                          UINT columnsPageId = 0, CWnd* pParent = nullptr);

    // The pages work on copies of the three values; Finish copies them back.
    INT_PTR DoModal() override;

    CIndexConditionList m_criteria{TRUE};
    CIndexItemList m_sortOrder;
    CColumnList m_columns;
    CRegister* m_pRegister = nullptr;

    CSelectionCriteriaPage m_criteriaPage;
    CSortOrderPage m_sortPage;
    CDisplayedColumnsPage m_columnsPage;
};
