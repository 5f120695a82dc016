/*
 * Carries one request over a local socket whose name comes from the user's name and the data
 * directory: the running copy calls listen() and answers a "show" line with "shown" after emitting
 * showRequested(), while a later start calls askToShow() and waits for that answer. Each
 * connection is closed after its first line.
 */
#include "app/IQInstanceChannel.h"

#include "platform/Platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray shownAnswer = QByteArrayLiteral("shown\n");
// Longer than any request: whatever sends more is not a copy of this program.
constexpr qint64 longestRequest = 64;
} // namespace

IQInstanceChannel::IQInstanceChannel(const QString& dataDirectory, QObject* parent)
    : QObject(parent)
{
    // The runtime folder is the user's own (0700); the user's name is in the hash as well, for
    // systems where that folder falls back to a shared one.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray key =
        (currentUserName() + QLatin1Char('\n') + QDir(dataDirectory).absolutePath()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    // Only the first 16 of the hash's 64 hex digits end the name.
    name = folder + QStringLiteral("/lumencache-") + QString::fromLatin1(hash.left(16));
}

IQInstanceChannel::~IQInstanceChannel() = default;

bool IQInstanceChannel::listen()
{
    if (server)
        return server->isListening();
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &IQInstanceChannel::acceptConnections);
    // Removes a leftover socket file first, since listening on a name already in use fails.
    QLocalServer::removeServer(name);
    return server->listen(name);
}

bool IQInstanceChannel::askToShow(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // Each wait below gets timeoutMs of its own, so the whole exchange can take several times
    // that.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(showRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == shownAnswer;
}

void IQInstanceChannel::acceptConnections()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // Read at once in case the request arrived before readyRead was connected.
        readRequest(socket);
    }
}

void IQInstanceChannel::readRequest(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        // Without a full line the request waits for more bytes, unless over 64 have already come.
        if (socket->bytesAvailable() > longestRequest)
            socket->abort();
        return;
    }
    if (socket->readLine(longestRequest) == showRequest) {
        emit showRequested();
        socket->write(shownAnswer);
        socket->flush();
    }
    // Any line, matching or not, ends the connection; the answer is flushed first.
    socket->disconnectFromServer();
}
