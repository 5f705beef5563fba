#pragma once
// Find: a field of the record type, chosen from the fields it offers for finding, and a condition on it
// whatever its kind. The pane of the chosen field's kind sits inside the dialog's frame.

#include "store/schema/FieldEditors.h"
#include "store/schema/FieldType.h"
#include "ui/schema/gui/FieldPaneHostDlg.h"

#include <memory>

class CFindDlg : public CFieldPaneHostDlg<CFieldMatchEditor>
{
public:
    // `start`, when given, is the condition to start from (copied); else the first findable field's.
    CFindDlg(CWnd* pParent, const CRecordSchema& schema, const CFieldCondition* start = nullptr);
    ~CFindDlg() override;

    BOOL OnInitDialog() override;

    // After OK: a new condition with the chosen mode.
    std::unique_ptr<CFieldCondition> m_pCondition;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void MakeRule(int fieldId) override;
    std::unique_ptr<CFieldMatchEditor> CreatePane() override;
    void ShowPane() override;
    void ExchangePaneUnchecked(CDataExchange* pDX) override;
    void EnablePane() override;

private:
    int GetModeOfButtons() const;

    int m_nMode = CFieldCondition::kSpecific;
};
