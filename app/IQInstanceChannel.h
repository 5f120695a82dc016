#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Lets a later start hand over to the copy already running on the same data: that copy listens
// on a local socket in the user's runtime folder, named after the user and the data directory,
// and the later start asks it to bring its window to the front instead of telling the user
// itself. The instance lock still decides which copy runs; this only carries the request.
class IQInstanceChannel : public QObject
{
    Q_OBJECT

public:
    explicit IQInstanceChannel(const QString& dataDirectory, QObject* parent = nullptr);
    ~IQInstanceChannel() override;

    // In the copy that holds the instance lock: listens, owner-only. A socket that a crashed copy
    // left behind is replaced (holding the lock, nobody else can be listening on it).
    bool listen();
    // In a later start: asks the running copy to show its window and waits for its answer for up
    // to timeoutMs. False when nobody answered.
    bool askToShow(int timeoutMs = 5000) const;

    // The socket's full path.
    QString serverName() const { return name; }

signals:
    // A later start asked for the window.
    void showRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket* socket);

    QString name;
    QLocalServer* server = nullptr;
};
