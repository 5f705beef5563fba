#pragma once
// The date family's parts of the Field Match and Field Replace dialogs: date edits with their calendar
// buttons and the six operator radios.

#include "store/schema/DateField.h"
#include "store/schema/FieldEditors.h"
#include "ui/values/gui/DateButton.h"

class CDateFieldMatchEditor : public CFieldMatchEditor
{
public:
    explicit CDateFieldMatchEditor(const CRecordSchema& schema) : CFieldMatchEditor(schema) {}

    void LoadFrom(const CFieldCondition& condition) override;
    void StoreTo(CFieldCondition& condition) const override;
    // The comparand may lack its day or month. It is checked only when the host asks (saving with
    // "Specific condition:" chosen); else the edit is read without a message.
    void Exchange(CDataExchange* pDX, BOOL check) override;
    void OnDestroy(CWnd* dialog) override;
    UINT GetDialogId() const override;
    CFieldCondition& GetCondition() override { return m_condition; }

    CDateFieldCondition m_condition;

private:
    CDateButton m_calendar;
};

class CDateFieldReplaceEditor : public CFieldReplaceEditor
{
public:
    CDateFieldReplaceEditor(const CRecordSchema& schema, BOOL mayBeNotSet)
        : CFieldReplaceEditor(schema, mayBeNotSet)
    {
    }

    void LoadFrom(const CFieldReplace& rule) override;
    void StoreTo(CFieldReplace& rule) const override;
    void EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement) override;
    // Both dates must be whole here.
    void Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement) override;
    void OnDestroy(CWnd* dialog) override;
    UINT GetDialogId() const override;
    CFieldReplace& GetRule() override { return m_rule; }

    CDateFieldReplace m_rule;

private:
    CDateButton m_matchCalendar;
    CDateButton m_replacementCalendar;
};
