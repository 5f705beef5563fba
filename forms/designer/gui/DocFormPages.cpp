#include "forms/designer/gui/DocFormPages.h"

#include "forms/model/DocForm.h"
#include "forms/render/gui/BoxDrawing.h"
#include "forms/render/gui/DCLayoutDevice.h"
#include "forms/render/gui/FrameDrawing.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "persist/PathParts.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/ReferencePrinter.h"
#include "text/Path.h"

#include <QColor>
#include <QImage>
#include <QTransform>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

constexpr double kMetresPerInch = 0.0254;

int PageCount(const CDocForm& form)
{
    return std::max(1, form.m_layout.pageCount);
}

// The printable area the form was laid out on: the reference printer's.
CSize ReferencePage()
{
    const CDeviceCaps caps = ReferencePrinterCaps(EReferencePaper::A4);
    return CSize(caps.m_nHorzRes, caps.m_nVertRes);
}

// A page file beside `path`: the path itself for page 0, else its base name with "_<page>".
CString PageFileName(const CString& path, int page)
{
    if (page == 0) return path;
    CString folder, name, base, ext;
    SplitPath(path, &folder, &name);
    CString numbered;
    if (SplitExtension(name, &base, &ext))
        numbered.Format("%s_%d.%s", LPCTSTR(base), page, LPCTSTR(ext));
    else
        numbered.Format("%s_%d", LPCTSTR(name), page);
    return folder.IsEmpty() ? numbered : JoinPath(folder, numbered);
}

} // namespace

std::unique_ptr<CDocForm> LayOutDocForm(CRegister& reg, int record, const CString& text, CDC& printer)
{
    auto form = std::make_unique<CDocForm>();
    if (text.IsEmpty() || !form->FromText(text)) return nullptr;
    form->PrepareForRecord(&reg, record);
    const CSize area(printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES));
    return LayOutReadDocForm(std::move(form), reg, printer, area);
}

std::unique_ptr<CDocForm> LayOutReadDocForm(std::unique_ptr<CDocForm> form, CRegister& reg, CDC& printer,
                                            CSize formArea)
{
    CDCLayoutDevice device(printer);
    if (!form->Layout(LPARAM(&reg), device, formArea.cx, formArea.cy, 0)) return nullptr;
    return form;
}

BOOL GetBoxRectOnSheet(const CFormBox& box, int page, CSize layoutPage, const CRect& sheet, CRect& rect)
{
    const int pageTop = page * layoutPage.cy;
    CRect laid = box.m_layoutRect;
    if (laid.bottom <= pageTop || laid.top >= pageTop + layoutPage.cy) return FALSE;
    laid.OffsetRect(0, -pageTop);
    rect = CRect(sheet.left + MulDiv(laid.left, sheet.Width(), layoutPage.cx),
                 sheet.top + MulDiv(laid.top, sheet.Height(), layoutPage.cy),
                 sheet.left + MulDiv(laid.right, sheet.Width(), layoutPage.cx),
                 sheet.top + MulDiv(laid.bottom, sheet.Height(), layoutPage.cy));
    return TRUE;
}

void DrawDocFormPage(CDC& dc, const CDocForm& form, int page, CSize layoutPage, const CRect& sheet,
                     const CRect& clip, int flags)
{
    CFormBoxPainter painter;
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        const CFormBox& box = *form.GetBox(i);
        CRect device;
        if (GetBoxRectOnSheet(box, page, layoutPage, sheet, device))
            DrawFormBox(dc, box, CPoint(0, 0), device, clip, flags, painter);
    }
    DrawPageBorder(dc, form, CPoint(0, 0), sheet);
}

BOOL SaveDocFormAsPng(const CDocForm& form, const CString& path, int dpi, const CPagePictureFrame& frame)
{
    if (dpi < 1 || frame.margin < 0) return FALSE;
    const CDeviceCaps printer = ReferencePrinterCaps(EReferencePaper::A4);
    const CSize layoutPage = ReferencePage();
    // The picture is a device of its own resolution, as the screen is, rather than the printer's page
    // scaled down: frames keep lines at least a pixel wide where the printer's would fall between pixels.
    const auto atDpi = [&](int printerPixels, int printerDpi) {
        return int(double(printerPixels) / printerDpi * dpi + 0.5);
    };
    CDeviceCaps caps = printer;
    caps.m_nLogPixelsX = caps.m_nLogPixelsY = dpi;
    caps.m_nPhysicalWidth = atDpi(printer.m_nPhysicalWidth, printer.m_nLogPixelsX);
    caps.m_nPhysicalHeight = atDpi(printer.m_nPhysicalHeight, printer.m_nLogPixelsY);
    caps.m_nPhysicalOffsetX = atDpi(printer.m_nPhysicalOffsetX, printer.m_nLogPixelsX);
    caps.m_nPhysicalOffsetY = atDpi(printer.m_nPhysicalOffsetY, printer.m_nLogPixelsY);
    caps.m_nHorzRes = atDpi(printer.m_nHorzRes, printer.m_nLogPixelsX);
    caps.m_nVertRes = atDpi(printer.m_nVertRes, printer.m_nLogPixelsY);
    // The paper: the sheet with its margins, inside the edge; the shadow beyond the edge.
    const int edge = frame.paperEdge ? 1 : 0;
    const QRect paper(edge, edge, caps.m_nPhysicalWidth + 2 * frame.margin,
                      caps.m_nPhysicalHeight + 2 * frame.margin);
    const QSize size(paper.right() + 1 + 2 * edge, paper.bottom() + 1 + 2 * edge);
    // As on the printer, the device's origin is the printable area's corner on the sheet.
    const CRect sheet(0, 0, caps.m_nHorzRes, caps.m_nVertRes);
    const QTransform toImage =
        QTransform::fromTranslate(paper.left() + frame.margin + caps.m_nPhysicalOffsetX,
                                  paper.top() + frame.margin + caps.m_nPhysicalOffsetY);
    const QColor background(GetRValue(frame.background), GetGValue(frame.background),
                            GetBValue(frame.background));
    const int dotsPerMetre = int(std::lround(dpi / kMetresPerInch));
    const int pages = PageCount(form);
    for (int page = 0; page < pages; ++page) {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) return FALSE;
        image.fill(Qt::white);
        if (edge) {
            QImage* target = &image;
            const auto fill = [target](const QRect& rect, const QColor& colour) {
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    for (int x = rect.left(); x <= rect.right(); ++x)
                        target->setPixelColor(x, y, colour);
            };
            const QRect framed = paper.adjusted(-edge, -edge, edge, edge);
            fill(QRect(framed.left(), framed.top(), framed.width(), edge), Qt::black);
            fill(QRect(framed.left(), framed.bottom(), framed.width(), edge), Qt::black);
            fill(QRect(framed.left(), framed.top(), edge, framed.height()), Qt::black);
            fill(QRect(framed.right(), framed.top(), edge, framed.height()), Qt::black);
            const QColor shadow(127, 127, 127);
            fill(QRect(framed.right() + 1, framed.top() + edge, edge, framed.height()), shadow);
            fill(QRect(framed.left() + edge, framed.bottom() + 1, framed.width(), edge), shadow);
        }
        for (int y = paper.top(); y <= paper.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line + paper.left(), line + paper.right() + 1, background.rgb());
        }
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        {
            CDC dc;
            dc.Attach(&image, caps, toImage);
            DrawDocFormPage(dc, form, page, layoutPage, sheet, sheet);
        }
        const CString file = PageFileName(path, pages > 1 ? page + 1 : 0);
        if (!image.save(QString::fromStdString(file.ToUtf8()), "PNG")) return FALSE;
    }
    return TRUE;
}

BOOL SaveDocFormAsPdf(const CDocForm& form, const CString& path, const CString& title)
{
    CReferencePrinterDC dc(EReferencePaper::A4, path);
    if (dc.StartDoc(LPCTSTR(title)) <= 0) return FALSE;
    const CSize layoutPage = ReferencePage();
    const CRect sheet(CPoint(0, 0), layoutPage);
    for (int page = 0; page < PageCount(form); ++page) {
        if (dc.StartPage() <= 0) {
            dc.AbortDoc();
            return FALSE;
        }
        DrawDocFormPage(dc, form, page, layoutPage, sheet, sheet);
        dc.EndPage();
    }
    return dc.EndDoc() > 0;
}
