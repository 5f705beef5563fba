#pragma once
// The time-of-day family's parts of the Field Match and Field Replace dialogs: time edits and the six
// operator radios.

#include "store/schema/FieldEditors.h"
#include "store/schema/TimeField.h"

class CTimeFieldMatchEditor : public CFieldMatchEditor
{
public:
    explicit CTimeFieldMatchEditor(const CRecordSchema& schema) : CFieldMatchEditor(schema) {}

    void LoadFrom(const CFieldCondition& condition) override;
    void StoreTo(CFieldCondition& condition) const override;
    // The time is required and checked only when the host asks (saving with "Specific condition:"
    // chosen); else the edit is read without a message.
    void Exchange(CDataExchange* pDX, BOOL check) override;
    UINT GetDialogId() const override;
    CFieldCondition& GetCondition() override { return m_condition; }

    CTimeFieldCondition m_condition;
};

class CTimeFieldReplaceEditor : public CFieldReplaceEditor
{
public:
    CTimeFieldReplaceEditor(const CRecordSchema& schema, BOOL mayBeNotSet)
        : CFieldReplaceEditor(schema, mayBeNotSet)
    {
    }

    void LoadFrom(const CFieldReplace& rule) override;
    void StoreTo(CFieldReplace& rule) const override;
    void EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement) override;
    // Each time is required and checked only when the host asks for its part.
    void Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement) override;
    UINT GetDialogId() const override;
    CFieldReplace& GetRule() override { return m_rule; }

    CTimeFieldReplace m_rule;
};
