#pragma once
// The narrow part of the Field Match and Field Replace dialogs that runs a family's editor: the editor's
// template, the prompt with the field's name, the mode radios, and the editor's set-up, enabling,
// exchange and clean-up. Every message goes to the editor's WindowProcHook first. Choosing the field and the
// condition lists around the dialog belong to the searches that open it.

#include "platform/gui/Messages.h"
#include "store/schema/FieldEditors.h"
#include "ui/dialogs/MyDialog.h"

// Posted to the Field Replace host by an editor whose own buttons change what is enabled: the host runs
// its enabling again.
inline constexpr UINT kEnableReplaceEditorMessage = WM_USER + 31;

class CFieldMatchDlg : public CMyDialog
{
public:
    CFieldMatchDlg(CWnd* pParent, CFieldMatchEditor& editor, LPCTSTR fieldName);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void EnableEditor();

    CFieldMatchEditor& m_editor;
    CString m_strFieldName;
};

class CFieldReplaceDlg : public CMyDialog
{
public:
    CFieldReplaceDlg(CWnd* pParent, CFieldReplaceEditor& editor, LPCTSTR fieldName);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void EnableEditor();

    CFieldReplaceEditor& m_editor;
    CString m_strFieldName;
};
