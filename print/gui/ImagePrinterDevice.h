#pragma once
// The device of an image printer: the page drawn into an image of the page bitmap's size at the
// image's resolution, written to its page file when the page ends.

#include "print/ImagePrinterGeometry.h"
#include "print/gui/DCPrinterDevice.h"

#include <QImage>

#include <functional>

class CImagePrinterDevice : public CDCPrinterDevice
{
public:
    CImagePrinterDevice(const CString& outputFile, int fileType, const CImagePrinterGeometry& geometry,
                        int shadow, COLORREF background);
    ~CImagePrinterDevice() override;

    // No spooler: the document always starts.
    BOOL StartDoc(LPCTSTR documentName) override;
    // Paints the empty page with its frame; when the second page of a sequence begins, the first page's
    // file takes its numbered name (replacing a file of that name). FALSE when it cannot.
    BOOL StartPage() override;
    // Writes the page file; FALSE, with no partial file left, when it cannot be written.
    BOOL EndPage() override;
    void EndDoc() override;
    void AbortDoc() override;
    // Takes effect from the next page when a page is open.
    void SetPageNameSuffix(const CString& suffix) override;

    // Asked before a page file is written where a file already is (the first page's file taking its
    // numbered name included); FALSE leaves that file as it is and ends the output. Without one, such a
    // file is written over unasked.
    using OverwriteCheck = std::function<BOOL(const CString& path)>;
    void SetOverwriteCheck(OverwriteCheck check) { m_overwriteCheck = std::move(check); }
    // The output ended because the check kept a file.
    BOOL WasOverwriteRefused() const { return m_bOverwriteRefused; }

    // FALSE when the page bitmap could not be made (too large for the memory).
    BOOL HasPageBitmap() const { return !m_page.isNull(); }
    const CString& GetLastPageFile() const { return m_strLastPageFile; }
    // The page file that could not be written (or take its numbered name); empty while all went well.
    const CString& GetFailedPageFile() const { return m_strFailedPageFile; }
    // The page as drawn so far, for the tests.
    const QImage& GetPageImage() const { return m_page; }

private:
    // Draws on the page image, or (with none) measures only.
    void AttachTo(QImage* page);
    BOOL WritePage(const CString& path);
    // FALSE, and the output refused, when a file is at `path` and the check keeps it.
    BOOL MayWrite(const CString& path);

    CString m_strOutputFile;
    int m_nFileType;
    CImagePrinterGeometry m_geometry;
    int m_nShadow;
    COLORREF m_background;
    CString m_strSuffix;
    BOOL m_bPageOpen = FALSE;
    CString m_strPendingSuffix;
    BOOL m_bSuffixPending = FALSE;
    int m_nPageCounter = 1;
    CString m_strLastPageFile;
    CString m_strFailedPageFile;
    OverwriteCheck m_overwriteCheck;
    BOOL m_bOverwriteRefused = FALSE;
    CDeviceCaps m_deviceCaps;
    QImage m_page;
};
