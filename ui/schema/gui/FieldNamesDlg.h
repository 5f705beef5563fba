#pragma once
// Field Names: the names, column labels and codes a database gives the user fields of one record type,
// kept as the register's own field texts, which are read before the schema's wherever a field is named.
// The name and column label of each field are edited in place in a grid of four columns.

#include "persist/IdArray.h"
#include "platform/base/String.h"
#include "text/NamedStringMap.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/lists/gui/EditableGrid.h"
#include "ui/lists/gui/GridRow.h"

#include <vector>

class CRegister;

class CFieldNamesDlg : public CMyDialog, public CEditableGrid
{
public:
    static constexpr int kColumnCount = 4;
    enum EColumn
    {
        kDataFieldColumn = 0,
        kNameColumn = 1,
        kColumnLabelColumn = 2,
        kFieldCodeColumn = 3,
    };

    explicit CFieldNamesDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Checks every row, the first failure told and the dialog kept open; then the database texts are
    // one text per listed field: its four columns and the width 0.
    void OnOK() override;

    // Only the name and column label columns take a text.
    void SetCellText(int row, int column, const CString& text) override;
    CString GetCellText(int row, int column) const override;
    int GetRowCount() const { return int(m_rows.size()); }

    CIdArray m_fieldIds;
    CNamedStringMap m_defaultTexts;
    CNamedStringMap m_databaseTexts;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    std::vector<CGridRow> m_rows;
};

// The Field Names command for the register: TRUE when the user changed its field texts, which then mark
// the database modified and update its views.
BOOL ConfigureFieldNames(CRegister& reg, CWnd* pParent);
