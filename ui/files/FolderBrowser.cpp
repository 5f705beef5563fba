/*
 * Runs Qt's file dialog in folder mode with an added status label. The label and m_strResult both
 * follow the highlighted folder through ShowStatus, and an accepted choice then replaces
 * m_strResult.
 */
#include "ui/files/FolderBrowser.h"

#include "platform/gui/Messages.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Wnd.h"
#include "ui/files/PathFileDialog.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kStatusLength = 35;

} // namespace

CString ShortenFolderStatus(const CString& text)
{
    return text.GetLength() > kStatusLength ? text.Left(kStatusLength) + "..." : text;
}

CFolderBrowser::CFolderBrowser(LPCTSTR lpszInitialFolder, CWnd* pOwner, UINT nFlags)
    : m_strInitialFolder(lpszInitialFolder), m_nFlags(nFlags | BIF_STATUSTEXT), m_pOwner(pOwner)
{
}

// Only the label gets the shortened text; m_strResult keeps the whole path.
void CFolderBrowser::ShowStatus(QLabel* status, const CString& folder)
{
    m_strResult = folder;
    status->setText(ToQString(ShortenFolderStatus(folder)));
}

INT_PTR CFolderBrowser::Browse()
{
    m_strResult = m_strInitialFolder;
    CPathFileDialog dialog(OwnerWindowWidget(m_pOwner), ToQString(m_strTitle));
    // Must precede the layout lookup below: Qt builds its own widgets, and with them the grid that
    // takes the label, once the native dialog is ruled out.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    auto* status = new QLabel(&dialog);
    status->setObjectName(QStringLiteral("folderStatus"));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(status, grid->rowCount(), 0, 1, grid->columnCount());
    if (!m_strInitialFolder.IsEmpty()) {
        dialog.setDirectory(ToQString(m_strInitialFolder));
        ShowStatus(status, m_strInitialFolder);
    }
    QObject::connect(&dialog, &QFileDialog::currentChanged,
                     [this, status](const QString& path) { ShowStatus(status, FromQString(path)); });
    CString chosen;
    // On IDCANCEL m_strResult may hold the folder last highlighted, so a caller must go by the
    // return value.
    if (dialog.exec() != QDialog::Accepted || !dialog.GetChosenPath(chosen)) return IDCANCEL;
    m_strResult = chosen;
    return IDOK;
}
