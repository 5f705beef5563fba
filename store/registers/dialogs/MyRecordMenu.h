#pragma once
// CMyRecordMenu: the program's owner-drawn menu as a record fills it. Items keep the base command they
// stand for (the record command of a record command table entry), whose image and menu text they show.

#include "store/records/RecordMenu.h"

class CMyMenu;

class CMyRecordMenu : public CRecordMenu
{
public:
    // Fills `menu`, which stays the caller's. The first one made registers the menu texts of the commands
    // on a given record, which no main menu holds.
    explicit CMyRecordMenu(CMyMenu& menu);

    int GetItemCount() const override;
    void AppendSeparator() override;
    void AppendCommand(UINT nId, UINT baseCommand, LPCTSTR text) override;
    std::unique_ptr<CRecordMenu> CreatePopup() override;
    void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand) override;

    CMyMenu& GetMenu() const { return m_menu; }

private:
    // A popup made by CreatePopup owns its menu until it is appended.
    CMyRecordMenu(CMyMenu& menu, std::unique_ptr<CMyMenu> owned);

    CMyMenu& m_menu;
    std::unique_ptr<CMyMenu> m_pOwned;
};
