#include "app/gui/Help.h"

#include "persist/FileStatus.h"
#include "persist/OpenDocument.h"
#include "persist/UiServices.h"
#include "platform/gui/PropertySheet.h"
#include "resources/main_window.h"
#include "text/Path.h"
#include "ui/dialogs/MessageHelpers.h"
#include "values/WebLinks.h"

namespace {

// The tutorial commands' ids run from ID_HELP_TUTORIAL up to this one, not included.
constexpr UINT kTutorialIdsEnd = ID_HELP_TUTORIAL + 100;

CString& HelpFolder()
{
    static CString folder;
    return folder;
}

} // namespace

void SetHelpFolder(LPCTSTR folder)
{
    HelpFolder() = folder ? folder : "";
}

UINT HelpDialogOf(const CWnd* window)
{
    if (const auto* sheet = dynamic_cast<const CPropertySheet*>(window)) {
        if (const CPropertyPage* page = sheet->GetActivePage(); page && page->m_nIDHelp)
            return page->m_nIDHelp;
    }
    const auto* dialog = dynamic_cast<const CDialog*>(window);
    return dialog ? dialog->m_nIDHelp : 0;
}

BOOL ShowHelp(UINT id, UINT request)
{
    const CString& folder = HelpFolder();
    if (folder.IsEmpty() || !FolderExists(folder)) {
        const int slash = folder.ReverseFind('/');
        CString message;
        message.Format("~AppName~ cannot locate the help file:\n- %s.\n\nThis can happen if you downloaded "
                       "~AppName~ from our web site but you didn't download/install the help file. "
                       "Please revisit ",
                       LPCTSTR(slash >= 0 ? folder.Mid(slash + 1) : folder));
        message += kMakerWebSite;
        message += " to obtain the help file, install it, then restart ~AppName~.";
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(message));
        return FALSE;
    }
    const CString page = HelpPagePath(folder, id, request);
    return !page.IsEmpty() && OpenDocument(page);
}

BOOL OpenMakerWebSite()
{
    return OpenWebPage(kMakerWebSite);
}

BOOL MailMaker()
{
    return SendMail(kMakerMailAddress, nullptr);
}

BOOL RunTutorialCommand(const CStringArray& tutorials, UINT id)
{
    if (id < ID_HELP_TUTORIAL || id >= kTutorialIdsEnd) return FALSE;
    if (tutorials.GetSize() == 0) {
        ShowWarningMsg(nullptr, 0, "%s", "Cannot locate tutorial help files");
    } else if (INT_PTR(id - ID_HELP_TUTORIAL) < tutorials.GetSize()) {
        GetUiServices().OpenWithDesktop(tutorials[INT_PTR(id - ID_HELP_TUTORIAL)], FALSE);
    }
    return TRUE;
}
