#pragma once
// Field Names: the names, column labels and codes a database gives the user fields of one record type,
// kept as the register's own field texts, which are read before the schema's wherever a field is named.
// The name and column label of each field are edited in place in a list of four columns.

#include "persist/IdArray.h"
#include "platform/base/String.h"
#include "text/NamedStringMap.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/lists/gui/ColumnListWnd.h"

#include <array>
#include <vector>

class CRegister;

// The list of the dialog: a cell cursor, so that a name or column label can be edited.
class CFieldNamesList : public CColumnListWnd
{
public:
    CFieldNamesList() { m_bCellMode = TRUE; }
};

class CFieldNamesDlg : public CMyDialog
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

    // Only the name and column label columns can be edited.
    void SetCellText(int row, int column, const CString& text);
    const CString& GetCellText(int row, int column) const { return m_rows[size_t(row)][size_t(column)]; }
    int GetRowCount() const { return int(m_rows.size()); }

    CIdArray m_fieldIds;
    CNamedStringMap m_defaultTexts;
    CNamedStringMap m_databaseTexts;
    CFieldNamesList m_list;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void EditCell(int row, int column, const CRect& cell);

    std::vector<std::array<CString, kColumnCount>> m_rows;
};

// The Field Names command for the register: TRUE when the user changed its field texts, which then mark
// the database modified and update its views.
BOOL ConfigureFieldNames(CRegister& reg, CWnd* pParent);
