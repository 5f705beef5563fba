#include "app/gui/RecentContactMenus.h"

#include "app/gui/MainFrame.h"
#include "platform/gui/WinApp.h"
#include "records/contacts/ContactRecord.h"
#include "resources/recent_contacts.h"
#include "store/document/RecentContactCommands.h"
#include "ui/controls/gui/MyPopupMenu.h"

namespace {

// Below the button last pressed, each item with the image of the command's button; nothing unless the
// main window is the main frame.
int TrackRecentContactMenu(const CStringArray& texts, UINT imageCommand)
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!frame) return -1;
    CMyPopupMenu menu;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        menu.AppendItem(MF_STRING, ID_RECENT_CONTACT_FIRST + UINT_PTR(i), texts[i], -1, int(imageCommand));
    frame->PlaceDropDownMenu(menu);
    return frame->TrackDropDownMenu(menu);
}

void OpenContactAddress(CRecord& record, BOOL webSite)
{
    auto* contact = dynamic_cast<CContactRecord*>(&record);
    if (!contact) return;
    if (webSite)
        contact->VisitWebSite();
    else
        contact->SendMail();
}

} // namespace

void InstallRecentContactMenus()
{
    SetRecentContactMenuTracker(TrackRecentContactMenu);
    SetContactAddressOpener(OpenContactAddress);
}
