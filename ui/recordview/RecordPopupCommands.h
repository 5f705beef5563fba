#pragma once
// The command ids of a popup menu that lists linked records: each "Go To", "Update" or "Tag" entry, and
// each command of the record's type, gets an id of its own, and choosing it sends the command to that
// entry's record.

#include "platform/base/CmdTarget.h"
#include "platform/base/Types.h"
#include "store/records/RecordCommandTable.h"

class CRegistersDocument;
class CWnd;

class CRecordPopupCommands : public CRecordCommandTable
{
public:
    // Forgets the document and every entry; the next entry gets kFirstId.
    void Reset() override;
    // The document whose registers the entries name, and the parent of the entry windows opened.
    void SetDocument(CRegistersDocument* pDocument, CWnd* pParent = nullptr);
    // Runs or updates the entry of the popup id. FALSE for an id that is not the table's, without a
    // document, while the document's updates are locked, or when the record is no longer stored.
    BOOL Dispatch(UINT popupId, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

private:
    CRegistersDocument* m_pDocument = nullptr;
    CWnd* m_pParent = nullptr;
};
