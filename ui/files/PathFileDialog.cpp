#include "ui/files/PathFileDialog.h"

#include "persist/PathSpelling.h"
#include "platform/gui/QtText.h"
#include "ui/dialogs/MessageHelpers.h"

#include <QFileInfo>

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

void ShowUnspellablePath(const CString& shown)
{
    ShowWarningMsgEx(nullptr, nullptr, "%s", (LPCTSTR)GetUnspellableNameText(shown));
}
