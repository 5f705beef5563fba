/*
 * Connects the print engine to the program by handing its objects and functions to the setters
 * that printing goes through.
 */
#include "print/gui/PrintEngineInstall.h"

#include "print/gui/DesktopPrintWindows.h"
#include "print/gui/DesktopPrinterCheck.h"
#include "print/gui/DesktopPrinterDriver.h"
#include "print/gui/EnginePrinting.h"
#include "ui/dialogs/MyMessageBoxDlg.h"

void InstallPrintEngine()
{
    // Static because the setters receive addresses, which must stay valid after this function
    // returns.
    static CDesktopPrinterDriver driver;
    static CDesktopPrintWindows windows;
    static CDesktopPrinterCheck check;
    SetPrinterDriver(&driver);
    SetPrintRunWindows(&windows);
    SetPrinterCheck(&check);
    SetPrintJobRunner(PrintOnPrinter);
    SetPrintInfoFunction(PrintMessageInfo);
}
