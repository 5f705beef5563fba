#pragma once
// The common page of the Population Defaults sheet: a list of rows (alleles or polygenes) with the
// configured value or the override, drawn in blue where the sheet's store overrides it, and beside it
// the choice between the configured value and an override typed in the edit. Every change of the
// choice or keystroke in the edit goes into the store at once; the pages say what a row shows and how
// a typed value is read.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/lists/gui/ColumnListWnd.h"

#include <vector>

class CGeneticsConfigParser;
class CGeneticsStore;

// The text colour of a row whose value the store overrides.
inline constexpr COLORREF kCustomisedRowColour = RGB(0, 0, 255);

// What the controls beside the list show for a row.
struct CPopulationRowInfo
{
    bool m_bCustomised = false;
    CString m_strDefault;  // the configured value, as the "Use default" choice names it
    CString m_strOverride; // the override as the edit shows it
    CString m_strInformation;
};

class CPopulationDefaultsPage : public CMyPropertyPage
{
public:
    // The rows are the section's alleles or polygenes, by number; the store is the sheet's.
    CPopulationDefaultsPage(UINT templateId, UINT listId, CGeneticsStore& store,
                            const CGeneticsConfigParser& section);

    virtual CString GetCellText(int row, int column) const = 0;
    // Stores the override the text gives for the row.
    virtual void SetOverride(int row, const CString& text) = 0;
    virtual void ClearOverride(int row) = 0;
    virtual CPopulationRowInfo GetRowInfo(int row) const = 0;

    BOOL OnInitDialog() override;
    // Shows the current row (none: -1) in the radio buttons, the edit and the information text.
    void UpdateControls();

    CColumnListWnd m_list;
    int m_nCurrentRow = -1;
    std::vector<UINT> m_rows; // allele or gene numbers

protected:
    // Fills m_rows and adds the list's columns.
    virtual void FillRows() = 0;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CGeneticsStore& m_store;
    const CGeneticsConfigParser& m_section;

private:
    void OnChoiceClicked();
    void OnOverrideEdited();
    void DrawCell(const NMLISTDRAWCELL& draw);

    UINT m_nListId;
    // Raised while the page sets its own controls, so their notifications change nothing.
    int m_nUpdating = 0;
};
