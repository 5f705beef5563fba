#pragma once
// Form > Advanced > Document, Text and HTML Form Templates: the organise dialog of the record type's
// templates of that kind, enabled whenever the type has any (the command filters do not apply).

#include "ui/recordview/RecordViewCommands.h"

class CFormTemplatesCommand : public CRecordViewCommand
{
public:
    CFormTemplatesCommand(CRecordListView& view, UINT nId, int kind)
        : CRecordViewCommand(view, nId), m_nKind(kind)
    {
    }
    BOOL IsEnabled() override;
    void Execute() override;

private:
    int m_nKind;
};

// Runs or updates one of the three commands; FALSE for any other id.
BOOL RouteFormTemplatesCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra);
