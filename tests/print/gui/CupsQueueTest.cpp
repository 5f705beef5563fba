// A real print queue: a private print system whose one queue, the default, passes each job through the
// print system's PDF filters into a file. The two-page test object is printed on it through the engine
// and the job is found by what was sent: its name in the print system's page log, its pages' texts in the
// file. Nothing of the machine's own print system counts, neither its printers nor a cups-pdf backend's
// configuration and output folder. Skipped, with the reason, only where the print system is not
// installed; where it is, a print system that does not start fails the test.

#include "print/gui/EnginePrinting.h"

#include "persist/GlobalMemory.h"
#include "platform/gui/ReferencePrinter.h"
#include "print/gui/DesktopPrinterDriver.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "tests/support/NeededTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr const char* kQueue = "PellidorTest";
// The print system's generic PDF printer (cups-filters): its filters hand a job on as PDF.
constexpr const char* kPdfPrinterPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

bool WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The print system's client of this thread (the printer list and the jobs go through it) talks to the
// socket given for as long as the object lives, and to the one CUPS_SERVER names afterwards. The client
// keeps the server it first read, so the variable alone would not reach it; processes started meanwhile
// read the variable.
class CClientServer
{
public:
    explicit CClientServer(const QString& socket)
    {
        if (const char* old = std::getenv("CUPS_SERVER")) m_old = old;
        ::setenv("CUPS_SERVER", socket.toLocal8Bit().constData(), 1);
        cupsSetServer(socket.toLocal8Bit().constData());
    }
    ~CClientServer()
    {
        if (m_old)
            ::setenv("CUPS_SERVER", m_old->c_str(), 1);
        else
            ::unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    CClientServer(const CClientServer&) = delete;
    CClientServer& operator=(const CClientServer&) = delete;

private:
    std::optional<std::string> m_old;
};

// The print system of one test. Started by root, it runs its filters as its own user (lp), which must
// enter the folder of the queue's description, the spooled jobs and the output. That folder is made in
// the machine's own temporary folder, not where TMPDIR points nor in the build folder: either may lie in
// a home no other user can enter, or so deep that the socket's path (at most 107 bytes) would not fit.
// It goes with the object, whatever the test left in it.
class CPrivateCups
{
public:
    CPrivateCups() : m_files("/tmp/pellidor-cups-XXXXXX"), m_folder(m_files.path())
    {
        const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
        if (cupsd.isEmpty() || !QFile::exists(kPdfPrinterPpd)) {
            m_strSkip = "cupsd or the generic PDF printer of cups-filters is not installed (scripts/setup.sh "
                        "installs them)";
            return;
        }
        if (!m_files.isValid()) {
            m_strError = "no folder for the private cupsd in /tmp: " + m_files.errorString().toStdString();
            return;
        }
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
        for (const char* sub : {"ppd", "spool/tmp", "cache", "state", "log", "out"})
            QDir().mkpath(m_folder + "/" + sub);
        const QByteArray folder = m_folder.toUtf8();
        WriteFile(m_folder + "/cupsd.conf",
                  "Listen " + Socket().toUtf8() +
                      "\nLogLevel warn\nWebInterface No\n"
                      "Browsing No\nDefaultAuthType None\n<Location />\nOrder allow,deny\n"
                      "Allow all\n</Location>\n");
        // FileDevice lets the queue write its jobs to a file of that folder.
        WriteFile(m_folder + "/cups-files.conf",
                  "ServerRoot " + folder + "\nRequestRoot " + folder + "/spool\nTempDir " + folder +
                      "/spool/tmp\nCacheDir " + folder + "/cache\nStateDir " + folder +
                      "/state\nDataDir /usr/share/cups\nServerBin /usr/lib/cups\nAccessLog " + folder +
                      "/log/access_log\nErrorLog " + folder + "/log/error_log\nPageLog " + folder +
                      "/log/page_log\nFileDevice Yes\nGroup lp\nSystemGroup root\nSandboxing Relaxed\n");
        WriteFile(m_folder + "/printers.conf",
                  QByteArray("<DefaultPrinter ") + kQueue + ">\nDeviceURI file://" + OutputFile().toUtf8() +
                      "\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n");
        QFile::copy(kPdfPrinterPpd, m_folder + "/ppd/" + kQueue + ".ppd");
        // The print system ends with the test, a test killed at its time limit included.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(cupsd, {"-f", "-c", m_folder + "/cupsd.conf", "-s", m_folder + "/cups-files.conf"});
        m_client.emplace(Socket());
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && m_process.state() != QProcess::NotRunning) {
            for (const CString& name : GetInstalledPrinterNames())
                if (name == kQueue) return;
            QThread::msleep(100);
        }
        m_strError = "the private cupsd did not start: " + ErrorLogTail();
    }
    ~CPrivateCups()
    {
        m_client.reset();
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(2000);
    }

    QString Socket() const { return m_folder + "/cups.sock"; }
    QString OutputFile() const { return m_folder + "/out/job.pdf"; }
    // The page log's line for the job named `name`, written once the print system has finished it; empty
    // before.
    QString FinishedJobLine(const QString& name) const
    {
        for (const QString& line : QString::fromUtf8(ReadFile(m_folder + "/log/page_log")).split('\n'))
            if (line.contains(" total ") && line.contains(" " + name + " ")) return line;
        return QString();
    }
    std::string ErrorLogTail() const
    {
        return ReadFile(m_folder + "/log/error_log").right(300).toStdString();
    }

    // Why the test cannot run here, or why the print system could not be started.
    std::string m_strSkip;
    std::string m_strError;

private:
    QTemporaryDir m_files;
    QString m_folder;
    QProcess m_process;
    std::optional<CClientServer> m_client;
};

TEST(CupsQueue, TheTwoPageObjectPrintsOnAQueueOfThePrintSystem)
{
    // The printed file's pages are read back as text.
    REQUIRE_TOOL("pdftotext");
    const CPrivateCups cups;
    if (!cups.m_strSkip.empty()) SKIP_OR_FAIL_IN_CI(cups.m_strSkip);
    ASSERT_EQ("", cups.m_strError);

    // The configuration names the queue: the print system's default is no stand-in here, and a job sent
    // anywhere else would not be found.
    ASSERT_STREQ(kQueue, GetDefaultPrinterName());
    CDesktopPrinterDriver printers;
    CPrinterDriver* previous = SetPrinterDriver(&printers);
    CPrintRequest request;
    request.m_strDocumentName.Format("PellidorQueueTest%d", int(getpid()));
    request.m_strHeaderCentre = "Queue";
    request.m_nFlags = kPrintPageNumbers;
    int pages = 0;
    EXPECT_TRUE(PrintOnPrinter(nullptr, request, [&](CPrintBodyJob& job) {
        for (int page = 0; page < 2; ++page, ++pages) {
            if (page > 0) job.NextArea();
            CStringArray lines;
            lines.Add(page == 0 ? "First page" : "Second page");
            PrintTextLines(job, lines);
        }
        return TRUE;
    }));
    SetPrinterDriver(previous);
    EXPECT_EQ(2, pages);

    const QString name = QString::fromUtf8(request.m_strDocumentName.ToUtf8());
    QElapsedTimer waited;
    waited.start();
    while (cups.FinishedJobLine(name).isEmpty() && waited.elapsed() < 30000)
        QThread::msleep(100);
    ASSERT_FALSE(cups.FinishedJobLine(name).isEmpty())
        << "the print system did not finish the job " << name.toStdString() << ": " << cups.ErrorLogTail();
    QProcess text;
    text.start("pdftotext", {cups.OutputFile(), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    ASSERT_EQ(0, text.exitCode()) << text.readAllStandardError().toStdString();
    QStringList printed = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    // Each page's text ends with a form feed.
    if (!printed.isEmpty() && printed.last().trimmed().isEmpty()) printed.removeLast();
    ASSERT_EQ(2, printed.size()) << printed.join("|").toStdString();
    EXPECT_TRUE(printed[0].contains("First page")) << printed[0].toStdString();
    EXPECT_TRUE(printed[1].contains("Second page")) << printed[1].toStdString();
}

} // namespace
