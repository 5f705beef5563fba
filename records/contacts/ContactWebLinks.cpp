// A contact's web site and mail: opened only as web and mail addresses (values/WebLinks.h), and the
// contact noted first in the database's recent list of its kind, whether or not the desktop opened it.

#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"
#include "values/WebLinks.h"

using namespace contact_fields;

namespace {

CDatabaseDocument* ContactDatabase(const CRecord& contact)
{
    return contact.m_pRegister ? dynamic_cast<CDatabaseDocument*>(contact.m_pRegister->GetTransactionHost())
                               : nullptr;
}

} // namespace

void CContactRecord::VisitWebSite()
{
    const CString site = ContactText(*this, kWebsite);
    OpenWebPage(site);
    if (CDatabaseDocument* doc = ContactDatabase(*this))
        doc->AddRecentWebSite(ContactText(*this, kTitle), ContactText(*this, kForenames),
                              ContactText(*this, kSurname), site);
}

void CContactRecord::SendMail()
{
    const CString address = ContactText(*this, kEmail);
    ::SendMail(address, nullptr);
    if (CDatabaseDocument* doc = ContactDatabase(*this))
        doc->AddRecentEmailAddress(ContactText(*this, kTitle), ContactText(*this, kForenames),
                                   ContactText(*this, kSurname), address);
}
