#pragma once
// Find + Replace: a field of the record type, chosen from the fields it offers for replacing, and a
// replacement for it whatever its kind. The pane of the field's kind brings its own find and replace
// buttons and sits inside the dialog's frame.

#include "store/schema/FieldEditors.h"
#include "store/schema/FieldType.h"
#include "ui/schema/gui/FieldPaneHostDlg.h"

#include <memory>

class CFindReplaceDlg : public CFieldPaneHostDlg<CFieldReplaceEditor>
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
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void MakeRule(int fieldId) override;
    std::unique_ptr<CFieldReplaceEditor> CreatePane() override;
    void ShowPane() override;
    void ExchangePaneUnchecked(CDataExchange* pDX) override;
    void OnPaneReadBack() override;
    void EnablePane() override;
    BOOL OnHostMessage(UINT message, LRESULT& result) override;

private:
    // Reads the buttons into the modes, keeping a required field from "is empty" and "setting it to be
    // empty".
    void ReadModes();

    int m_nMatchMode = CFieldReplace::kMatchSpecific;
    int m_nReplaceMode = CFieldReplace::kReplaceWithValue;
};
