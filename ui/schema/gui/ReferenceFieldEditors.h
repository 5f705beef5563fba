#pragma once
// The link family's Field Match pane: the field of the linked record to test, chosen from the fields the
// linked type lists for sort keys and conditions, and below it the pane of that field's kind. One pane
// of each kind is kept while the pane is open.

#include "store/schema/FieldEditors.h"
#include "store/schema/ReferenceField.h"
#include "ui/schema/gui/FieldComparisonDlg.h"
#include "ui/dialogs/DlgTemplateLayout.h"

#include <map>
#include <memory>
#include <vector>

struct CRuntimeClass;

class CReferenceFieldMatchEditor : public CFieldMatchEditor
{
public:
    explicit CReferenceFieldMatchEditor(const CRecordSchema& schema) : CFieldMatchEditor(schema) {}
    ~CReferenceFieldMatchEditor() override;

    void LoadFrom(const CFieldCondition& condition) override;
    void StoreTo(CFieldCondition& condition) const override;
    int PrepareControls(CWnd* dialog) override;
    int InitControls(CWnd* dialog) override;
    void EnableControls(CWnd* dialog, BOOL enable) override;
    void Exchange(CDataExchange* pDX, BOOL check) override;
    void OnDestroy(CWnd* dialog) override;
    UINT GetDialogId() const override;
    BOOL WindowProcHook(CWnd* dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    CFieldCondition& GetCondition() override { return m_condition; }

    CReferenceFieldCondition m_condition;

private:
    void OnFieldChange(CWnd* dialog);
    void ShowSubEditor(CWnd* dialog);
    void RemoveSubEditor(CWnd* dialog);

    const CRecordSchema* m_pLinkedSchema = nullptr;
    std::vector<int> m_fieldIds;
    CStringArray m_fieldNames;
    std::map<const CRuntimeClass*, std::unique_ptr<CFieldMatchEditor>> m_subEditors;
    CFieldMatchEditor* m_pSubEditor = nullptr;
    CControlGroup m_subControls;
    CPoint m_subTopLeft;
    BOOL m_bSetUp = FALSE;
    BOOL m_bSwitching = FALSE;
};

// Field Comparison of a link ordered by a field of the linked record: the direction, which the sub-key
// takes too, and the field of the linked type to sort by. A sub-key of a kind with further sort settings
// shows them in an options pane below the field chooser; each kind keeps its settings while the user
// tries other fields, and OK gives them to the sub-key.
class CReferenceFieldComparisonDlg : public CFieldComparisonDlg
{
public:
    CReferenceFieldComparisonDlg(CWnd* pParent, const CRecordSchema& schema, const CReferenceFieldItem& item);
    ~CReferenceFieldComparisonDlg() override;

    BOOL OnInitDialog() override;

    // The key as edited; after OK it has the chosen direction and sub-key.
    CReferenceFieldItem m_item;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A new sort key on `fieldId` of the linked type, as that field's kind makes it; null when none.
    virtual CFieldItem* MakeSubKey(int fieldId) const;

private:
    void SelectSubField();
    void ShowOptionsPane();
    void RemoveOptionsPane();
    // Lays the pane's template out in the pane area, growing the dialog downwards when it is taller.
    BOOL CreateOptionsPane(UINT templateId);
    // Moves the buttons below the pane area and the dialog's bottom edge so that the area is `extra`
    // pixels taller than the template made it.
    void GrowPaneArea(int extra);

    const CRecordSchema& m_schema;
    const CRecordSchema* m_pLinkedSchema = nullptr;
    std::vector<int> m_fieldIds;
    CStringArray m_fieldNames;
    // One key per sort-key kind met, carrying that kind's options while its pane is shown.
    std::map<const CRuntimeClass*, std::unique_ptr<CFieldItem>> m_holders;
    CFieldItem* m_pHolder = nullptr;
    BOOL m_bPaneCreated = FALSE;
    CControlGroup m_paneControls;
    CRect m_paneArea;
    int m_nGrown = 0;
    BOOL m_bSetUp = FALSE;
    // While panes are switched only the holder's options are exchanged.
    BOOL m_bSuppressExchange = FALSE;
};
