/*
 * Declares two editors that each hold the condition or rule being edited as a member. GetCondition
 * and GetRule return that member itself, so a change made through the reference changes what
 * StoreTo works from, and the reference is good only while the editor lives.
 */
#pragma once
// The flag family's parts of the Field Match and Field Replace dialogs: two radio buttons captioned
// with the field's choice texts for each value.

#include "store/schema/BoolField.h"
#include "store/schema/FieldEditors.h"

class CBoolFieldMatchEditor : public CFieldMatchEditor
{
public:
    explicit CBoolFieldMatchEditor(const CRecordSchema& schema) : CFieldMatchEditor(schema) {}

    void LoadFrom(const CFieldCondition& condition) override;
    void StoreTo(CFieldCondition& condition) const override;
    int InitControls(CWnd* dialog) override;
    void Exchange(CDataExchange* pDX, BOOL check) override;
    UINT GetDialogId() const override;
    CFieldCondition& GetCondition() override { return m_condition; }

    CBoolFieldCondition m_condition;
};

class CBoolFieldReplaceEditor : public CFieldReplaceEditor
{
public:
    // mayBeNotSet goes straight to the base class; nothing here keeps a second copy.
    CBoolFieldReplaceEditor(const CRecordSchema& schema, BOOL mayBeNotSet)
        : CFieldReplaceEditor(schema, mayBeNotSet)
    {
    }

    void LoadFrom(const CFieldReplace& rule) override;
    void StoreTo(CFieldReplace& rule) const override;
    int InitControls(CWnd* dialog) override;
    // The match and replacement sides are switched separately, as they are checked separately in
    // Exchange.
    void EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement) override;
    void Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement) override;
    UINT GetDialogId() const override;
    CFieldReplace& GetRule() override { return m_rule; }

    CBoolFieldReplace m_rule;
};
