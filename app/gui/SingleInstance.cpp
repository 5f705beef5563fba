#include "app/gui/SingleInstance.h"

#include "persist/PathSpelling.h"
#include "platform/gui/QtText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kReadTimeoutMs = 2000;

} // namespace

CSingleInstance::CSingleInstance(LPCTSTR serverName) : m_strName(serverName) {}

// The temporary folder, as Qt would put it, while the path fits in a socket's address with the end that
// closes it and the byte Qt keeps besides (it refuses a path of 107 bytes, though 108 hold it and its
// end); else the machine's own temporary folder. A TMPDIR too deep for a socket would leave every
// copy listening on nothing, each taking itself for the first. There the name takes a mark of the
// temporary folder's path, so that copies of different temporary folders stay as apart as they were.
QString CSingleInstance::SocketPath() const
{
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    const QString inTemporaryFolder = QDir::tempPath() + "/" + ToQString(m_strName);
    if (size_t(QFile::encodeName(inTemporaryFolder).size()) + 1 < sizeof(sockaddr_un::sun_path))
        return inTemporaryFolder;
    const QByteArray mark = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return "/tmp/" + ToQString(m_strName) + "-" + QString::fromLatin1(mark);
}

CSingleInstance::~CSingleInstance() = default;

CString CSingleInstance::UserServerName()
{
    CString name;
    name.Format("pellidor-%u", unsigned(::getuid()));
    return name;
}

BOOL CSingleInstance::Claim(LPCTSTR file)
{
    const QString path = SocketPath();
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(kConnectTimeoutMs)) {
        QByteArray message = QByteArray::fromStdString(CString(file ? file : "").ToUtf8());
        message.append('\n');
        socket.write(message);
        socket.waitForBytesWritten(kConnectTimeoutMs);
        socket.disconnectFromServer();
        return FALSE;
    }
    // Nobody answers: a socket file left by a copy that ended without closing it is taken over.
    QLocalServer::removeServer(path);
    m_pServer = std::make_unique<QLocalServer>();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(path)) {
        m_pServer.reset();
        return TRUE;
    }
    QObject::connect(m_pServer.get(), &QLocalServer::newConnection, [this] { AcceptConnections(); });
    return TRUE;
}

void CSingleInstance::AcceptConnections()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        // The message is all the later copy writes before it goes: the name may hold a line feed of its
        // own, so the line end that closes the message is its last byte.
        QByteArray line = socket->readAll();
        while (socket->waitForReadyRead(kReadTimeoutMs))
            line += socket->readAll();
        line += socket->readAll();
        socket->deleteLater();
        // The name comes whole and as it was given: its own spaces are part of it (" herd.vdb" is another
        // file). A message cut short would name another file.
        if (!line.endsWith('\n')) continue;
        line.chop(1);
        // A copy refuses a name it cannot spell before handing it on; one that comes all the same is
        // refused here rather than opened as the file of its '?' name.
        CString file;
        if (!PathFromUtf8OrWarn(line.toStdString(), &file)) continue;
        // A copy hands on full paths only: a relative name would name a file of this copy's folder.
        if (!file.IsEmpty() && file[0] != '/') file.Empty();
        if (m_receiver) m_receiver(file);
    }
}
