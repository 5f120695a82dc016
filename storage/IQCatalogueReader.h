#pragma once

#include "storage/IQItemLists.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

// Reads the photo lists of the catalogue on a pool thread, through a connection of its own, so
// that a library of 100,000 photos never holds the interface while SQLite steps through its rows
// and the photo objects are made. Use it from the interface thread.
//
// start() begins a read and gives its ticket. The caller may then wait() a moment for it: a read
// that is done in time is handed over there and never signalled. Otherwise ready(ticket) comes
// once it is done and take() hands it over. Only the newest ticket counts: starting a read makes
// every earlier one stale, and a stale read is dropped unseen.
//
// A reader may be handed on with a read under way (the Photos view read while the password is
// checked, for the library made once it is accepted): pendingTicket() tells its new owner which
// read that is.
class IQCatalogueReader : public QObject
{
    Q_OBJECT

public:
    enum class View
    {
        Photos,
        Favorites,
        Album,
        Trash,
    };

    struct Result
    {
        IQEncryptedFileList files;
        bool failed = false;
        QString errorText;
    };

    explicit IQCatalogueReader(QObject* parent = nullptr);
    ~IQCatalogueReader() override;

    int start(View view, int albumId = 0);
    // True, with result filled, when the read of ticket ended within ms milliseconds.
    bool wait(int ticket, int ms, Result* result);
    // The read of ticket once ready() told it; false when it is stale or was taken already.
    bool take(int ticket, Result* result);
    // The ticket of the newest read; 0 before the first.
    int newestTicket() const { return newest; }
    // The ticket of the newest read when it is of view (and albumId) and not handed over yet;
    // otherwise 0.
    int pendingTicket(View view, int albumId = 0) const;
    // Reads of this process that went to the catalogue (tests count them).
    static int readsDone();

signals:
    void ready(int ticket);

private:
    struct Request;
    // Stops early, with an empty result, once superseded holds true.
    static Result read(const QString& cataloguePath, int busyTimeoutMs, View view, int albumId,
                       const std::atomic<bool>& superseded);

    std::shared_ptr<Request> pending;
    int newest = 0;
};
