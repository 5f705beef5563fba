/*
 * Copies lookup texts between a record, or a list of requests, and the controls of a window. The
 * two record functions walk the database's field table up to the row whose field id is 0, and a
 * null table counts as empty. A row outside the mask or without a control in the window is passed
 * over.
 */
#include "lookupfiles/gui/LookupControls.h"

#include "lookupfiles/LookupDatabase.h"
#include "platform/gui/Wnd.h"
#include "store/records/Record.h"

void ShowLookupRecordInControls(const CLookupDatabase& db, DWORD mask, CWnd& window, CRecord& record)
{
    for (const LookupFieldInfo* row = db.GetFieldTable(); row && row->m_nFieldId != 0; ++row)
        if ((row->m_nFlags & mask) && window.GetDlgItem(int(row->m_nControlId)))
            window.SetDlgItemText(int(row->m_nControlId), GetLookupFieldText(record, row->m_nFieldId));
}

void ReadLookupRecordFromControls(const CLookupDatabase& db, DWORD mask, CWnd& window, CRecord& record)
{
    for (const LookupFieldInfo* row = db.GetFieldTable(); row && row->m_nFieldId != 0; ++row) {
        // Without the control test, a page that lacks a control would store an empty text over
        // that field of the record.
        if (!(row->m_nFlags & mask) || !window.GetDlgItem(int(row->m_nControlId))) continue;
        CString text;
        window.GetDlgItemText(int(row->m_nControlId), text);
        text.Trim();
        SetLookupFieldText(record, row->m_nFieldId, text);
    }
}

void ShowLookupRequestsInControls(int count, const LookupFieldRequest* requests, CWnd& window)
{
    for (int n = 0; n < count; ++n) {
        const LookupFieldRequest& request = requests[n];
        if (request.m_pRow && request.m_pText && window.GetDlgItem(int(request.m_pRow->m_nControlId)))
            window.SetDlgItemText(int(request.m_pRow->m_nControlId), *request.m_pText);
    }
}
