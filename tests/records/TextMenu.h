#pragma once
// Test support for the record types' menus: a menu that keeps its items as texts, so that a test reads
// what a record type put where.

#include "store/records/RecordMenu.h"

#include <memory>
#include <string>
#include <vector>

// "-" for a separator, a popup's caption, a command's id.
class CTextMenu : public CRecordMenu
{
public:
    int GetItemCount() const override { return int(items.size()); }
    void AppendSeparator() override { items.push_back("-"); }
    void AppendCommand(UINT nId, UINT baseCommand, LPCTSTR /*text*/) override
    {
        items.push_back(std::to_string(baseCommand ? baseCommand : nId));
    }
    std::unique_ptr<CRecordMenu> CreatePopup() override { return std::make_unique<CTextMenu>(); }
    void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int /*imageCommand*/) override
    {
        items.push_back(std::string(caption ? caption : ""));
        popups.push_back(static_cast<CTextMenu&>(*popup).items);
    }
    std::vector<std::string> items;
    std::vector<std::vector<std::string>> popups;
};
