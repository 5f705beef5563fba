#pragma once
// The part Find and Find + Replace share: a combo of the record type's fields and, inside the dialog's
// frame, the pane of the chosen field's kind. Each field's pane is kept while the dialog is open, so that
// coming back to a field finds what was typed for it. The dialogs add their modes and buttons.

#include "platform/base/Exception.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "platform/gui/Wnd.h"
#include "store/schema/RecordSchema.h"
#include "ui/schema/gui/PaneLayout.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/dialogs/DlgTemplateLayout.h"
#include "ui/dialogs/MyDialog.h"

#include <map>
#include <memory>
#include <vector>

// `TEditor` is the kind of pane the dialog shows (a match or a replace editor).
template <class TEditor> class CFieldPaneHostDlg : public CMyDialog
{
public:
    ~CFieldPaneHostDlg() override = default;

protected:
    // The combo lists `fields`, each labelled by line `labelLine` of its definition text.
    CFieldPaneHostDlg(UINT dialogId, CWnd* pParent, const CRecordSchema& schema, const CIdArray& fields,
                      int labelLine, int comboId)
        : CMyDialog(dialogId, pParent), m_schema(schema), m_nComboId(comboId)
    {
        for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
            const int id = int(fields[i]);
            m_fieldIds.push_back(id);
            m_fieldNames.Add(schema.GetDefinitionLine(id, labelLine));
        }
    }

    // Sets the chosen field to `fieldId` with a fresh rule for it.
    virtual void MakeRule(int fieldId) = 0;
    // A new pane for the chosen field's rule, or null when there is no rule.
    virtual std::unique_ptr<TEditor> CreatePane() = 0;
    // Lays out the pane's controls (m_pPane is set) before its values are filled in.
    virtual void ShowPane() = 0;
    // The pane's values to or from its controls, without checks.
    virtual void ExchangePaneUnchecked(CDataExchange* pDX) = 0;
    // After the pane's controls were read back, before they go.
    virtual void OnPaneReadBack() {}
    virtual void EnablePane() = 0;
    // A message of the dialog's own that the pane did not take; TRUE when handled.
    virtual BOOL OnHostMessage(UINT message, LRESULT& result) { return FALSE; }

    // Chooses the start field (given, else the first listed) and notes where panes go.
    void StartPaneHost(int startFieldId, BOOL hasStart, int frameId)
    {
        if (hasStart)
            m_nFieldId = startFieldId;
        else if (!m_fieldIds.empty())
            MakeRule(m_fieldIds.front());
        m_frame = GetFrameRect(this, frameId);
    }

    void SelectPane()
    {
        TEditor* pane = nullptr;
        auto found = m_panes.find(m_nFieldId);
        if (found != m_panes.end()) {
            pane = found->second.get();
        } else if (std::unique_ptr<TEditor> made = CreatePane()) {
            pane = made.get();
            m_panes[m_nFieldId] = std::move(made);
        }
        if (pane == m_pPane) return;
        RemovePane(TRUE);
        m_pPane = pane;
        if (!m_pPane) return;
        ShowPane();
        m_bExchanging = TRUE;
        CDataExchange fill(this, FALSE);
        ExchangePaneUnchecked(&fill);
        m_bExchanging = FALSE;
        m_pPane->InitControls(this);
        if (m_bInitialised) EnablePane();
    }

    // With `keepData` the pane's controls are read back into it first.
    void RemovePane(BOOL keepData)
    {
        if (!m_pPane) return;
        if (keepData) {
            CDataExchange read(this, TRUE);
            try {
                ExchangePaneUnchecked(&read);
            } catch (CUserException&) {
                // Read without checks: what cannot be read stays as it was.
            }
            OnPaneReadBack();
        }
        m_pPane->OnDestroy(this);
        m_paneControls.DestroyAll();
        m_paneControls.RemoveAll();
        m_pPane = nullptr;
    }

    // The field combo; FALSE while the host's own controls are being filled by the pane.
    BOOL ExchangeField(CDataExchange* pDX)
    {
        if (m_bExchanging) return FALSE;
        ComboChoicesDataExchange(pDX, m_nComboId, m_nFieldId, m_fieldIds, m_fieldNames);
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (m_pPane && m_pPane->WindowProcHook(this, message, wParam, lParam, result)) return result;
        if (OnHostMessage(message, result)) return result;
        return CMyDialog::WindowProc(message, wParam, lParam);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!m_bInitialised || LOWORD(wParam) != m_nComboId || HIWORD(wParam) != CBN_SELCHANGE)
            return CMyDialog::OnCommand(wParam, lParam);
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(m_nComboId));
        const int selected = combo ? combo->GetCurSel() : CB_ERR;
        if (selected >= 0 && selected < int(m_fieldIds.size()) &&
            m_fieldIds[size_t(selected)] != m_nFieldId) {
            MakeRule(m_fieldIds[size_t(selected)]);
            SelectPane();
        }
        return TRUE;
    }

    void OnDestroy() override
    {
        RemovePane(FALSE);
        CMyDialog::OnDestroy();
    }

    const CRecordSchema& m_schema;
    TEditor* m_pPane = nullptr;
    CControlGroup m_paneControls;
    CRect m_frame;
    int m_nFieldId = 0;
    BOOL m_bInitialised = FALSE;

private:
    const int m_nComboId;
    std::vector<int> m_fieldIds;
    CStringArray m_fieldNames;
    std::map<int, std::unique_ptr<TEditor>> m_panes;
    BOOL m_bExchanging = FALSE;
};
