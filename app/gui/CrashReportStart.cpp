#include "app/gui/CrashReportStart.h"

#include "app/CrashReport.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessageBoxEntry.h"

#include <QCoreApplication>

void InstallProgramCrashReport()
{
    InstallCrashReport(GetCrashLogPath(), GetUnshownCrashReportPath(),
                       CString::FromUtf8(QCoreApplication::applicationFilePath().toStdString()));
}

void ShowUnshownCrashReport(const CString& unshownPath, const CString& logPath)
{
    const CString report = TakeUnshownCrashReport(unshownPath);
    if (report.IsEmpty()) return;
    const CString text =
        "The program ended on an error the last time it ran. The report below is also kept in " + logPath +
        ".\n\n" + report;
    ShowMessageBox(text, "Fatal Application Error", MB_OK | MB_ICONERROR, 0, 0, 0, nullptr);
}
