// The commands of a contact in the contact list: its web site and mail, the four Add Associated Record
// commands (a new record whose link already names the contact, in its entry window) and the related
// records shown as search results or tagged.

#include "records/contacts/gui/ContactCommands.h"

#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "resources/contacts.h"
#include "store/registers/AssociatedRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/CommandRouting.h"

#include <iterator>

using namespace contact_fields;

namespace {

// A command on the current contact; none reached the list without a current record.
class CContactCommand : public CCommand
{
public:
    CContactCommand(CContactRecord* contact, UINT nId) : CCommand(contact, nId), m_pContact(contact) {}
    BOOL IsEnabled() override { return m_pContact && CCommand::IsEnabled(); }

protected:
    CContactRecord* m_pContact;
};

// Visit Web Site and Send Mail Message, each enabled while its field holds an address.
class CContactAddressCommand : public CContactCommand
{
public:
    CContactAddressCommand(CContactRecord* contact, UINT nId, int fieldId)
        : CContactCommand(contact, nId), m_nFieldId(fieldId)
    {
    }
    BOOL IsEnabled() override
    {
        return CContactCommand::IsEnabled() && !ContactText(*m_pContact, m_nFieldId).IsEmpty();
    }
    void Execute() override
    {
        if (m_nFieldId == kWebsite)
            m_pContact->VisitWebSite();
        else
            m_pContact->SendMail();
    }

private:
    int m_nFieldId;
};

struct CAssociatedRecordKind
{
    UINT command;
    int registerIndex;
    int linkFieldId;
    // Handed to the new record's entry window unchanged.
    int entryFlags;
};
constexpr CAssociatedRecordKind kAssociatedRecordKinds[] = {
    {ID_CONTACT_ADD_APPOINTMENT, 6, 276, 2},
    {ID_CONTACT_ADD_ACCOUNTING, 7, 299, 2},
    {ID_CONTACT_ADD_ANIMAL_BRED, 1, 25, 160},
    {ID_CONTACT_ADD_ANIMAL_OWNED, 1, 24, 16},
};

class CAddAssociatedRecordCommand : public CContactCommand
{
public:
    CAddAssociatedRecordCommand(CContactRecord* contact, const CAssociatedRecordKind& kind, CWnd* parent)
        : CContactCommand(contact, kind.command), m_kind(kind), m_pParent(parent)
    {
    }
    void Execute() override
    {
        AddAssociatedRecord(*m_pContact, m_kind.registerIndex, m_kind.linkFieldId, m_kind.entryFlags, 0,
                            m_pParent);
    }

private:
    const CAssociatedRecordKind& m_kind;
    CWnd* m_pParent;
};

// The related-record commands by their selection number (CContactRecord::SearchRelatedRecords).
constexpr CRelatedCommandIds kRelatedCommands[] = {
    {ID_CONTACT_SEARCH_ANIMALS_OWNED, ID_CONTACT_TAG_ANIMALS_OWNED},
    {ID_CONTACT_SEARCH_ANIMALS_BRED, ID_CONTACT_TAG_ANIMALS_BRED},
    {ID_CONTACT_SEARCH_ANIMALS_PURCHASED, ID_CONTACT_TAG_ANIMALS_PURCHASED},
    {ID_CONTACT_SEARCH_ANIMALS_SOLD, ID_CONTACT_TAG_ANIMALS_SOLD},
    {ID_CONTACT_SEARCH_SHOW_RECORDS, ID_CONTACT_TAG_SHOW_RECORDS},
    {ID_CONTACT_SEARCH_VET_RECORDS, ID_CONTACT_TAG_VET_RECORDS},
    {ID_CONTACT_SEARCH_VACCINATIONS, ID_CONTACT_TAG_VACCINATIONS},
    {ID_CONTACT_SEARCH_APPOINTMENTS, ID_CONTACT_TAG_APPOINTMENTS},
    {ID_CONTACT_SEARCH_ACCOUNTING, ID_CONTACT_TAG_ACCOUNTING},
};

BOOL RouteContactCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    // The contact is pinned while its command runs: an entry window or a search may trim the cache.
    CRecordPtr held;
    if (context.record != CRegister::kNoRecord) held.Bind(&context.reg, context.record);
    auto* contact = dynamic_cast<CContactRecord*>(held.Get());

    if (nId == ID_CONTACT_VISIT_WEBSITE || nId == ID_CONTACT_SEND_MAIL) {
        CContactAddressCommand command(contact, nId, nId == ID_CONTACT_VISIT_WEBSITE ? kWebsite : kEmail);
        return RouteCommandObject(command, nCode, pExtra);
    }
    for (const CAssociatedRecordKind& kind : kAssociatedRecordKinds) {
        if (kind.command != nId) continue;
        CAddAssociatedRecordCommand command(contact, kind, context.parent);
        return RouteCommandObject(command, nCode, pExtra);
    }
    return RouteRelatedRecordCommand(context, kRelatedCommands, int(std::size(kRelatedCommands)), nId, nCode,
                                     pExtra);
}

} // namespace

void InstallContactCommands()
{
    SetRecordTypeCommandRouter(kContactTypeIndex, RouteContactCommand);
}
