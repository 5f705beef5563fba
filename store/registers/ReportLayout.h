#pragma once
// CReportLayout: the columns of a printed report of one record type, its grouping levels, its
// printer/paper configuration and how its table is spaced and ruled. Each register's report layout
// list keeps these by name as their stored texts; the columns are kept as CReportColumn texts.

#include "persist/ConfigItem.h"
#include "platform/base/Array.h"
#include "values/FixedDecimal.h"

class CNamedStringMap;

class CReportLayout : public CConfigItem
{
    DECLARE_DYNCREATE(CReportLayout)
public:
    // The item id every layout carries, the picture of the Report Layouts command.
    static constexpr int kItemId = 50;

    // One column of a ready-made layout: the field's key and the width in inches.
    struct CFieldEntry
    {
        LPCTSTR key;
        double width;
    };

    CReportLayout() { SetDefaults(); }

    void SetDefaults();
    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    // Everything but the item id.
    void CopyValues(const CReportLayout& other);
    void Reset() override { SetDefaults(); }
    // Always version "b": eleven texts.
    CString ToText() const override;
    // Version "a" (9 texts, no grouping) or "b" (11); FALSE for anything else and at the first text
    // that does not read, keeping what was read before it.
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override { return CString(); }
    // Through the layout editor the window half installs; without one nothing changes.
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;

    // The defaults with one output column per entry, in order; a group key makes a 1 inch column of
    // that key the only grouping level, and an entry of the same key is left out, as it would only
    // repeat the group's heading.
    void InitFromFields(const CFieldEntry* entries, int count, LPCTSTR groupKey);
    // The layout of that exact name in the list; FALSE when absent or unreadable.
    BOOL LoadNamed(const CNamedStringMap& items, LPCTSTR name);

    CStringArray m_outputFields;
    CStringArray m_groupFields;
    CString m_strPrinterPaper;
    BOOL m_bHeadings;
    BOOL m_bNewPagePerGroup;
    BOOL m_bGridLines;
    // Inches, to CReportColumn::kWidthDecimals.
    CFixedDecimal m_columnGap;
    CFixedDecimal m_rowGap;
    // The running-balance column after the output columns, for record types that keep a balance.
    BOOL m_bBalanceColumn;
    CFixedDecimal m_balanceWidth;
};

// A measurement of inches kept as layouts keep their lengths.
CFixedDecimal LayoutInches(double inches);

// The dialog that edits a layout for the register passed as the first context; TRUE when confirmed.
using ReportLayoutEditor = BOOL (*)(CReportLayout& layout, CWnd* parent, LPCTSTR caption, LPARAM context);
void SetReportLayoutEditor(ReportLayoutEditor editor);

// The stored text of a default layout on that printer/paper configuration built by InitFromFields.
CString MakeReportLayoutText(const CReportLayout::CFieldEntry* entries, int count, LPCTSTR groupKey,
                             LPCTSTR printerPaper);
