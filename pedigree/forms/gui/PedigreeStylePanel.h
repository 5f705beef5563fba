#pragma once
// CPedigreeStylePanel: the part of every pedigree form's Configure Form dialog and page that edits a
// copy of its generation table: the number of generations, one row per generation with its option
// set and column width, the gender-coded backgrounds and the generation titles' colours. The owning
// dialog keeps the panel as a member and calls it from its own exchange and message handlers.

#include "pedigree/forms/GenerationTextTable.h"
#include "ui/styles/gui/ColourEditButton.h"
#include "ui/styles/gui/StyleDescBox.h"

#include <array>

class CDataExchange;
class CRegister;
class CStyleOptionTable;
class CWnd;

// What the panel's dialog holds besides its rows.
enum : DWORD
{
    PSP_TOTAL_WIDTH = 0x1,       // the total-width edit takes part
    PSP_NO_WIDTHS = 0x100,       // no width edits: widths are neither exchanged nor checked
    PSP_GENDER_COLOURS = 0x1000, // the gender-coded background controls take part
    PSP_TITLE_COLOURS = 0x2000,  // the generation title controls take part
    PSP_NO_AUTOMATIC = 0x4000,   // the colour buttons offer no automatic colour
};

class CPedigreeStylePanel
{
public:
    static constexpr int kMaxRows = 8;

    CPedigreeStylePanel(DWORD flags, int minGenerations, int maxGenerations,
                        const CStyleOptionTable* pCatalogue, int nKind, LPCTSTR widthWord, LPCTSTR widthsWord,
                        CRegister* pRegister);

    // Called first in the owner's initialisation: change notifications are ignored until the owner
    // clears m_bLocked at its end, so that loading the generations does not rewrite the rows.
    void OnInit(CWnd* pDialog);

    // The generations edit with its spin and range check; loading enables the rows in use.
    void ExchangeGenerations(CDataExchange* pDX, int& generations);
    // Rows, widths, option sets and colours. Saving fails (after telling the user) on widths out of
    // range or not adding up to 100; generations beyond the panel's rows take the last row's option set
    // and no width.
    void Exchange(CDataExchange* pDX, CGenerationTextTable2& style);

    // The generations edit changed: the rows in use follow a valid number.
    void OnGenerationsChanged();
    // The number in the generations edit; FALSE (and `generations` untouched) when it is not one in the
    // panel's range.
    BOOL ReadGenerations(int& generations) const;
    void OnGenderCodedChanged();
    void OnLabelsChanged();

    void RefreshStyles(const CGenerationTextTable& style);
    void RefreshWidths(const CGenerationTextTable& style);
    void RefreshTotal(const CGenerationTextTable& style);

    // Shows, hides and enables the row's controls with the row; the ancestor tree pages add theirs.
    void AddRowControl(int row, int nId) { m_rowExtras[size_t(row)] = nId; }
    // The row's "Change" button object, which a page may replace by one of its own kind before the
    // first exchange.
    void SetRowButton(int row, CStyleDescBox* pButton) { m_pRowButtons[size_t(row)] = pButton; }
    CStyleDescBox& RowButton(int row) { return *m_pRowButtons[size_t(row)]; }
    // The tooltip of row `row`'s option set.
    CString RowHint(int row) const;

    int Rows() const { return m_nRows; }
    int MinGenerations() const { return m_nMinGenerations; }
    int MaxGenerations() const { return m_nMaxGenerations; }
    CWnd* Dialog() const { return m_pDialog; }

    BOOL m_bLocked = FALSE;

private:
    void EnableRows(int generations);
    void ExchangeColours(CDataExchange* pDX, CGenerationTextTable2& style);

    DWORD m_dwFlags;
    int m_nMinGenerations;
    int m_nMaxGenerations;
    int m_nRows;
    const CStyleOptionTable* m_pCatalogue;
    int m_nKind;
    CString m_strWidth;
    CString m_strWidths;
    CRegister* m_pRegister;
    CWnd* m_pDialog = nullptr;

    std::array<CStyleDescBox, kMaxRows> m_rowButtons;
    std::array<CStyleDescBox*, kMaxRows> m_pRowButtons{};
    std::array<int, kMaxRows> m_rowExtras{};
    CColourEditButton m_maleColour;
    CColourEditButton m_femaleColour;
    CColourEditButton m_ancestorColour;
    CColourEditButton m_labelBackground;
    CColourEditButton m_labelTextColour;
};
