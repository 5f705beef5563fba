#include "ui/files/PathFileDialog.h"

#include "persist/PathSpelling.h"
#include "platform/gui/QtText.h"
#include "ui/dialogs/MessageHelpers.h"

#include <QFileInfo>

namespace {

// In the program's own message box, over the chooser, as every chooser's refusal is shown.
void ShowUnspellablePath(const CString& shown)
{
    ShowWarningMsgEx(nullptr, nullptr, "%s", (LPCTSTR)GetUnspellableNameText(shown));
}

} // namespace

void CPathFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    const bool goesIntoFolder =
        fileMode() != QFileDialog::Directory && chosen.size() == 1 && QFileInfo(chosen.first()).isDir();
    if (!goesIntoFolder) {
        for (const QString& name : chosen) {
            CString path;
            if (PathFromQString(name, &path)) continue;
            // The name as typed when its folder can be spelled, the whole path when the folder is the fault.
            const QFileInfo file(name);
            CString folder;
            ShowUnspellablePath(
                FromQString(PathFromQString(file.absolutePath(), &folder) ? file.fileName() : name));
            return;
        }
    }
    QFileDialog::accept();
}

BOOL CPathFileDialog::GetChosenPath(CString& path) const
{
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty()) return FALSE;
    if (PathFromQString(chosen.first(), &path)) return TRUE;
    ShowUnspellablePath(FromQString(chosen.first()));
    return FALSE;
}
