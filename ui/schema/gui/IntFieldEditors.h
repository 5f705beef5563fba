#pragma once
// The whole-number family's parts of the Field Match and Field Replace dialogs: number edits with
// up-downs and the six operator radios.

#include "store/schema/FieldEditors.h"
#include "store/schema/IntField.h"

class CIntFieldMatchEditor : public CFieldMatchEditor
{
public:
    explicit CIntFieldMatchEditor(const CRecordSchema& schema) : CFieldMatchEditor(schema) {}

    void LoadFrom(const CFieldCondition& condition) override;
    void StoreTo(CFieldCondition& condition) const override;
    int InitControls(CWnd* dialog) override;
    void EnableControls(CWnd* dialog, BOOL enable) override;
    // The number is checked only when the host asks (saving with "Specific condition:" chosen); else an
    // unreadable or empty edit is taken as no number without a message.
    void Exchange(CDataExchange* pDX, BOOL check) override;
    UINT GetDialogId() const override;
    CFieldCondition& GetCondition() override { return m_condition; }

    CIntFieldCondition m_condition;
};

class CIntFieldReplaceEditor : public CFieldReplaceEditor
{
public:
    CIntFieldReplaceEditor(const CRecordSchema& schema, BOOL mayBeNotSet)
        : CFieldReplaceEditor(schema, mayBeNotSet)
    {
    }

    void LoadFrom(const CFieldReplace& rule) override;
    void StoreTo(CFieldReplace& rule) const override;
    int InitControls(CWnd* dialog) override;
    void EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement) override;
    void Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement) override;
    UINT GetDialogId() const override;
    CFieldReplace& GetRule() override { return m_rule; }

    CIntFieldReplace m_rule;
};
