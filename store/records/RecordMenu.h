#pragma once
// CRecordMenu: a menu as a record fills it. Records add their commands to the record list's context
// menu, to the popups of linked records and to the main menus, but the menus themselves belong to the
// user interface, which hands the record an adapter over its own menu.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>

class CRecordMenu
{
public:
    virtual ~CRecordMenu() = default;

    virtual int GetItemCount() const = 0;
    virtual void AppendSeparator() = 0;
    // An item sending `nId`. It shows the image of `baseCommand` (0: of nId) and, without a text of its
    // own (null or empty), that command's menu text.
    virtual void AppendCommand(UINT nId, UINT baseCommand = 0, LPCTSTR text = nullptr) = 0;
    // A new, empty popup of the same kind, for AppendPopup.
    virtual std::unique_ptr<CRecordMenu> CreatePopup() = 0;
    // Appends the popup, which the menu owns from then on, under the caption and with the image of
    // `imageCommand` (-1: none). A popup without items is appended disabled and grey.
    virtual void AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand) = 0;
};

// A separator when the menu has items, then Duplicate Record, Update Record, Delete Record and Toggle
// Record Tag, which act on the record list's current record.
void AddCommonRecordCommands(CRecordMenu& menu);
