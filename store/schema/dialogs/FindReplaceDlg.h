#pragma once
// Find + Replace: a field of the record type, chosen from the fields it offers for replacing, and a
// replacement for it whatever its kind. The pane of the field's kind brings its own find and replace
// buttons and sits inside the dialog's frame; each field's pane is kept while the dialog is open.

#include "platform/gui/Messages.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldType.h"
#include "ui/dialogs/DlgTemplateLayout.h"
#include "ui/dialogs/MyDialog.h"

#include <map>
#include <memory>
#include <vector>

class CFindReplaceDlg : public CMyDialog
{
public:
    // `start`, when given, is the replacement to start from (copied); else the first replaceable field's.
    CFindReplaceDlg(CWnd* pParent, const CRecordSchema& schema, const CFieldReplace* start = nullptr);
    ~CFindReplaceDlg() override;

    BOOL OnInitDialog() override;

    // After OK: a new replacement with the chosen modes.
    std::unique_ptr<CFieldReplace> m_pReplace;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void MakeReplace(int fieldId);
    void SelectPane();
    void RemovePane(BOOL keepData);
    // Reads the buttons into the modes, keeping a required field from "is empty" and "setting it to be
    // empty", then enables the pane's parts.
    void ReadModes();
    void EnablePane();

    const CRecordSchema& m_schema;
    std::vector<int> m_fieldIds;
    CStringArray m_fieldNames;
    std::map<int, std::unique_ptr<CFieldReplaceEditor>> m_panes;
    CFieldReplaceEditor* m_pPane = nullptr;
    CControlGroup m_paneControls;
    CRect m_frame;
    int m_nFieldId = 0;
    int m_nMatchMode = CFieldReplace::kMatchSpecific;
    int m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    BOOL m_bInitialised = FALSE;
    BOOL m_bExchanging = FALSE;
};
