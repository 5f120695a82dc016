#include "storage/IQCatalogueReader.h"

#include "storage/IQCatalogueConnection.h"
#include "storage/IQDatabaseMgr.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>

#include <atomic>

namespace {

// One read at a time: views switched quickly queue their reads here, and each one superseded
// before its turn is skipped instead of reading 100,000 rows for nothing.
QThreadPool* readerPool()
{
    // Owned by the application, whose end waits for a read still running.
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool(QCoreApplication::instance());
        threads->setMaxThreadCount(1);
        return threads;
    }();
    return pool;
}

std::atomic<int> readCount{0};

} // namespace

struct IQCatalogueReader::Request
{
    int ticket = 0;
    View view = View::Photos;
    int albumId = 0;
    std::atomic<bool> superseded{false};
    QSemaphore done;
    Result result;
};

IQCatalogueReader::IQCatalogueReader(QObject* parent) : QObject(parent) {}

IQCatalogueReader::~IQCatalogueReader()
{
    // Nobody is left to take a read that has not begun yet.
    if (pending)
        pending->superseded = true;
}

IQCatalogueReader::Result IQCatalogueReader::read(const QString& cataloguePath, int busyTimeoutMs,
                                                  View view, int albumId,
                                                  const std::atomic<bool>& superseded)
{
    Result result;
    ++readCount;
    // It waits for a busy catalogue as long as the manager would.
    IQCatalogueConnection connection(cataloguePath,
                                     IQCatalogueConnection::readOnlyOptions(busyTimeoutMs));
    if (!connection.open()) {
        result.failed = true;
        result.errorText = IQDatabaseMgr::errorText(connection.database().lastError());
        return result;
    }
    // The manager goes before the connection it holds.
    IQDatabaseMgr reader(connection.database());
    // A stale read is dropped unseen: no need to read it to the end.
    reader.stopListsWhen(&superseded);
    switch (view) {
    case View::Photos:
        result.files = reader.allFiles();
        break;
    case View::Favorites:
        result.files = reader.favoriteFiles();
        break;
    case View::Album:
        result.files = reader.albumFiles(albumId);
        break;
    case View::Trash:
        result.files = reader.trashedFiles();
        break;
    }
    result.failed = reader.lastOperationFailed();
    result.errorText = reader.lastErrorText();
    return result;
}

int IQCatalogueReader::start(View view, int albumId)
{
    auto request = std::make_shared<Request>();
    request->ticket = ++newest;
    request->view = view;
    request->albumId = albumId;
    if (pending)
        pending->superseded = true;
    pending = request;
    IQDatabaseMgr::instance();
    const QSqlDatabase catalogue = QSqlDatabase::database();
    const QString path = catalogue.databaseName();
    int busyTimeoutMs = 5000;
    QSqlQuery pragma(catalogue);
    if (pragma.exec(QStringLiteral("PRAGMA busy_timeout")) && pragma.next())
        busyTimeoutMs = qMax(0, pragma.value(0).toInt());
    const QPointer<IQCatalogueReader> self(this);
    readerPool()->start([self, request, path, busyTimeoutMs, view, albumId] {
        if (!request->superseded)
            request->result = read(path, busyTimeoutMs, view, albumId, request->superseded);
        request->done.release();
        // Told on the application's thread, where the guard is looked at: a reader gone or
        // onto a newer read by then hears nothing.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [self, request] {
                    if (self && self->pending == request)
                        emit self->ready(request->ticket);
                },
                Qt::QueuedConnection);
    });
    return request->ticket;
}

int IQCatalogueReader::pendingTicket(View view, int albumId) const
{
    return pending && pending->view == view && pending->albumId == albumId ? pending->ticket : 0;
}

int IQCatalogueReader::readsDone()
{
    return readCount;
}

bool IQCatalogueReader::wait(int ticket, int ms, Result* result)
{
    if (!pending || pending->ticket != ticket || !pending->done.tryAcquire(1, ms))
        return false;
    // Taken here, so the queued ready() finds nothing pending and stays silent.
    *result = std::move(pending->result);
    pending.reset();
    return true;
}

bool IQCatalogueReader::take(int ticket, Result* result)
{
    if (!pending || pending->ticket != ticket || !pending->done.tryAcquire(1, 0))
        return false;
    *result = std::move(pending->result);
    pending.reset();
    return true;
}
