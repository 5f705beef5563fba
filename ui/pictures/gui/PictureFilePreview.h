#pragma once
// A small window that shows the picture of a file named in an edit, scaled down to fit with its
// proportions kept and centred; the entry pages place one inside a group box beside each picture name.
// Differs from Windows: the file is read through Qt's image readers, so every format they know shows.

#include "platform/gui/Wnd.h"

#include <memory>

class QImage;

class CPictureFilePreview : public CWnd
{
public:
    CPictureFilePreview();
    ~CPictureFilePreview() override;

    // A child of the parent inside the control's rectangle (a group box), 6 pixels in, the text its
    // title, as the parent's dialog unit layout placed the control.
    BOOL CreateInside(CWnd* parent, UINT controlId, LPCTSTR title);
    // Reads the file (a relative name is looked for in the picture folders); an empty name, a missing
    // file, a name that opens a folder, a device or a pipe, or a file no reader can read leaves the
    // window empty.
    void ShowFile(const CString& name);
    BOOL HasPicture() const;

protected:
    void OnPaint() override;

private:
    std::unique_ptr<QImage> m_image;
};
