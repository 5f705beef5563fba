#pragma once
// CExportLayoutDlg: the Text File Export Layout dialog (490). It edits a copy of one export layout of
// a record type: either an export string whose expansion is the whole line, or the fields chosen from
// the record type's with the delimiter, the quotation mark and the heading line; in both, the removal
// of accents. CExportLayout::Edit opens it once it is installed.

#include "store/registers/ExportLayout.h"
#include "ui/registers/gui/OutputFieldChooser.h"
#include "ui/config/gui/NamedItemWindows.h"

class CCmdUI;
class CRegister;

class CExportLayoutDlg : public CConfigItemDlg
{
public:
    // The longest export string, other delimiter or quotation mark text the dialog takes.
    static constexpr int kMaxText = 32767;

    CExportLayoutDlg(CRegister& reg, CWnd* pParent);

    BOOL OnInitDialog() override;

    CExportLayout m_layout;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The export string's edit, or the field list and everything that shapes its lines, enabled by
    // the mode chosen; "Remove diacritical marks" serves both.
    void OnModeChanged();
    void OnUpdateOtherDelimiter(CCmdUI* pCmdUI);
    void OnUpdateOtherQuote(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    BOOL FieldListChosen() const;
    // An "other" text: exactly one character, blanks trimmed, when saving with its "Other:" chosen in
    // field-list mode; anything up to the longest text otherwise.
    void ExchangeOtherText(CDataExchange* pDX, int id, CString& text, BOOL chosen);

    COutputFieldChooser m_fields;
    BOOL m_bInitialising = TRUE;
};

// Makes CExportLayout::Edit open this dialog; once at start-up.
void InstallExportLayoutDialog();
