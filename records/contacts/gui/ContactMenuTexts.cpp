/*
 * Registers the contact menu resource's texts and passes the outcome on.
 */
#include "records/contacts/gui/ContactMenuTexts.h"

#include "resources/contacts.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

BOOL InstallContactMenuTexts()
{
    return RegisterMenuTexts(IDR_CONTACT_MENU);
}
