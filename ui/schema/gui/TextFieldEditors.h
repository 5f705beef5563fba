#pragma once
// The text family's parts of the Field Match and Field Replace dialogs: the match pattern with its
// kind and case, and the find-and-replace pane with its enabling rules and its warnings about
// surrounding spaces.

#include "store/schema/FieldEditors.h"
#include "store/schema/TextField.h"

class CTextFieldMatchEditor : public CFieldMatchEditor
{
public:
    explicit CTextFieldMatchEditor(const CRecordSchema& schema) : CFieldMatchEditor(schema) {}

    void LoadFrom(const CFieldCondition& condition) override;
    void StoreTo(CFieldCondition& condition) const override;
    void EnableControls(CWnd* dialog, BOOL enable) override;
    // With the check (saving a specific condition) the pattern must have 1 to 200 characters; otherwise
    // any pattern up to 32,767 is taken.
    void Exchange(CDataExchange* pDX, BOOL check) override;
    UINT GetDialogId() const override;
    CFieldCondition& GetCondition() override { return m_condition; }

    // A condition made empty for editing: no value, left match ignoring case.
    CTextFieldCondition m_condition;
};

class CTextFieldReplaceEditor : public CFieldReplaceEditor
{
public:
    CTextFieldReplaceEditor(const CRecordSchema& schema, BOOL mayBeNotSet)
        : CFieldReplaceEditor(schema, mayBeNotSet)
    {
        m_rule.m_nMatchMode = CFieldReplace::kMatchNotSet;
    }

    void LoadFrom(const CFieldReplace& rule) override;
    void StoreTo(CFieldReplace& rule) const override;
    void EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement) override;
    // Saving refuses a missing match text, asks about texts with surrounding spaces (the prompt
    // "WarnOnFindReplaceWhitespace"; No keeps the dialog open, and switched off it lets the dialog go on)
    // and wants an overwrite value of 1 to 255 characters when the field is to be overwritten.
    void Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement) override;
    UINT GetDialogId() const override;
    // A click on a match kind or on the way of changing asks the host to enable the pane again,
    // unless the pane is changing its own buttons.
    BOOL WindowProcHook(CWnd* dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    CFieldReplace& GetRule() override { return m_rule; }

    CTextFieldReplace m_rule;

private:
    // Above 0 while EnableControls runs.
    int m_nEnabling = 0;
};
