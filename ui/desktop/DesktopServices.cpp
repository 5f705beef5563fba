#include "ui/desktop/DesktopServices.h"

#include "ui/desktop/PrinterSettingsQt.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Wnd.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstring>

namespace {

// How long the desktop may take to name its program for a kind of file.
constexpr int kHandlerQueryMs = 3000;

// The desktop's open call hands the URL to xdg-open, which reports success as soon as it has started,
// even when no program takes the file (a desktop without a web browser shows nothing at all). So the
// desktop is first asked, through xdg-mime, which program it opens such a file or address with; an
// empty answer is no program. Without xdg-mime, or with $BROWSER set (xdg-open's own fall-back), the
// open call is trusted.
bool DesktopHasHandler(const QUrl& url)
{
    if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty()) return true;
    const QString type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                           : "x-scheme-handler/" + url.scheme();
    QProcess process;
    process.start(query, {"query", "default", type});
    if (!process.waitForFinished(kHandlerQueryMs) || process.exitStatus() != QProcess::NormalExit)
        return true;
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

int CDesktopUiServices::OpenWithDesktop(LPCTSTR target, BOOL isAddress)
{
    // The target goes to the desktop's own open call as a URL: nothing is run through a shell.
    const QString text = QString::fromUtf8(CString(target).ToUtf8().c_str());
    const QUrl url = isAddress ? QUrl(text, QUrl::StrictMode) : QUrl::fromLocalFile(text);
    if (!url.isValid() || !DesktopHasHandler(url)) return kOpenNoAssociation;
    return QDesktopServices::openUrl(url) ? kOpenSucceeded : kOpenNoAssociation;
}

int CDesktopUiServices::SetClipboardData(CWnd* window, UINT format, const void* data, size_t size)
{
    if (format != kClipboardAnsiText && format != kClipboardUtf8Text)
        return CUiServices::SetClipboardData(window, format, data, size);
    // Text on the clipboard ends at its first zero, as the program's texts do.
    const char* text = static_cast<const char*>(data);
    if (format == kClipboardUtf8Text)
        return SetClipboardUtf8Text(std::string(text, strnlen(text, size))) ? ClipboardDone
                                                                            : ClipboardSetFailed;
    const CString value(text, int(strnlen(text, size)));
    return SetClipboardText(value) ? ClipboardDone : ClipboardSetFailed;
}

BOOL CDesktopUiServices::GetClipboardData(UINT format, std::string& data, BOOL& present)
{
    if (format == kClipboardUtf8Text) {
        data = GetClipboardUtf8Text();
        present = !data.empty();
        return TRUE;
    }
    if (format != kClipboardAnsiText) return CUiServices::GetClipboardData(format, data, present);
    const CString text = GetClipboardText();
    present = !text.IsEmpty();
    data = text.Str();
    return TRUE;
}

BOOL CDesktopUiServices::GetDefaultPrinterEntry(CString& entry)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return FALSE;
    // The entry is "name,driver,port": neither the name nor the driver may hold a comma.
    CString name = CString::FromUtf8(printer.printerName().toStdString());
    CString driver = CString::FromUtf8(printer.makeAndModel().toStdString());
    name.Replace(',', ' ');
    driver.Replace(',', ' ');
    if (driver.IsEmpty()) driver = "CUPS";
    entry = name + "," + driver + ",CUPS:";
    return TRUE;
}

namespace {

// A printer on the queue; null when the print system has no queue of that name.
std::unique_ptr<QPrinter> QueuePrinter(LPCTSTR printerName)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(printerName ? printerName : ""));
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace

BOOL CDesktopUiServices::GetPrinterDevMode(LPCTSTR printerName, std::string& devMode)
{
    const std::unique_ptr<QPrinter> printer = QueuePrinter(printerName);
    if (!printer) return FALSE;
    devMode = SettingsOfPrinter(*printer).Write();
    return TRUE;
}

BOOL CDesktopUiServices::EditPrinterDevMode(CWnd* owner, LPCTSTR printerName, std::string& devMode)
{
    const std::unique_ptr<QPrinter> printer = QueuePrinter(printerName);
    if (!printer) return FALSE;
    CPrinterSettingsBlock settings;
    if (settings.Read(devMode)) ApplyPrinterSettings(*printer, settings);
    QPageSetupDialog dialog(printer.get(), OwnerWindowWidget(owner));
    if (dialog.exec() != QDialog::Accepted) return FALSE;
    devMode = SettingsOfPrinter(*printer).Write();
    return TRUE;
}
