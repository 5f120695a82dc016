#pragma once

#include "storage/IQItemLists.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>

#include <atomic>
#include <memory>

// Decodes the viewer's photos one at a time on the global thread pool, so that paging quickly
// never queues the decodes of the photos passed: at most one decode runs, and only the newest
// request waits behind it (each request replaces the one waiting). A decode running for a photo
// that is no longer wanted is stopped (a JPEG ends within a row; see readViewImage), so the
// newest request starts almost at once, and its result is not shown. Decodes for a view are
// kept in a small cache of recent photos, which also holds the neighbours prefetched after a
// photo shows, so paging to one of them shows it without decoding again. Full-size decodes (for
// zooming in) are never cached: a 24 MP photo holds about 100 MB.
class IQPhotoLoader : public QObject
{
    Q_OBJECT

public:
    // How many decodes for a view are kept: the photo shown and its two neighbours.
    static constexpr int cacheSize = 3;

    explicit IQPhotoLoader(QObject* parent = nullptr);
    ~IQPhotoLoader() override;

    // Wants item decoded for a view of box. A cached decode is delivered before this returns.
    void request(const std::shared_ptr<IQBaseImageItem>& item, const QSize& box);
    // Wants the wanted item decoded at full size (after request).
    void requestFull();
    // Decodes items for a view of box in the background, in order, while nothing is wanted.
    void prefetch(const QList<std::shared_ptr<IQBaseImageItem>>& items, const QSize& box);
    // Wants nothing any more: the waiting request, the prefetches and the cache are dropped, and
    // the decode running is stopped.
    void clear();

signals:
    // A decode of the wanted item: reduced for the view unless full, with the whole photo's size.
    void loaded(QImage image, QSize fullSize, bool full);

private:
    struct Job
    {
        std::shared_ptr<IQBaseImageItem> item;
        QSize box; // invalid: full size
        bool operator==(const Job& other) const { return item == other.item && box == other.box; }
    };
    struct Decoded
    {
        Job job;
        QImage image;
        QSize fullSize;
    };

    const Decoded* cached(const Job& job);
    // Whether the decode running will deliver job: it is that job and was not stopped.
    bool runningServes(const Job& job) const;
    // Stops the decode running unless it serves the wanted photo or one of keep.
    void stopRunningUnlessWanted(const QList<Job>& keep = {});
    void startNext();
    void finished(const Job& job, const QImage& image, const QSize& fullSize);

    Job wanted;
    bool running = false;
    Job runningJob;
    // Set to stop the decode running; it still counts as running until it has wound down.
    std::shared_ptr<std::atomic_bool> runningStop;
    bool waiting = false;
    Job waitingJob;
    QList<Job> prefetches;
    // Most recently used last.
    QList<Decoded> cache;
    // Tells results of decodes started before the last clear() apart.
    quint64 generation = 0;
};
