#pragma once
// The record menus that lead to other records: the popups of a record's linked records, each holding
// the linked record's own items, and the popups from which associated records are added, searched for
// or tagged. Record types build their menus from these.

#include "platform/base/Types.h"

#include <initializer_list>
#include <memory>

class CRecord;
class CRecordCommandTable;
class CRecordMenu;

// One entry of a record type's related-record table: a link field of the record and, when not 0, a link
// field of the record the first one reaches (the owner of a vaccinated animal, say). A first field of
// 0 stands for a separator.
struct SRelatedRecordLink
{
    int field;
    int secondField;
};

// After a separator when the menu has items, one popup per entry (a separator for an entry of field 0):
// captioned with the field's name (and the second field's name), holding the reached record's Go To,
// Tag and Update items and its type's record commands, its title in brackets after the caption and the
// link's go-to command giving its image. An empty link leaves the popup empty, so disabled and untitled.
void BuildRelatedRecordsMenu(CRecord& record, CRecordMenu& menu, CRecordCommandTable& table,
                             std::initializer_list<SRelatedRecordLink> links);

// The popups "Add Associated Record", "Search For Associated Records" and "Tag Associated Records", with
// the images of Add Record, Search and Search and Tag, holding one item per command (0: a separator).
void AddAssociatedRecordMenu(CRecordMenu& menu, std::initializer_list<UINT> commands);
void AddSearchAssociatedMenu(CRecordMenu& menu, std::initializer_list<UINT> commands);
void AddTagAssociatedMenu(CRecordMenu& menu, std::initializer_list<UINT> commands);
// Appends the popup as "Linked Records".
void AddLinkedRecordsMenu(CRecordMenu& menu, std::unique_ptr<CRecordMenu> popup);
