#include "storage/IQFactsFill.h"

#include "platform/Platform.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImageDecoding.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultSession.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

qint64 IQFactsFill::pieceBytes = 16 * 1024 * 1024;

namespace {

QSize uprightSizeOf(QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return uprightPictureSize(&buffer);
}

// Hashes the content written to it and keeps its head: a protected file streamed through it is
// hashed in flat memory, as the unprotected format is read piece by piece.
class HashingSink : public QIODevice
{
public:
    HashingSink(EVP_MD_CTX* hash, qint64 headBytes) : hash(hash), headBytes(headBytes) {}

    QByteArray head;
    qint64 total = 0;
    bool failed = false;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (head.size() < headBytes)
            head.append(data, int(std::min<qint64>(length, headBytes - head.size())));
        if (!EVP_DigestUpdate(hash, data, size_t(length)))
            failed = true;
        total += length;
        return length;
    }

private:
    EVP_MD_CTX* hash;
    qint64 headBytes;
};

} // namespace

IQFactsFill::IQFactsFill(QObject* parent) : QObject(parent) {}

IQFactsFill::~IQFactsFill()
{
    stop();
    if (worker) {
        worker->wait();
        delete worker;
    }
}

void IQFactsFill::start()
{
    if (running)
        return;
    running = true;
    lastId = 0;
    // A worker stopped a moment ago is still winding down; its end reads the next batch.
    if (!worker)
        readNextBatch();
}

void IQFactsFill::stop()
{
    running = false;
    if (workerStop)
        workerStop->store(true);
}

void IQFactsFill::readNextBatch()
{
    if (!running || worker)
        return;
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    const IQEncryptedFileList photos = catalogue->filesWithoutFacts(batchSize, lastId);
    if (catalogue->lastOperationFailed() || photos.isEmpty()) {
        if (catalogue->lastOperationFailed())
            qDebug() << "facts: cannot read the photos without facts:"
                     << catalogue->lastErrorText();
        running = false;
        emit finished();
        return;
    }
    lastId = photos.last()->id;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    workerStop = cancelled;
    // The photos are this batch's own objects: only the worker writes them until it ends.
    QThread* thread = QThread::create([photos, cancelled] {
        makeCurrentThreadIdle();
        for (const auto& photo : photos) {
            if (cancelled->load())
                return;
            photo->facts = readFacts(*photo, cancelled.get());
        }
    });
    worker = thread;
    connect(thread, &QThread::finished, this,
            [this, thread, photos, cancelled] { onBatchRead(thread, photos, cancelled); });
    thread->start();
}

void IQFactsFill::onBatchRead(QThread* thread, const IQEncryptedFileList& photos,
                              const std::shared_ptr<std::atomic<bool>>& cancelled)
{
    if (worker == thread)
        worker = nullptr;
    thread->deleteLater();
    if (workerStop == cancelled)
        workerStop.reset();
    if (!running)
        return;
    // Stopped and started again while it ran: its photos are read again from the start.
    if (!cancelled->load()) {
        IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
        if (!catalogue->setFilesFacts(photos)) {
            // Not worth a box: the photos only lack their facts a while longer.
            qDebug() << "facts: cannot store a batch; the next start tries again:"
                     << catalogue->lastErrorText();
            running = false;
            emit finished();
            return;
        }
        emit factsStored(photos);
    }
    // The next batch after the events that waited meanwhile.
    QTimer::singleShot(0, this, &IQFactsFill::readNextBatch);
}

IQPhotoFacts IQFactsFill::readFacts(const IQEncryptedFile& photo, const std::atomic<bool>* stop)
{
    IQPhotoFacts unreadable;
    unreadable.read = true;
    // The row is untrusted: its path must be a vault file, and the file as long as the size the
    // row gives, before anything is allocated for it.
    if (!IQEncryptedFile::isVaultFile(photo.filePath, QStringLiteral("TFO")))
        return unreadable;
    const qint64 stored = QFileInfo(photo.filePath).size();
    if (!IQEncryptedFile::storedSizeFits(photo.filePath, stored, photo.fileSize))
        return unreadable;
    const bool protectedFile = IQEncryptedFile::isProtectedFile(photo.filePath);

    if (photo.fileSize <= wholeReadLimit()) {
        bool ok = false;
        QByteArray bytes = IQEncryptedFile::decryptFile(photo.filePath, &ok, photo.fileSize + 16);
        if (!ok || !IQEncryptedFile::matchesSourceSize(bytes.size(), photo.fileSize))
            return unreadable;
        bytes.truncate(int(photo.fileSize));
        return IQPhotoFacts::ofSource(bytes, uprightSizeOf(bytes));
    }

    // Too large to hold whole in the background: hashed piece by piece; a picture's EXIF and
    // header lie at its start.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!hash || !EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr))
        return unreadable;
    QByteArray head;
    if (protectedFile) {
        const std::shared_ptr<IQVaultKey> key = IQVaultSession::key();
        QFile file(photo.filePath);
        if (!key || !file.open(QIODevice::ReadOnly))
            return unreadable;
        HashingSink sink(hash.get(), pieceBytes);
        sink.open(QIODevice::WriteOnly);
        if (IQProtectedFile::decrypt(file, sink,
                                     IQProtectedFile::Identity::ofVaultPath(photo.filePath), *key,
                                     photo.fileSize) != IQProtectedFile::Result::Ok ||
            sink.failed || sink.total != photo.fileSize)
            return unreadable;
        head = sink.head;
    }
    for (qint64 offset = 0; !protectedFile && offset < photo.fileSize; offset += pieceBytes) {
        if (stop && stop->load())
            return IQPhotoFacts();
        bool ok = false;
        QByteArray piece = IQEncryptedFile::decryptRange(photo.filePath, offset, pieceBytes, &ok);
        const qint64 wanted = std::min(pieceBytes, photo.fileSize - offset);
        if (!ok || piece.size() < wanted)
            return unreadable;
        piece.truncate(int(wanted));
        if (!EVP_DigestUpdate(hash.get(), piece.constData(), size_t(piece.size())))
            return unreadable;
        if (offset == 0)
            head = piece;
    }
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (!EVP_DigestFinal_ex(hash.get(), reinterpret_cast<unsigned char*>(digest.data()), &length))
        return unreadable;
    digest.resize(int(length));
    IQPhotoFacts facts = IQPhotoFacts::ofPicture(head, uprightSizeOf(head));
    facts.sha256 = digest;
    return facts;
}
