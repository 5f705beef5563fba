#pragma once
// One running copy of the program per user. The first copy listens on a local socket of the user's
// own; a later copy hands it the full path of the database file it was started with (or nothing) and
// ends, and the first copy opens that file and comes to the front.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

class CSingleInstance
{
public:
    // What the first copy does with a later copy's file: an empty text asks only to come to the front.
    using Receiver = std::function<void(const CString& file)>;

    explicit CSingleInstance(LPCTSTR serverName);
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // TRUE when no other copy runs: this one now listens. FALSE when another copy took the file; it
    // is sent before the answer.
    BOOL Claim(LPCTSTR file);
    void SetReceiver(Receiver receiver) { m_receiver = std::move(receiver); }

    // The socket name of the user running the program.
    static CString UserServerName();
    // Where the socket of the name lies.
    QString SocketPath() const;

private:
    void AcceptConnections();

    CString m_strName;
    std::unique_ptr<QLocalServer> m_pServer;
    Receiver m_receiver;
};
