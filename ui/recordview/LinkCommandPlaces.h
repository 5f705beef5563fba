#pragma once
// The link commands' host over the record views of one command's run: the document, the window its
// dialogs open on and the record list in front, so that Set/Change batches its update in the document
// and re-shows the changed record in the active index (or says why it cannot), and Go To goes to the
// linked record's list. A record type's command router installs it for the length of one command.

#include "ui/entry/LinkCommands.h"

class CRecordViewPlaces;

class CRecordViewLinkHost : public CLinkCommandHost
{
public:
    // Installs itself as the link commands' host; the one before comes back when it goes.
    CRecordViewLinkHost(CRegistersDocument& doc, CRecordViewPlaces* pPlaces, CWnd* pParent);
    ~CRecordViewLinkHost() override;
    CRecordViewLinkHost(const CRecordViewLinkHost&) = delete;
    CRecordViewLinkHost& operator=(const CRecordViewLinkHost&) = delete;

    CRegistersDocument* GetDocument() override { return &m_doc; }
    CWnd* GetActiveView() override { return m_pParent; }
    CRegister* GetShownRegister() override;
    CRecordIndex* GetActiveIndex() override;
    void MakeCurrentRecord(int r) override;
    void GoToRecord(CRegister& reg, int r) override;

private:
    CRegistersDocument& m_doc;
    CRecordViewPlaces* m_pPlaces;
    CWnd* m_pParent;
    CLinkCommandHost* m_pPrevious;
};
