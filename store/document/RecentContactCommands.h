#pragma once
// What the commands of the recently used e-mail addresses and web sites ask of the layers above the
// database document: a contact picked from a record list, a menu of recent addresses below the toolbar
// button, and the contact's own send-mail or visit-web-site operation. Each is installed at start-up.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>

class CRecord;
class CRecordIndex;

// Runs the record picker dialog `dialogId` over the index, its column layout remembered under
// `listName`, the row `preselect` chosen first (-1 for none); the record chosen, or 1,048,576 for none.
using RecentContactPicker =
    std::function<int(UINT dialogId, CRecordIndex& index, LPCTSTR listName, int preselect)>;
// Shows a menu of the texts below the toolbar button last pressed, each item with the image of
// `imageCommand`; the position chosen, or a negative number when it was dismissed.
using RecentContactMenuTracker = std::function<int(const CStringArray& texts, UINT imageCommand)>;
// The contact's own operation: a new mail message to its address, or its web site opened, noted in the
// database's recent list.
using ContactAddressOpener = std::function<void(CRecord& contact, BOOL webSite)>;

// Each returns the one it replaces. Without a picker the dialog commands do nothing; without a tracker
// (the main window is not the main frame) the menu commands do nothing; without an opener the chosen
// contact's address goes to the web and mail links and the recent list directly.
RecentContactPicker SetRecentContactPicker(RecentContactPicker picker);
RecentContactMenuTracker SetRecentContactMenuTracker(RecentContactMenuTracker tracker);
ContactAddressOpener SetContactAddressOpener(ContactAddressOpener opener);
