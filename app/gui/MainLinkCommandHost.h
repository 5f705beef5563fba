#pragma once
// The link commands' view of the running program: the main window's database, its active view, and
// the record list the record-type bar shows in front, where a record is made current or gone to.

#include "ui/entry/LinkCommands.h"

class CMainFrame;
class CRecordListView;

class CMainLinkCommandHost : public CLinkCommandHost
{
public:
    CMainLinkCommandHost(CMainFrame& frame, CRegistersDocument& doc) : m_frame(frame), m_doc(doc) {}

    CRegistersDocument* GetDocument() override { return &m_doc; }
    CWnd* GetActiveView() override;
    CRegister* GetShownRegister() override;
    CRecordIndex* GetActiveIndex() override;
    void MakeCurrentRecord(int r) override;
    void GoToRecord(CRegister& reg, int r) override;

private:
    CRecordListView* ShownView() const;

    CMainFrame& m_frame;
    CRegistersDocument& m_doc;
};
