#include "store/registers/RelatedRecordsMenu.h"

#include "platform/base/String.h"
#include "resources/record_list.h"
#include "resources/record_menus.h"
#include "resources/records.h"
#include "store/records/Record.h"
#include "store/records/RecordMenu.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

namespace {

// A linked record's popup: Go To, Tag, Update and its type's record commands.
constexpr int kLinkedRecordPopup = CRecord::kPopupGoTo | CRecord::kPopupTag | CRecord::kPopupRecordCommands;

// The register a link field of the register's type points to; null for no link or a missing type.
CRegister* LinkedRegisterOf(const CRegister& reg, int fieldId)
{
    const CRecordSchema* schema = reg.GetSchema();
    if (!schema || schema->m_linkFields.IndexOf(fieldId) < 0) return nullptr;
    const int linkId = schema->m_linkIdByField[fieldId];
    if (linkId < 0 || linkId >= CRecordSchema::kLinkIdCount) return nullptr;
    return reg.GetSiblingRegister(schema->m_targetByLinkId[linkId]);
}

// The stored record a link field of the record points to, or kNoRecord.
int LinkedNumber(CRecord& record, int fieldId, const CRegister* target)
{
    const int r = record.GetFieldInt(fieldId, CRegister::kNoRecord, CFieldType::kCurrentValues);
    return target && r >= 0 && r < CRegister::kNoRecord && target->m_allocated.Contains(r)
               ? r
               : CRegister::kNoRecord;
}

struct SReached
{
    CString title;
    int imageCommand = -1;
};

// Fills the popup with the items of the record that field `fieldId` of `record` (of `reg`) reaches and
// tells its title and the link's go-to command; nothing for an empty link.
SReached FillLinkedPopup(CRecord& record, CRegister& reg, int fieldId, CRecordMenu& popup,
                         CRecordCommandTable& table)
{
    CRegister* target = LinkedRegisterOf(reg, fieldId);
    const int r = LinkedNumber(record, fieldId, target);
    if (r == CRegister::kNoRecord) return {};
    // Held while its items are built: its register may trim the cache as names are read.
    const CRecordPtr linked(target, r);
    if (!linked.Get()) return {};
    linked->BuildRecordPopupMenu(popup, table, kLinkedRecordPopup);
    const int gotoCommand = reg.GetSchema()->m_gotoCommandByField[fieldId];
    return {target->GetRecordName(r), gotoCommand != 0 ? gotoCommand : -1};
}

void AppendCommandsPopup(CRecordMenu& menu, UINT captionId, UINT imageCommand,
                         std::initializer_list<UINT> commands)
{
    std::unique_ptr<CRecordMenu> popup = menu.CreatePopup();
    for (UINT command : commands) {
        if (command == 0)
            popup->AppendSeparator();
        else
            popup->AppendCommand(command);
    }
    menu.AppendPopup(std::move(popup), LoadedString(captionId), int(imageCommand));
}

} // namespace

void BuildRelatedRecordsMenu(CRecord& record, CRecordMenu& menu, CRecordCommandTable& table,
                             std::initializer_list<SRelatedRecordLink> links)
{
    if (links.size() == 0 || !record.m_pRegister) return;
    CRegister& reg = *record.m_pRegister;
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    for (const SRelatedRecordLink& link : links) {
        if (link.field == 0) {
            menu.AppendSeparator();
            continue;
        }
        CString caption = reg.GetFieldName(link.field);
        CRegister* first = LinkedRegisterOf(reg, link.field);
        if (link.secondField != 0 && first) caption += " " + first->GetFieldName(link.secondField);
        std::unique_ptr<CRecordMenu> popup = menu.CreatePopup();
        SReached reached;
        if (link.secondField == 0) {
            reached = FillLinkedPopup(record, reg, link.field, *popup, table);
        } else {
            const int r = LinkedNumber(record, link.field, first);
            if (r != CRegister::kNoRecord) {
                const CRecordPtr between(first, r);
                if (between.Get())
                    reached = FillLinkedPopup(*between.Get(), *first, link.secondField, *popup, table);
            }
        }
        if (!reached.title.IsEmpty()) caption += " (" + reached.title + ")";
        menu.AppendPopup(std::move(popup), caption, reached.imageCommand);
    }
}

void AddAssociatedRecordMenu(CRecordMenu& menu, std::initializer_list<UINT> commands)
{
    AppendCommandsPopup(menu, IDS_ADD_ASSOCIATED_MENU, ID_RECORD_ADD, commands);
}

void AddSearchAssociatedMenu(CRecordMenu& menu, std::initializer_list<UINT> commands)
{
    AppendCommandsPopup(menu, IDS_SEARCH_ASSOCIATED_MENU, ID_RECORD_SEARCH, commands);
}

void AddTagAssociatedMenu(CRecordMenu& menu, std::initializer_list<UINT> commands)
{
    AppendCommandsPopup(menu, IDS_TAG_ASSOCIATED_MENU, ID_TAG_SEARCH, commands);
}

void AddLinkedRecordsMenu(CRecordMenu& menu, std::unique_ptr<CRecordMenu> popup)
{
    menu.AppendPopup(std::move(popup), LoadedString(IDS_LINKED_RECORDS_MENU), ID_LINKED_RECORDS);
}
