#pragma once
// The currency family's parts of the Field Match and Field Replace dialogs: amount edits with their
// calculator buttons and the six operator radios.

#include "store/schema/CurrencyField.h"
#include "store/schema/FieldEditors.h"
#include "ui/values/gui/CalculatorButton.h"

class CCurrencyFieldMatchEditor : public CFieldMatchEditor
{
public:
    explicit CCurrencyFieldMatchEditor(const CRecordSchema& schema) : CFieldMatchEditor(schema) {}

    void LoadFrom(const CFieldCondition& condition) override;
    void StoreTo(CFieldCondition& condition) const override;
    // The amount is checked only when the host asks (saving with "Specific condition:" chosen); else the
    // edit is read without a message.
    void Exchange(CDataExchange* pDX, BOOL check) override;
    void OnDestroy(CWnd* dialog) override;
    UINT GetDialogId() const override;
    CFieldCondition& GetCondition() override { return m_condition; }

    CCurrencyFieldCondition m_condition;

private:
    CCalculatorButton m_calculator;
};

class CCurrencyFieldReplaceEditor : public CFieldReplaceEditor
{
public:
    CCurrencyFieldReplaceEditor(const CRecordSchema& schema, BOOL mayBeNotSet)
        : CFieldReplaceEditor(schema, mayBeNotSet)
    {
    }

    void LoadFrom(const CFieldReplace& rule) override;
    void StoreTo(CFieldReplace& rule) const override;
    void EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement) override;
    void Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement) override;
    void OnDestroy(CWnd* dialog) override;
    UINT GetDialogId() const override;
    CFieldReplace& GetRule() override { return m_rule; }

    CCurrencyFieldReplace m_rule;

private:
    CCalculatorButton m_matchCalculator;
    CCalculatorButton m_replacementCalculator;
};
