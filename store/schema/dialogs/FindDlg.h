#pragma once
// Find: a field of the record type, chosen from the fields it offers for finding, and a condition on it
// whatever its kind. The pane of the chosen field's kind sits inside the dialog's frame; each field's
// pane is kept while the dialog is open, so that coming back to a field finds what was typed for it.

#include "platform/gui/Messages.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldType.h"
#include "ui/dialogs/DlgTemplateLayout.h"
#include "ui/dialogs/MyDialog.h"

#include <map>
#include <memory>
#include <vector>

class CFindDlg : public CMyDialog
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
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void MakeCondition(int fieldId);
    void SelectPane();
    // With `keepData` the pane's controls are read back into it first.
    void RemovePane(BOOL keepData);
    void EnablePane();
    int GetModeOfButtons() const;

    const CRecordSchema& m_schema;
    std::vector<int> m_fieldIds;
    CStringArray m_fieldNames;
    std::map<int, std::unique_ptr<CFieldMatchEditor>> m_panes;
    CFieldMatchEditor* m_pPane = nullptr;
    CControlGroup m_paneControls;
    CRect m_frame;
    int m_nFieldId = 0;
    int m_nMode = CFieldCondition::kSpecific;
    BOOL m_bInitialised = FALSE;
    BOOL m_bExchanging = FALSE;
};
