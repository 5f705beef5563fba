#pragma once
// The whole program on a generated herd, printing its stored forms as the program prints them: through
// the PDF printer at once, as Print Form prints after OK. The printed file is read back as pictures of
// its pages (pdftoppm) or as its text (pdftotext).

#include "tests/app/gui/ProgramTest.h"

#include "forms/text/gui/PrintFormDlg.h"
#include "print/gui/EnginePrinting.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/print/gui/PdfPrinters.h"
#include "tests/support/NeededTools.h"
#include "tests/support/PagePictures.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QProcess>
#include <QString>

#include <filesystem>
#include <functional>

// Pages kept as pictures at this resolution.
inline constexpr int kPageDpi = 60;

class PrintedFormTest : public ProgramTest
{
protected:
    CRegister& Register(int index) { return *m_app.GetDocument()->GetRegister(index); }

    // Changes record r of the register in one stored update.
    void Change(int index, int r, const std::function<void(CRecord&)>& change)
    {
        CRegister& reg = Register(index);
        BeginTableTransaction(m_app.GetDocument()->GetRegisterTable(), 1);
        CRecord* record = reg.BeginUpdate(r);
        ASSERT_NE(record, nullptr);
        change(*record);
        reg.CommitUpdate(record);
        EndTableTransaction(m_app.GetDocument()->GetRegisterTable(), TRUE, 1, FALSE);
    }
    int Add(int index, const std::function<void(CRecord&)>& fill)
    {
        CRegister& reg = Register(index);
        BeginTableTransaction(m_app.GetDocument()->GetRegisterTable(), 1);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(m_app.GetDocument()->GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    CString Field(int index, int r, LPCTSTR markup)
    {
        return Register(index).FormatRecordName(r, markup, "", "", 0);
    }

    // The stored form printed for the record at once into a PDF, the first label of a sheet taken; the
    // file's path.
    CString PrintToPdf(int index, int r, LPCTSTR form)
    {
        const CString pdf = m_files.Path("printed.pdf");
        std::filesystem::remove(pdf.ToUtf8());
        const CPdfPrinters printers;
        const PdfFileChooser previous = SetPdfFileChooser([&](CWnd*) { return pdf; });
        const auto watch = WhileDialogsShow(
            [](CDialog* shown) {
                CString caption;
                shown->GetWindowText(caption);
                if (caption == "Starting Row and Column") ClickButton(shown, IDOK);
                return true;
            },
            20000);
        s_texts.clear();
        PrintShownFormNow(nullptr, Register(index), nullptr, r, form, "");
        *watch = true;
        SetPdfFileChooser(previous);
        EXPECT_TRUE(s_texts.empty()) << form << ": " << LPCTSTR(s_texts.front());
        return pdf;
    }
    // Its first page as a picture.
    QImage Print(int index, int r, LPCTSTR form, int dpi)
    {
        return PdfPageAsPicture(PrintToPdf(index, r, form), 1, dpi, m_files.Path("printed"));
    }
    // The text of the printed file as pdftotext reads it back, with `layout` each line of the page as one
    // line of text; empty when it cannot. A test that reads it first requires the tool
    // (REQUIRE_TOOL("pdftotext")), so that its absence is named rather than read as an empty page.
    static QString PdfText(const CString& pdf, bool layout = false)
    {
        QProcess text;
        QStringList arguments{ToQString(pdf), "-"};
        if (layout) arguments.prepend("-layout");
        text.start("pdftotext", arguments);
        if (!text.waitForFinished(60000) || text.exitCode() != 0) return QString();
        return QString::fromUtf8(text.readAllStandardOutput());
    }
};
