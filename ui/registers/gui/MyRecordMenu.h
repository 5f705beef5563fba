#pragma once
// CMyRecordMenu: a menu of the program as a record fills it. On the program's owner-drawn menu
// (CMyMenu) items keep the base command they stand for (the record command of a record command table
// entry), whose image and menu text they show; on a plain menu they get the base command's menu text.

#include "store/records/RecordMenu.h"

class CMenu;
class CMyMenu;

class CMyRecordMenu : public CRecordMenu
{
public:
    // Fills `menu`, which stays the caller's. The first one made registers the menu texts of the commands
    // on a given record, which no main menu holds.
    explicit CMyRecordMenu(CMenu& menu);
    ~CMyRecordMenu() override;

    int GetItemCount() const override;
    void AppendSeparator() override;
    void AppendCommand(UINT nId, UINT baseCommand, LPCTSTR text) override;
    std::unique_ptr<CRecordMenu> CreatePopup() override;
    void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand) override;

private:
    // A popup made by CreatePopup owns its menu until it is appended.
    CMyRecordMenu(CMenu& menu, std::unique_ptr<CMenu> owned);

    CMenu& m_menu;
    // The same menu when it is owner-drawn, else null.
    CMyMenu* m_pMyMenu;
    std::unique_ptr<CMenu> m_pOwned;
};
