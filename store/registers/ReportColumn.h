#pragma once
// CReportColumn: one column of a report layout, an output column or a grouping level: the output
// field with the printed width of its text and whether it is the running-balance column. Layouts keep
// their columns as the texts ToText writes.

#include "store/registers/CustomFieldItem.h"
#include "values/FixedDecimal.h"

class CReportColumn : public CCustomFieldItem
{
    DECLARE_DYNCREATE(CReportColumn)
public:
    // Widths are kept in inches to this many decimals.
    static constexpr int kWidthDecimals = 8;

    CReportColumn() { Reset(); }
    // A column of the field with that key and a width in inches.
    CReportColumn(LPCTSTR key, double widthInches);

    CConfigObject* Clone() const override;
    // Equal output fields, widths that compare equal and the same flag.
    BOOL IsEqual(const CConfigObject* other) const override;
    // No field, 1 inch wide, not the balance column.
    void Reset() override;
    // "a", the output field's own text, the width as a measurement and the balance flag letter.
    CString ToText() const override;
    // Only version "a" of exactly four texts; FALSE at the first text that does not read, keeping
    // what was read before it.
    BOOL FromText(LPCTSTR text) override;
    // The chosen field's text, ", " and the width: a line of the layout's output list.
    CString GetListText(const CRegister& reg) const;
    // The chosen field's text alone: a line of the layout's group list.
    CString GetGroupListText(const CRegister& reg) const { return CCustomFieldItem::GetChosenText(reg); }
    // The layout dialog's output list is the first chosen list, its group list the second.
    CString GetChosenText(const CRegister& reg) const override { return GetListText(reg); }
    CString GetChosenText2(const CRegister& reg) const override { return GetGroupListText(reg); }
    // The Customise Report Column dialog, or Customise Report Grouping for a group column, which has no
    // width to enter; TRUE, with the copy taken, when confirmed.
    BOOL Edit(CRegister& reg, CWnd* parent, BOOL group);
    BOOL Edit(CRegister& reg, CWnd* parent) override { return Edit(reg, parent, FALSE); }

    double GetWidthInches() const { return m_width.ToDouble(); }
    void SetWidthInches(double inches);

    CFixedDecimal m_width;
    BOOL m_bBalance = FALSE;
};

// The dialog that edits a column, installed by the window half; Edit refuses while there is none.
using ReportColumnEditor = BOOL (*)(CReportColumn& column, CRegister& reg, CWnd* parent, BOOL group);
void InstallReportColumnEditor(ReportColumnEditor editor);

// Appends the columns of the animal's breed ("Type", 1.5 inches) and registration number ("RegNo",
// 0.75 inch), each key after the prefix, to a list of column texts.
void AddDefaultTypeAndRegNoColumns(CStringArray& columns, LPCTSTR prefix);
