#pragma once

#include "storage/IQItemLists.h"
#include "storage/IQPhotoFacts.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

class IQEncryptedFile;
class QThread;

// Reads the facts of the photos catalogued without them (imported by an older version, or
// recovered by the start-up check) from their vault files, in the background, until every photo
// has them.
//
// Contract:
// - Made and used on the interface thread, which alone touches the catalogue: it reads a batch
//   of photos without facts, hands it to one worker thread at the lowest priority, and stores
//   what comes back (setFilesFacts) before it reads the next batch. So at most one batch is in
//   memory and one worker runs; the interface thread spends a few milliseconds per batch.
// - The worker reads each photo with readFacts: a photo that cannot be read still gets facts
//   (read, every field empty), so it is not read again at every start.
// - factsStored tells each stored batch: fresh photo objects (match them by id) with their new
//   facts. finished tells that no photo is left, or that a store failed: that is only logged,
//   and the next start() tries again.
// - stop() (lock, quit) ends the run: the batch in flight is dropped unstored and the worker
//   ends after the photo it is at. start() goes on from what the catalogue has; the destructor
//   waits for the worker, so it never outlives what it uses.
class IQFactsFill : public QObject
{
    Q_OBJECT

public:
    static constexpr int batchSize = 200;

    explicit IQFactsFill(QObject* parent = nullptr);
    ~IQFactsFill() override;

    void start();
    void stop();
    bool isRunning() const { return running; }

    // The facts of a catalogued photo, from its vault file (any thread). Only a path that passes
    // IQEncryptedFile::isVaultFile is read, and only a file of the size the photo's fileSize
    // gives; the bytes are cut to fileSize, hashed and read as IQPhotoFacts::ofSource does. A
    // source of more than wholeReadLimit() bytes is decrypted and hashed piece by piece, its EXIF
    // and size read from the first piece, so memory stays bounded. Unreadable: read, fields
    // empty. stop, when set during the reading, ends it early with facts that are not read.
    static IQPhotoFacts readFacts(const IQEncryptedFile& photo,
                                  const std::atomic<bool>* stop = nullptr);
    // Bytes decrypted at once when a source is read piece by piece (a multiple of 16); sources
    // up to 16 pieces are read whole. Tests make it small.
    static qint64 pieceBytes;
    static qint64 wholeReadLimit() { return 16 * pieceBytes; }

signals:
    void factsStored(QList<std::shared_ptr<IQEncryptedFile>> photos);
    void finished();

private:
    void readNextBatch();
    void onBatchRead(QThread* worker, const IQEncryptedFileList& photos,
                     const std::shared_ptr<std::atomic<bool>>& cancelled);

    bool running = false;
    // The id of the last photo handed to the worker in this run.
    int lastId = 0;
    QPointer<QThread> worker;
    std::shared_ptr<std::atomic<bool>> workerStop;
};
