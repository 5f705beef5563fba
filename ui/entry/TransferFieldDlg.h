#pragma once
// Transfer Field: which records, a source field and a destination field of the same kind, whether the
// source is cleared (transfer) or kept (copy), and whether a filled destination is overwritten. After OK,
// m_scope, m_nSourceId, m_nDestId, m_nMode (0 transfer, 1 copy) and m_nWhen (0 only if the destination
// is empty, 1 no matter what) hold the choice.

#include "persist/IdArray.h"
#include "ui/entry/DatabaseDialog.h"

class CRecordSchema;

// The fields offered as sources: those of each kind that has more than one field, in the order flag,
// currency, date, whole number, time, text; never a field registered with flag 0x01, nor History.
CIdArray GetTransferSources(const CRecordSchema& schema);
// The fields of the source's kind other than the source; none for a source of no listed kind.
CIdArray GetTransferDestinations(const CRecordSchema& schema, int sourceId);

class CTransferFieldDlg : public CDatabaseDialog
{
public:
    CTransferFieldDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    BOOL OnInitDialog() override;

    // 0 chooses the first source.
    int m_nSourceId = 0;
    int m_nDestId = 0;
    int m_nMode = 0;
    int m_nWhen = 0;
    CIdArray m_sourceIds;
    CIdArray m_destIds;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Lists the chosen source's destinations, keeping the destination chosen before when it is listed,
    // and allows transfer only for a source that may be left empty.
    void OnSourceChanged();
    BOOL IsSourceRequired() const;

    BOOL m_bInitLock = TRUE;
};
