#include "ui/pictures/gui/PictureFilePreview.h"

#include "persist/PathParts.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureFolders.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

// The margin inside the group box, clear of its frame and title.
constexpr int kInset = 6;
constexpr int kTitleInset = 12;
// A picture file asks the reader for no more memory than this, whatever its header claims.
constexpr int kAllocationLimitMb = 256;

} // namespace

CPictureFilePreview::CPictureFilePreview() : m_image(std::make_unique<QImage>()) {}

CPictureFilePreview::~CPictureFilePreview() = default;

BOOL CPictureFilePreview::CreateInside(CWnd* parent, UINT controlId, LPCTSTR title)
{
    CWnd* box = parent->GetDlgItem(int(controlId));
    if (!box) return FALSE;
    CRect rect;
    box->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    rect.DeflateRect(kInset, kTitleInset, kInset, kInset);
    return Create(nullptr, title, WS_CHILD | WS_VISIBLE, rect, parent, 0);
}

BOOL CPictureFilePreview::HasPicture() const
{
    return !m_image->isNull();
}

void CPictureFilePreview::ShowFile(const CString& name)
{
    *m_image = QImage();
    CString trimmed = name;
    trimmed.Trim();
    // Opened as picture files are, so that a pipe, folder or device shows nothing rather than waiting.
    const CPictureFile file(
        trimmed.IsEmpty() ? nullptr : OpenPictureFile(FindFileInFolders(trimmed, GetPictureSearchFolders())));
    QFile device;
    if (file && device.open(file.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        QImageReader reader(&device);
        reader.setAllocationLimit(kAllocationLimitMb);
        reader.setAutoTransform(true);
        CRect client;
        if (m_hWnd) GetClientRect(&client);
        const QSize size = reader.size();
        // Scaled while read, so that a large photograph never sits whole in memory for a small box.
        if (size.isValid() && client.Width() > 0 && client.Height() > 0 &&
            (size.width() > client.Width() || size.height() > client.Height()))
            reader.setScaledSize(size.scaled(client.Width(), client.Height(), Qt::KeepAspectRatio));
        *m_image = reader.read();
    }
    if (m_hWnd) Invalidate();
}

void CPictureFilePreview::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (m_image->isNull()) return;
    // Never larger than the window, whatever the reader gave.
    const QImage shown =
        m_image->width() > client.Width() || m_image->height() > client.Height()
            ? m_image->scaled(client.Width(), client.Height(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : *m_image;
    dc.DrawQImage(client.left + (client.Width() - shown.width()) / 2,
                  client.top + (client.Height() - shown.height()) / 2, shown);
}
