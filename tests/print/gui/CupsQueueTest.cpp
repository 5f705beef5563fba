// A real print queue: a private print system (its own configuration, spool and socket in the folder of
// CUPS_SERVER, which CTest sets) with a cups-pdf queue, the two-page test object printed on it through
// the engine and its PDF read back. Skipped, with the reason, where the print system cannot start.

#include "print/gui/EnginePrinting.h"

#include "persist/GlobalMemory.h"
#include "platform/gui/ReferencePrinter.h"
#include "print/gui/DesktopPrinterDriver.h"
#include "store/namedlists/PrinterPaperConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr const char* kQueue = "PellidorTest";

bool WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The print system of one test, in the folder of its socket.
class CPrivateCups
{
public:
    explicit CPrivateCups(const QString& socket) : m_folder(QFileInfo(socket).absolutePath())
    {
        const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
        const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
        if (cupsd.isEmpty() || !QFile::exists("/usr/lib/cups/backend/cups-pdf") || !QFile::exists(ppd)) {
            m_strSkip = "cupsd or cups-pdf is not installed (scripts/setup.sh installs them)";
            return;
        }
        QDir(m_folder).removeRecursively();
        for (const char* sub : {"ppd", "spool/tmp", "cache", "state", "log"})
            QDir().mkpath(m_folder + "/" + sub);
        const QByteArray folder = m_folder.toUtf8();
        WriteFile(m_folder + "/cupsd.conf",
                  "Listen " + folder +
                      "/cups.sock\nLogLevel warn\nWebInterface No\n"
                      "Browsing No\nDefaultAuthType None\n<Location />\nOrder allow,deny\n"
                      "Allow all\n</Location>\n");
        WriteFile(m_folder + "/cups-files.conf",
                  "ServerRoot " + folder + "\nRequestRoot " + folder + "/spool\nTempDir " + folder +
                      "/spool/tmp\nCacheDir " + folder + "/cache\nStateDir " + folder +
                      "/state\nDataDir /usr/share/cups\nServerBin /usr/lib/cups\nAccessLog " + folder +
                      "/log/access_log\nErrorLog " + folder + "/log/error_log\nPageLog " + folder +
                      "/log/page_log\nGroup lp\nSystemGroup root\nSandboxing Relaxed\n");
        WriteFile(m_folder + "/printers.conf", QByteArray("<DefaultPrinter ") + kQueue +
                                                   ">\nDeviceURI cups-pdf:/\nState Idle\nAccepting Yes\n"
                                                   "Shared No\n</DefaultPrinter>\n");
        QFile::copy(ppd, m_folder + "/ppd/" + kQueue + ".ppd");
        m_process.start(cupsd, {"-f", "-c", m_folder + "/cupsd.conf", "-s", m_folder + "/cups-files.conf"});
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && m_process.state() != QProcess::NotRunning) {
            for (const CString& name : GetInstalledPrinterNames())
                if (name == kQueue) return;
            QThread::msleep(100);
        }
        QFile log(m_folder + "/log/error_log");
        log.open(QIODevice::ReadOnly);
        m_strSkip = "the private cupsd did not start: " + log.readAll().right(300).toStdString();
    }
    ~CPrivateCups()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(2000);
    }

    std::string m_strSkip;

private:
    QString m_folder;
    QProcess m_process;
};

// Where cups-pdf writes the jobs of this user.
QString CupsPdfFolder()
{
    const passwd* user = getpwuid(getuid());
    return QString::fromLocal8Bit(user ? user->pw_dir : "/root") + "/PDF";
}

TEST(CupsQueue, TheTwoPageObjectPrintsOnAQueueOfThePrintSystem)
{
    const char* socket = std::getenv("CUPS_SERVER");
    if (!socket || !*socket) GTEST_SKIP() << "CUPS_SERVER names no private socket (CTest sets it)";
    const CPrivateCups cups{QString::fromLocal8Bit(socket)};
    if (!cups.m_strSkip.empty()) GTEST_SKIP() << cups.m_strSkip;

    CDesktopPrinterDriver printers;
    CPrinterDriver* previous = SetPrinterDriver(&printers);
    CString error;
    CPrintRequest request;
    request.m_strDocumentName.Format("PellidorQueueTest%d", int(getpid()));
    request.m_strHeaderCentre = "Queue";
    request.m_nFlags = kPrintPageNumbers;
    // The configuration names the queue: the print system's default is no stand-in here.
    EXPECT_STREQ(kQueue, GetDefaultPrinterName());
    const QString folder = CupsPdfFolder();
    for (const QString& old :
         QDir(folder).entryList({QString::fromUtf8(request.m_strDocumentName.ToUtf8()) + "*"}))
        QFile::remove(folder + "/" + old);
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

    // The queue writes the PDF once the job has passed its filters.
    QString pdf;
    QElapsedTimer waited;
    waited.start();
    while (pdf.isEmpty() && waited.elapsed() < 30000) {
        const QStringList found =
            QDir(folder).entryList({QString::fromUtf8(request.m_strDocumentName.ToUtf8()) + "*.pdf"});
        if (!found.isEmpty()) pdf = folder + "/" + found.first();
        QThread::msleep(200);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << folder.toStdString();
    QThread::msleep(500);
    QProcess pdftoppm;
    const QString prefix = QDir::tempPath() + "/pellidor-queue-" + QString::number(getpid());
    pdftoppm.start("pdftoppm", {"-r", "20", "-png", pdf, prefix});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    int pngs = 0;
    for (const QString& png : QDir(QDir::tempPath()).entryList({QFileInfo(prefix).fileName() + "*.png"})) {
        ++pngs;
        QFile::remove(QDir::tempPath() + "/" + png);
    }
    EXPECT_EQ(2, pngs);
    QFile::remove(pdf);
}

} // namespace
