#pragma once
// The link family's Field Replace pane: the record whose links are to be found and the record to put in
// their place, each picked from a record list of the linked type's records (its index "d-uniq").

#include "store/schema/FieldEditors.h"
#include "store/schema/ReferenceField.h"
#include "ui/lists/gui/RecordListWnd.h"

class CReferenceFieldReplaceEditor : public CFieldReplaceEditor
{
public:
    CReferenceFieldReplaceEditor(const CRecordSchema& schema, BOOL mayBeNotSet)
        : CFieldReplaceEditor(schema, mayBeNotSet)
    {
    }

    void LoadFrom(const CFieldReplace& rule) override;
    void StoreTo(CFieldReplace& rule) const override;
    // Announces both lists for the pane's controls and sets them up on the linked records; before the
    // pane's controls are made.
    int PrepareControls(CWnd* dialog) override;
    int InitControls(CWnd* dialog) override;
    void EnableControls(CWnd* dialog, BOOL enableMatch, BOOL enableReplacement) override;
    // Saving only: each list's current record; a part the host checks needs one.
    void Exchange(CDataExchange* pDX, BOOL checkMatch, BOOL checkReplacement) override;
    void OnDestroy(CWnd* dialog) override;
    UINT GetDialogId() const override;
    CFieldReplace& GetRule() override { return m_rule; }

    CReferenceFieldReplace m_rule;
    CRecordListWnd m_findList;
    CRecordListWnd m_replacementList;

private:
    const CRecordSchema* m_pLinkedSchema = nullptr;
};
