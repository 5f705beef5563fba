#include "persist/PrinterDefaults.h"

#include "persist/GlobalBlockText.h"
#include "persist/GlobalMemory.h"
#include "platform/base/WinIni.h"
#include "tests/persist/RecordingUi.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

class CPrinterUi : public CRecordingUi
{
public:
    BOOL GetPrinterDevMode(LPCTSTR printerName, std::string& devMode) override
    {
        if (CString(printerName) != "Office Printer") return FALSE;
        devMode = m_settings;
        return TRUE;
    }
    BOOL EditPrinterDevMode(CWnd*, LPCTSTR, std::string& devMode) override
    {
        if (!m_bConfirm) return FALSE;
        devMode = m_edited;
        return TRUE;
    }
    std::string m_settings = std::string("\x01\x00\x02", 3);
    std::string m_edited;
    bool m_bConfirm = true;
};

// The default printer entry of the initialisation file for one test.
class CDefaultPrinter
{
public:
    explicit CDefaultPrinter(LPCTSTR entry) { SetWinIniValueForTests("windows", "device", entry); }
    ~CDefaultPrinter() { ResetWinIniForTests(); }
};

} // namespace

TEST(PrinterDefaults, ParsesNameDriverAndPort)
{
    CString driver, name, port;
    ASSERT_TRUE(ParsePrinterDeviceEntry("Office Printer,PSCRIPT,LPT1:", &driver, &name, &port));
    EXPECT_EQ(name, "Office Printer");
    EXPECT_EQ(driver, "PSCRIPT");
    EXPECT_EQ(port, "LPT1:");
    ASSERT_TRUE(ParsePrinterDeviceEntry("Lab,CUPS,ipp://host/printers/lab,x", nullptr, nullptr, &port));
    EXPECT_EQ(port, "ipp://host/printers/lab,x"); // the port runs to the end
    for (LPCTSTR entry : {"Office Printer,PSCRIPT", "", (LPCTSTR) nullptr}) {
        EXPECT_FALSE(ParsePrinterDeviceEntry(entry, &driver, &name, &port));
        EXPECT_EQ(name + driver + port, "");
    }
}

TEST(PrinterDefaults, DescribesAGivenOrTheDefaultPrinter)
{
    CRecordingUi ui;
    {
        CDefaultPrinter entry("Office Printer,PSCRIPT,LPT1:");
        CString name;
        EXPECT_TRUE(GetDefaultPrinter(nullptr, &name, nullptr));
        EXPECT_EQ(name, "Office Printer");
        EXPECT_EQ(GetPrinterDisplayName("Lab", "USB1"), "Lab on USB1");
        EXPECT_EQ(GetPrinterDisplayName("Lab", ""), "Office Printer on LPT1: (default)");
        EXPECT_EQ(GetPrinterDisplayName(nullptr, nullptr), "Office Printer on LPT1: (default)");
    }
    CString name = "stale";
    EXPECT_FALSE(GetDefaultPrinter(nullptr, &name, nullptr));
    EXPECT_EQ(name, "");
    EXPECT_EQ(GetPrinterDisplayName("Lab", nullptr), "'printer not set'");
}

TEST(PrinterDefaults, DeviceSettingsTravelAsOpaqueBlocks)
{
    CPrinterUi ui;
    EXPECT_EQ(GetPrinterDevMode("Unknown"), nullptr);
    HGLOBAL settings = GetPrinterDevMode("Office Printer");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(GlobalBlockToText(settings, ':'), "3:010002");

    ui.m_edited = std::string("\x07\x08\x09", 3);
    EXPECT_TRUE(EditPrinterDevMode(nullptr, "Office Printer", 0, settings));
    EXPECT_EQ(GlobalBlockToText(settings, ':'), "3:070809");

    // Edited settings of another size come back in a block of their own.
    ui.m_edited = "ab";
    EXPECT_TRUE(EditPrinterDevMode(nullptr, "Office Printer", 0, settings));
    EXPECT_EQ(GlobalBlockToText(settings, ':'), "2:6162");
    ui.m_bConfirm = false;
    ui.m_edited = std::string(3, '\0');
    EXPECT_FALSE(EditPrinterDevMode(nullptr, "Office Printer", 0, settings));
    EXPECT_EQ(GlobalBlockToText(settings, ':'), "2:6162");
    FreeGlobalBlock(settings);
}
