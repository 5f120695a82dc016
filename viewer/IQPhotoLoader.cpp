#include "viewer/IQPhotoLoader.h"

#include "storage/IQItemThread.h"

#include <QThreadPool>

IQPhotoLoader::IQPhotoLoader(QObject* parent) : QObject(parent) {}

IQPhotoLoader::~IQPhotoLoader()
{
    // The pool may outlive the viewer: a decode running for nobody ends early.
    if (running)
        runningStop->store(true);
}

void IQPhotoLoader::request(const std::shared_ptr<IQBaseImageItem>& item, const QSize& box)
{
    wanted = Job{item, box};
    prefetches.clear();
    if (const Decoded* hit = cached(wanted)) {
        waiting = false;
        // The decode running (a prefetch) is kept or stopped by the prefetch that follows.
        emit loaded(hit->image, hit->fullSize, false);
        return;
    }
    // The decode running may be this very photo (a prefetch): it is delivered when it ends.
    waiting = !runningServes(wanted);
    if (waiting)
        waitingJob = wanted;
    stopRunningUnlessWanted();
    startNext();
}

void IQPhotoLoader::requestFull()
{
    if (!wanted.item)
        return;
    const Job full{wanted.item, QSize()};
    if (runningServes(full))
        return;
    waiting = true;
    waitingJob = full;
    startNext();
}

void IQPhotoLoader::prefetch(const QList<std::shared_ptr<IQBaseImageItem>>& items, const QSize& box)
{
    prefetches.clear();
    for (const auto& item : items) {
        const Job job{item, box};
        if (item && !cached(job) && !runningServes(job))
            prefetches << job;
    }
    // A prefetch of a photo that is no neighbour any more (paging on) would only delay these.
    QList<Job> keep = prefetches;
    for (const auto& item : items)
        keep << Job{item, box};
    stopRunningUnlessWanted(keep);
    startNext();
}

void IQPhotoLoader::clear()
{
    ++generation;
    // The decode running still counts against the limit of one, but answers nothing any more.
    if (running)
        runningStop->store(true);
    runningJob = Job();
    waiting = false;
    wanted = Job();
    prefetches.clear();
    cache.clear();
}

const IQPhotoLoader::Decoded* IQPhotoLoader::cached(const Job& job)
{
    for (int i = 0; i < cache.size(); ++i) {
        if (cache.at(i).job == job) {
            cache.move(i, cache.size() - 1);
            return &cache.last();
        }
    }
    return nullptr;
}

bool IQPhotoLoader::runningServes(const Job& job) const
{
    return running && runningJob == job && !runningStop->load();
}

void IQPhotoLoader::stopRunningUnlessWanted(const QList<Job>& keep)
{
    if (!running || runningJob.item == wanted.item || keep.contains(runningJob))
        return;
    runningStop->store(true);
}

void IQPhotoLoader::startNext()
{
    if (running)
        return;
    Job job;
    if (waiting) {
        job = waitingJob;
        waiting = false;
    } else if (!prefetches.isEmpty()) {
        job = prefetches.takeFirst();
    } else {
        return;
    }
    running = true;
    runningJob = job;
    runningStop = std::make_shared<std::atomic_bool>(false);
    auto* worker = new IQItemThread(job.item, job.box, runningStop);
    const quint64 started = generation;
    const std::shared_ptr<const std::atomic_bool> stopped = runningStop;
    connect(worker, &IQItemThread::imageRead, this,
            [this, job, started, stopped](const QImage& image, const QSize& fullSize) {
                running = false;
                // A stopped decode gives a cut-short or null image: nothing to keep or show.
                if (started == generation && !stopped->load())
                    finished(job, image, fullSize);
                else
                    startNext();
            });
    QThreadPool::globalInstance()->start(worker, 0);
}

void IQPhotoLoader::finished(const Job& job, const QImage& image, const QSize& fullSize)
{
    const bool full = !job.box.isValid();
    if (!full && !image.isNull()) {
        cache << Decoded{job, image, fullSize};
        while (cache.size() > cacheSize)
            cache.removeFirst();
    }
    // A full decode serves only the photo it was asked for; a view decode serves a request for
    // the same photo and box, even one that came while the decode ran as a prefetch.
    if (job.item == wanted.item && (full || job == wanted))
        emit loaded(image, fullSize, full);
    startNext();
}
