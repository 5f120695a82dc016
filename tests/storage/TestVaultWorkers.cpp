/*
 * Exercises the vault's background workers (import, export, single-photo decode and thumbnail
 * decode) and the export naming helpers safeFileName and uniqueFilePath. Each test writes source
 * files into a temporary folder that the test object keeps, runs a worker either as a QThread with
 * start and wait or through a QThreadPool, and then checks what its QSignalSpy objects recorded
 * and what landed on disk. init wipes the application data folder before every test, so vault file
 * counts start from zero. Most export and decode tests first call import to obtain stored photos,
 * then hand those to the next worker. GatedItem lets the thumbnail tests hold a worker at a known
 * point inside decoding.
 */
#include "support/TestMain.h"

#include "VaultFixtures.h"
#include "storage/FileNames.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQExportThread.h"
#include "storage/IQImportThread.h"
#include "storage/IQItemThread.h"
#include "storage/IQItemThumbnailThread.h"

#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace fixtures;

namespace {

// Upper bound for every worker wait. It is passed as-is to QThread::wait and cast to int for
// thread pool and process waits, so a hung worker fails the test instead of blocking the run.
constexpr unsigned long workerTimeout = 60000;

// An item whose thumbnail waits until the test lets it finish.
class GatedItem : public IQBaseImageItem
{
public:
    // Releases entered first, so the test can tell that the worker is now inside decoding, then
    // blocks on gate. Each call consumes one gate permit, so the test must release one permit for
    // every call it expects to return; only after that does it return a blank image of the
    // requested size.
    QImage thumbnail(int width, int height) override
    {
        entered.release();
        gate.acquire();
        return QImage(width, height, QImage::Format_RGB32);
    }
    QString displayName() override { return QStringLiteral("gated"); }

    // entered counts calls that have begun. gate starts with no permits, so every call waits until
    // the test releases one.
    QSemaphore entered;
    QSemaphore gate;
};

// Display names in list order, so a whole result can be compared against an expected list of file
// names in one step.
QStringList names(const IQEncryptedFileList& photos)
{
    QStringList result;
    for (const auto& photo : photos)
        result << photo->fileDisplayName;
    return result;
}

// Takes the list argument of the first emission. A spy that saw nothing, for example after a
// timed-out wait, yields an empty list instead of touching an empty spy, and the callers' size
// checks then fail.
IQEncryptedFileList finishedList(const QSignalSpy& spy)
{
    return spy.isEmpty() ? IQEncryptedFileList() : spy.first().first().value<IQEncryptedFileList>();
}

} // namespace

class TestVaultWorkers : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void workersAreThreadsAndRunnables();
    void importReportsInSourceOrder();
    void importOfNothing();
    void importStoresTwinsOnce_data();
    void importStoresTwinsOnce();
    void exportIsByteIdentical_data();
    void exportIsByteIdentical();
    void exportNeverOverwrites();
    void exportReportsFailures();
    void exportChecksTheStoredHash_data();
    void exportChecksTheStoredHash();
    void exportCutShortLeavesNoPartialPhoto_data();
    void exportCutShortLeavesNoPartialPhoto();
    void exportNamesStayInsideTheFolder_data();
    void exportNamesStayInsideTheFolder();
    void safeFileNames_data();
    void safeFileNames();
    void uniqueFilePath_data();
    void uniqueFilePath();
    void itemThreadEmitsOnceAndIsDeleted();
    void thumbnailWorkerEmitsUuidAndImage();
    void stoppedThumbnailWorkerNeverEmits();
    void stopWhileWaitingForTheEmitLock();

private:
    // Imports files and returns the photos that importFinished delivered.
    IQEncryptedFileList import(const QStringList& files);
    // Exports photos to directory; spies receive the signals.
    void exportTo(const IQEncryptedFileList& photos, const QString& directory,
                  QSignalSpy** failed = nullptr, IQEncryptedFileList* exported = nullptr);
    // Writes bytes under name in the shared sources folder and returns the full path, or an empty
    // string if the write failed. A name reused by a later test simply overwrites the earlier
    // file.
    QString source(const QString& name, const QByteArray& bytes);

    // Lives as long as the test object, not one test, so every test that writes a given name
    // replaces the previous content.
    QTemporaryDir sources;
};

void TestVaultWorkers::init()
{
    // Clearing the data folder makes vaultFiles() count only what the current test stored;
    // importReportsInSourceOrder relies on this when it expects exactly 6 files.
    QDir(dataDirectory()).removeRecursively();
}

QString TestVaultWorkers::source(const QString& name, const QByteArray& bytes)
{
    const QString path = sources.filePath(name);
    return writeFile(path, bytes) ? path : QString();
}

IQEncryptedFileList TestVaultWorkers::import(const QStringList& files)
{
    // The spy is attached before start so no emission can be missed. QSignalSpy records through a
    // direct connection in the emitting thread, so after wait returns the results can be read
    // without an event loop.
    IQImportThread worker(files);
    QSignalSpy finished(&worker, &IQImportThread::importFinished);
    worker.start(QThread::InheritPriority);
    // On timeout an empty list is returned, which the callers' size comparisons then reject.
    if (!worker.wait(workerTimeout))
        return IQEncryptedFileList();
    return finishedList(finished);
}

void TestVaultWorkers::exportTo(const IQEncryptedFileList& photos, const QString& directory,
                                QSignalSpy** failed, IQEncryptedFileList* exported)
{
    // The failures spy is heap-allocated so it can outlive this helper. When failed is given,
    // ownership passes to the caller, who must delete it after checking; otherwise it is deleted
    // here. The worker itself is always deleted once it has finished.
    auto* worker = new IQExportThread(photos, directory);
    auto* failures = new QSignalSpy(worker, &IQExportThread::exportFailed);
    QSignalSpy finished(worker, &IQExportThread::exportFinished);
    worker->start(QThread::InheritPriority);
    QVERIFY(worker->wait(workerTimeout));
    if (exported)
        *exported = finishedList(finished);
    if (failed)
        *failed = failures;
    else
        delete failures;
    delete worker;
}

// qt_metacast("QRunnable") returning the address of the QRunnable base shows that each worker
// class is known to its meta-object as a QRunnable as well as a thread, so the same worker can run
// on its own thread or in a pool.
void TestVaultWorkers::workersAreThreadsAndRunnables()
{
    IQImportThread import{QStringList()};
    IQExportThread exporter{IQEncryptedFileList(), QString()};
    IQItemThread item{nullptr};
    IQItemThumbnailThread thumbnail{nullptr};
    QCOMPARE(import.qt_metacast("QRunnable"), static_cast<void*>(static_cast<QRunnable*>(&import)));
    QCOMPARE(exporter.qt_metacast("QRunnable"),
             static_cast<void*>(static_cast<QRunnable*>(&exporter)));
    QCOMPARE(item.qt_metacast("QRunnable"), static_cast<void*>(static_cast<QRunnable*>(&item)));
    QCOMPARE(thumbnail.qt_metacast("QRunnable"),
             static_cast<void*>(static_cast<QRunnable*>(&thumbnail)));
    // The item worker is deleted by the pool after running; the thumbnail worker is not, which
    // lets the tests keep it on the stack. A new thumbnail worker is never marked stopped.
    QVERIFY(item.autoDelete());
    QVERIFY(!thumbnail.autoDelete());
    QVERIFY(!thumbnail.stopped);
}

void TestVaultWorkers::importReportsInSourceOrder()
{
    // Index 2 is never written, so that import must fail. Index 4 rewrites one.png with identical
    // bytes, so the same path appears twice in the list.
    const QStringList files = {
        source(QStringLiteral("one.png"), encode(twoToneImage(QSize(40, 30)), "png")),
        source(QStringLiteral("two.jpg"), encode(twoToneImage(QSize(300, 200)), "jpeg")),
        sources.filePath(QStringLiteral("vanished.jpg")),
        source(QStringLiteral("three.txt"), "plain words"),
        source(QStringLiteral("one.png"), encode(twoToneImage(QSize(40, 30)), "png")),
    };

    IQImportThread worker(files);
    QSignalSpy begin(&worker, &IQImportThread::importBegin);
    QSignalSpy importing(&worker, &IQImportThread::importing);
    QSignalSpy failed(&worker, &IQImportThread::importFailed);
    QSignalSpy duplicate(&worker, &IQImportThread::importDuplicate);
    QSignalSpy finished(&worker, &IQImportThread::importFinished);
    // The order of all signals together, and how many vault files existed at each step.
    QStringList events;
    // Direct connections run these lambdas in the worker thread at the moment of emission, so
    // vaultFiles() sees the disk exactly as it is at each step and events records the true
    // interleaving of all signals.
    connect(
        &worker, &IQImportThread::importing, this,
        [&events](int index, const QString&) {
            // Expected running total of vault files, two per stored photo: index 0 needs 2*1=2,
            // index 1 needs 2*2=4, index 2 (the missing file) still needs 4, index 3 needs 2*3=6,
            // and index 4 (the duplicate) stays at 6. Each "files 1" below therefore means
            // importing arrives after that source's work is done.
            events << QStringLiteral("importing %1 files %2")
                          .arg(index)
                          .arg(vaultFiles().size() >=
                               2 * std::min(index < 2 ? index + 1 : index, 3));
        },
        Qt::DirectConnection);
    connect(
        &worker, &IQImportThread::importFailed, this,
        [&events, &files](const QString& file, const QString&) {
            // The failed file occurs once in the list, so indexOf is enough to find its position.
            events << QStringLiteral("failed %1").arg(files.indexOf(file));
        },
        Qt::DirectConnection);
    connect(
        &worker, &IQImportThread::importDuplicate, this,
        [&events, &files](const QString& file, const QString&) {
            // The duplicate's path equals files[0], so indexOf would give 0; lastIndexOf gives 4,
            // the second occurrence that is reported.
            events << QStringLiteral("duplicate %1").arg(files.lastIndexOf(file));
        },
        Qt::DirectConnection);
    connect(
        &worker, &IQImportThread::importFinished, this,
        [&events](const IQEncryptedFileList&) { events << QStringLiteral("finished"); },
        Qt::DirectConnection);
    worker.start(QThread::InheritPriority);
    QVERIFY(worker.wait(workerTimeout));

    QCOMPARE(begin.size(), 1);
    // importBegin carries the number of sources, 5, which includes the missing file and the
    // duplicate.
    QCOMPARE(begin.first().first().toInt(), 5);
    QCOMPARE(importing.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(importing.at(i).at(0).toInt(), i);
        QCOMPARE(importing.at(i).at(1).toString(), files.at(i));
    }
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toString(), files.at(2));
    // The second argument is a reason text, which must not be empty.
    QVERIFY(!failed.first().at(1).toString().isEmpty());
    // Failed and duplicate reports come before the importing signal of the same index, and
    // finished comes last.
    QCOMPARE(
        events,
        QStringList({QStringLiteral("importing 0 files 1"), QStringLiteral("importing 1 files 1"),
                     QStringLiteral("failed 2"), QStringLiteral("importing 2 files 1"),
                     QStringLiteral("importing 3 files 1"), QStringLiteral("duplicate 4"),
                     QStringLiteral("importing 4 files 1"), QStringLiteral("finished")}));

    const IQEncryptedFileList photos = finishedList(finished);
    // Only the three photos that were actually stored are delivered, in source order.
    QCOMPARE(names(photos), QStringList({QStringLiteral("one.png"), QStringLiteral("two.jpg"),
                                         QStringLiteral("three.txt")}));
    for (const auto& photo : photos) {
        // Every delivered photo carries id 0, and both its stored file and its thumbnail exist on
        // disk.
        QCOMPARE(photo->id, 0);
        QVERIFY(QFileInfo::exists(photo->filePath) && QFileInfo::exists(photo->fileThumbnail));
    }
    // The same source twice is stored once.
    QCOMPARE(duplicate.size(), 1);
    // Three stored photos with two files each give 6.
    QCOMPARE(vaultFiles().size(), 6);
}

void TestVaultWorkers::importStoresTwinsOnce_data()
{
    // Sources as name=content; content "a" stands for the same bytes wherever it appears.
    QTest::addColumn<QStringList>("entries");
    // Index of the source whose store is delayed, or -1 for none.
    QTest::addColumn<int>("heldIndex");
    // Display names expected in importFinished, in order.
    QTest::addColumn<QStringList>("stored");
    // Names expected in importDuplicate, in emission order.
    QTest::addColumn<QStringList>("duplicates");
    QTest::newRow("two names") << QStringList{"x.jpg=a", "y.jpg=a"} << -1 << QStringList{"x.jpg"}
                               << QStringList{"y.jpg"};
    // The first source reads last, yet it is the one stored.
    QTest::newRow("first read last") << QStringList{"x.jpg=a", "y.jpg=a", "z.jpg=b"} << 0
                                     << QStringList{"x.jpg", "z.jpg"} << QStringList{"y.jpg"};
    QStringList many;
    QStringList twins;
    for (int i = 0; i < 12; ++i) {
        // Contents follow i % 3, giving 0,1,2,0,1,2 and so on: p00, p01 and p02 are the first of
        // each content, and p03 to p11 are all twins. Holding index 1 delays p01, yet p04, p07 and
        // p10 must still be reported as its duplicates.
        many << QStringLiteral("p%1.bin=%2").arg(i, 2, 10, QLatin1Char('0')).arg(i % 3);
        if (i >= 3)
            twins << QStringLiteral("p%1.bin").arg(i, 2, 10, QLatin1Char('0'));
    }
    QTest::newRow("twelve of three")
        << many << 1 << QStringList{"p00.bin", "p01.bin", "p02.bin"} << twins;
    QTest::newRow("none alike") << QStringList{"x.jpg=a", "y.jpg=b"} << -1
                                << QStringList{"x.jpg", "y.jpg"} << QStringList();
}

void TestVaultWorkers::importStoresTwinsOnce()
{
    QFETCH(QStringList, entries);
    QFETCH(int, heldIndex);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, duplicates);
    QStringList files;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // Every source shares the same 5000-byte prefix and differs only in the suffix after '=',
        // so twins are identical and non-twins differ only at their end.
        files << source(parts.at(0), patternBytes(5000) + parts.at(1).toUtf8());
    }
    // Holds one source back a moment, so that its twins reach their decision first.
    IQImportThread::beforeStore = [heldIndex](IQImportThread*, int index) {
        if (index == heldIndex)
            QThread::msleep(150);
    };
    IQImportThread worker(files);
    // A catalogue that cannot be read is told once; the sources are still compared.
    worker.checkAgainst(sources.filePath(QStringLiteral("no such folder/catalogue")), 0);
    QSignalSpy checkFailed(&worker, &IQImportThread::duplicateCheckFailed);
    QSignalSpy duplicate(&worker, &IQImportThread::importDuplicate);
    QSignalSpy failed(&worker, &IQImportThread::importFailed);
    QSignalSpy finished(&worker, &IQImportThread::importFinished);
    worker.start(QThread::InheritPriority);
    const bool ended = worker.wait(workerTimeout);
    IQImportThread::beforeStore = nullptr;
    QVERIFY(ended);

    QCOMPARE(checkFailed.size(), 1);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(names(finishedList(finished)), stored);
    QStringList reported;
    for (const auto& signal : duplicate) {
        reported << QFileInfo(signal.at(0).toString()).fileName();
        // Each duplicate within the batch carries the translated in-import duplicate text as its
        // reason.
        QCOMPARE(signal.at(1).toString(), IQImportThread::tr("IDS_IMPORT_DUPLICATE_IN_IMPORT"));
    }
    QCOMPARE(reported, duplicates);
    // Nothing of a twin reached the vault, not even for a moment's file.
    QCOMPARE(vaultFiles().size(), 2 * stored.size());
}

// An empty source list still produces importBegin(0) and a single importFinished carrying an empty
// list, with no importing signal in between.
void TestVaultWorkers::importOfNothing()
{
    IQImportThread worker{QStringList()};
    QSignalSpy begin(&worker, &IQImportThread::importBegin);
    QSignalSpy importing(&worker, &IQImportThread::importing);
    QSignalSpy finished(&worker, &IQImportThread::importFinished);
    worker.start(QThread::InheritPriority);
    QVERIFY(worker.wait(workerTimeout));
    QCOMPARE(begin.size(), 1);
    QCOMPARE(begin.first().first().toInt(), 0);
    QCOMPARE(importing.size(), 0);
    QCOMPARE(finished.size(), 1);
    QVERIFY(finishedList(finished).isEmpty());
}

void TestVaultWorkers::exportIsByteIdentical_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Sizes on both sides of 16 bytes, including empty, to check that export restores the exact
    // length whatever the stored size.
    for (int size : {0, 1, 15, 16, 17, 1000})
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(size))) << patternBytes(size);
    // Trailing zero bytes must come back unchanged rather than being dropped.
    QTest::newRow("ends in zero bytes") << (patternBytes(21) + QByteArray(7, '\0'));
    QTest::newRow("jpeg") << encode(twoToneImage(QSize(90, 70)), "jpeg");
}

void TestVaultWorkers::exportIsByteIdentical()
{
    QFETCH(QByteArray, bytes);
    const IQEncryptedFileList photos = import({source(QStringLiteral("photo.jpg"), bytes)});
    QCOMPARE(photos.size(), 1);
    QTemporaryDir target;
    QSignalSpy* failed = nullptr;
    IQEncryptedFileList exported;
    exportTo(photos, target.path(), &failed, &exported);
    QCOMPARE(failed->size(), 0);
    delete failed;
    QCOMPARE(exported.size(), 1);
    // Comparing hex strings makes a failure print readable byte differences.
    QCOMPARE(readFile(target.filePath(QStringLiteral("photo.jpg"))).toHex(), bytes.toHex());
}

void TestVaultWorkers::exportNeverOverwrites()
{
    const QByteArray bytes = encode(twoToneImage(QSize(50, 50)), "png");
    const IQEncryptedFileList photos = import({source(QStringLiteral("photo.png"), bytes)});
    QCOMPARE(photos.size(), 1);
    QTemporaryDir outside;
    QTemporaryDir target;
    const QString victim = outside.filePath(QStringLiteral("victim"));
    QVERIFY(writeFile(victim, "keep me"));
    // photo.png is taken by an ordinary file that must keep its contents.
    QVERIFY(writeFile(target.filePath(QStringLiteral("photo.png")), "existing"));
    // photo_1.png leads to a file outside, photo_2.png to one that does not exist yet.
    QVERIFY(QFile::link(victim, target.filePath(QStringLiteral("photo_1.png"))));
    const QString dangling = outside.filePath(QStringLiteral("planted"));
    QVERIFY(QFile::link(dangling, target.filePath(QStringLiteral("photo_2.png"))));

    // The same photo twice needs two free names. photo.png, photo_1.png and photo_2.png are all
    // occupied, two of them by links, so the expected results are photo_3.png and photo_4.png.
    exportTo(photos + photos, target.path());
    QCOMPARE(readFile(target.filePath(QStringLiteral("photo.png"))), QByteArray("existing"));
    QCOMPARE(readFile(victim), QByteArray("keep me"));
    // The dangling link's target must not have been created, which shows the export did not write
    // through the link.
    QVERIFY(!QFileInfo::exists(dangling));
    QCOMPARE(readFile(target.filePath(QStringLiteral("photo_3.png"))), bytes);
    QCOMPARE(readFile(target.filePath(QStringLiteral("photo_4.png"))), bytes);
    // Hidden ones included: no unfinished file stays behind.
    QCOMPARE(QDir(target.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
             5);
}

// Builds four stored photos, then damages the first three. Photo 0 loses its file; photo 1 is cut
// by 16 bytes; photo 2 is overwritten with photo 1's stored bytes minus 5. Only d.bin stays
// intact.
void TestVaultWorkers::exportReportsFailures()
{
    IQEncryptedFileList photos = import({source(QStringLiteral("a.bin"), patternBytes(100)),
                                         source(QStringLiteral("b.bin"), patternBytes(200)),
                                         source(QStringLiteral("c.bin"), patternBytes(300)),
                                         source(QStringLiteral("d.bin"), patternBytes(400))});
    QCOMPARE(photos.size(), 4);
    QVERIFY(QFile::remove(photos.at(0)->filePath));
    const QByteArray stored = readFile(photos.at(1)->filePath);
    QVERIFY(writeFile(photos.at(1)->filePath, stored.left(stored.size() - 16)));
    QVERIFY(writeFile(photos.at(2)->filePath, stored.left(stored.size() - 5)));

    QTemporaryDir target;
    auto* worker = new IQExportThread(photos, target.path());
    QSignalSpy begin(worker, &IQExportThread::exportBegin);
    QSignalSpy exporting(worker, &IQExportThread::exporting);
    QSignalSpy failed(worker, &IQExportThread::exportFailed);
    QSignalSpy finished(worker, &IQExportThread::exportFinished);
    worker->start(QThread::InheritPriority);
    QVERIFY(worker->wait(workerTimeout));
    delete worker;

    // All four photos are announced and each is reported by exporting in order; the first three
    // then fail, each with a non-empty reason.
    QCOMPARE(begin.first().first().toInt(), 4);
    QCOMPARE(exporting.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(exporting.at(i).at(0).toInt(), i);
        QCOMPARE(exporting.at(i).at(1).toString(), photos.at(i)->fileDisplayName);
    }
    QCOMPARE(failed.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(failed.at(i).at(0).toString(), photos.at(i)->fileDisplayName);
        QVERIFY(!failed.at(i).at(1).toString().isEmpty());
    }
    QCOMPARE(names(finishedList(finished)), QStringList(QStringLiteral("d.bin")));
    QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList(QStringLiteral("d.bin")));

    // A folder that cannot hold files: reported, nothing written.
    const QString notAFolder = target.filePath(QStringLiteral("d.bin"));
    QSignalSpy* unwritable = nullptr;
    IQEncryptedFileList exported;
    exportTo(IQEncryptedFileList{photos.at(3)}, notAFolder, &unwritable, &exported);
    QCOMPARE(unwritable->size(), 1);
    delete unwritable;
    QVERIFY(exported.isEmpty());
}

void TestVaultWorkers::exportChecksTheStoredHash_data()
{
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<bool>("hashKnown");
    QTest::addColumn<bool>("exported");
    QTest::newRow("intact") << false << true << true;
    QTest::newRow("byte flipped") << true << true << false;
    // Photos from before the hash was kept export as they always did.
    QTest::newRow("byte flipped, no hash") << true << false << true;
}

void TestVaultWorkers::exportChecksTheStoredHash()
{
    QFETCH(bool, flipped);
    QFETCH(bool, hashKnown);
    QFETCH(bool, exported);
    const QByteArray bytes = patternBytes(1000);
    IQEncryptedFileList photos = import({source(QStringLiteral("photo.bin"), bytes),
                                         source(QStringLiteral("other.bin"), patternBytes(900))});
    QCOMPARE(photos.size(), 2);
    // Import records the SHA-256 of the original source bytes, which is what export later checks
    // against.
    QCOMPARE(photos.at(0)->facts.sha256, IQPhotoFacts::sha256Of(bytes));
    if (!hashKnown)
        photos.at(0)->facts.sha256.clear();
    if (flipped) {
        QByteArray stored = readFile(photos.at(0)->filePath);
        // Flips the low bit of byte 500 of the stored file.
        stored[500] = char(stored.at(500) ^ 0x01);
        QVERIFY(writeFile(photos.at(0)->filePath, stored));
    }

    QTemporaryDir target;
    QSignalSpy* failed = nullptr;
    IQEncryptedFileList written;
    exportTo(photos, target.path(), &failed, &written);
    const QStringList present =
        QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    if (exported) {
        QCOMPARE(failed->size(), 0);
        QCOMPARE(names(written), (QStringList{"photo.bin", "other.bin"}));
        // Listed sorted by name, so other.bin comes first here, while written keeps the export
        // order.
        QCOMPARE(present, (QStringList{"other.bin", "photo.bin"}));
        // Without a stored hash, a flipped photo is exported but its bytes differ from the source.
        QCOMPARE(readFile(target.filePath(QStringLiteral("photo.bin"))) == bytes, !flipped);
    } else {
        QCOMPARE(failed->size(), 1);
        // The failure names the photo by its display name, with the translated hash mismatch text
        // as its reason.
        QCOMPARE(failed->first().at(0).toString(), QStringLiteral("photo.bin"));
        QCOMPARE(failed->first().at(1).toString(), IQExportThread::tr("IDS_EXPORT_HASH_MISMATCH"));
        QCOMPARE(names(written), QStringList{"other.bin"});
        // No file of the damaged photo, not even a hidden part.
        QCOMPARE(present, QStringList{"other.bin"});
    }
    delete failed;
}

void TestVaultWorkers::exportCutShortLeavesNoPartialPhoto_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("disk full") << false;
    QTest::newRow("killed while writing") << true;
}

void TestVaultWorkers::exportCutShortLeavesNoPartialPhoto()
{
    QFETCH(bool, killed);
    // Files may grow to a quarter of the photo: its write stops in the middle.
    constexpr qint64 limit = 64 * 1024;
    const QByteArray bytes = patternBytes(int(4 * limit));
    const IQEncryptedFileList photos = import({source(QStringLiteral("photo.jpg"), bytes)});
    QCOMPARE(photos.size(), 1);
    const IQEncryptedFile& photo = *photos.first();
    QTemporaryDir target;

    if (killed) {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedChannels);
        // The helper program receives the application name, stored file path, stored size, display
        // name, target folder and limit, and is expected to end by crashing.
        helper.start(QStringLiteral(LUMENCACHE_EXPORT_KILL_HELPER),
                     {QCoreApplication::applicationName(), photo.filePath,
                      QString::number(photo.fileSize), photo.fileDisplayName, target.path(),
                      QString::number(limit)});
        QVERIFY(helper.waitForFinished(int(workerTimeout)));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    } else {
        // Lowers the process-wide file size limit to 64 KiB. With SIGXFSZ ignored, a write past
        // the limit fails with an error instead of killing the test process.
        rlimit saved = {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = rlim_t(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QSignalSpy* failed = nullptr;
        exportTo(photos, target.path(), &failed);
        // Both the limit and the signal handler are restored before any check, so a failing
        // comparison cannot leave them in place for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(failed->size(), 1);
        delete failed;
    }

    // Nothing under a name a photo could have...
    const QDir folder(target.path());
    const QDir::Filters all = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    // No visible entry at all: nothing was left under a name a photo could have.
    QCOMPARE(folder.entryList(all), QStringList());
    const QStringList hidden = folder.entryList(all | QDir::Hidden);
    if (killed) {
        // ... and the kill really came in the middle: the unfinished file is cut at the limit.
        QCOMPARE(hidden, QStringList(QStringLiteral(".photo.jpg.lumencache-part")));
        QCOMPARE(QFileInfo(folder.filePath(hidden.first())).size(), limit);
    } else {
        // ... and a failed write takes its unfinished file away again.
        QCOMPARE(hidden, QStringList());
    }
}

void TestVaultWorkers::exportNamesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("expected");
    // Each display name with path parts must be reduced to its last component inside the chosen
    // folder; ".." and a trailing slash fall back to "photo".
    QTest::newRow("parent") << QStringLiteral("../escape.jpg") << QStringLiteral("escape.jpg");
    QTest::newRow("deep parent") << QStringLiteral("../../../../tmp/x.jpg")
                                 << QStringLiteral("x.jpg");
    QTest::newRow("absolute") << QStringLiteral("/etc/cron.d/job") << QStringLiteral("job");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\win.jpg") << QStringLiteral("win.jpg");
    QTest::newRow("dot-dot") << QStringLiteral("..") << QStringLiteral("photo");
    QTest::newRow("trailing slash") << QStringLiteral("folder/") << QStringLiteral("photo");
}

void TestVaultWorkers::exportNamesStayInsideTheFolder()
{
    QFETCH(QString, displayName);
    QFETCH(QString, expected);
    const IQEncryptedFileList photos = import({source(QStringLiteral("any"), "some bytes")});
    QCOMPARE(photos.size(), 1);
    photos.first()->fileDisplayName = displayName;

    QTemporaryDir outer;
    // Nesting two levels deep lets the test see an escape of one or two levels, which would land
    // in chosen or outer, both checked empty below.
    const QString folder = outer.filePath(QStringLiteral("chosen/inner"));
    QVERIFY(QDir().mkpath(folder));
    exportTo(photos, folder);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(expected));
    QCOMPARE(readFile(folder + QLatin1Char('/') + expected), QByteArray("some bytes"));
    QCOMPARE(QDir(outer.filePath(QStringLiteral("chosen"))).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(outer.path()).entryList(QDir::Files), QStringList());
}

void TestVaultWorkers::safeFileNames_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("IMG_0001.JPG") << QString()
                           << QStringLiteral("IMG_0001.JPG");
    // A name with nothing usable falls back to "photo" plus the given suffix, so "." with "jpeg"
    // becomes photo.jpeg.
    QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("jpeg")
                         << QStringLiteral("photo.jpeg");
    QTest::newRow("empty") << QString() << QStringLiteral("png") << QStringLiteral("photo.png");
    QTest::newRow("spaces") << QStringLiteral("  summer.png  ") << QString()
                            << QStringLiteral("summer.png");
    // Each control character becomes one underscore: tab, newline and 0x01 give a_b_c_.png.
    QTest::newRow("control characters")
        << QStringLiteral("a\tb\nc\x01.png") << QString() << QStringLiteral("a_b_c_.png");
    // The right-to-left override character U+202E is replaced by an underscore like a control
    // character.
    QTest::newRow("bidi override")
        << QString::fromUtf8("evil\u202egnp.exe") << QString() << QStringLiteral("evil_gnp.exe");
}

void TestVaultWorkers::safeFileNames()
{
    QFETCH(QString, displayName);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    QCOMPARE(IQExportThread::safeFileName(displayName, suffix), expected);
}

void TestVaultWorkers::uniqueFilePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList() << "photo.jpg"
                          << "photo.jpg";
    QTest::newRow("two taken") << QStringList{"photo.jpg", "photo_1.jpg"} << "photo.jpg"
                               << "photo_2.jpg";
    // photo.jpg and photo_2.jpg exist, so the first free candidate, photo_1.jpg, is expected.
    QTest::newRow("gap is not reused") << QStringList{"photo.jpg", "photo_2.jpg"} << "photo.jpg"
                                       << "photo_1.jpg";
    // Only the last dot splits name from extension, so the counter goes before ".gz".
    QTest::newRow("last dot splits") << QStringList{"archive.tar.gz"} << "archive.tar.gz"
                                     << "archive.tar_1.gz";
    QTest::newRow("no dot keeps no extension") << QStringList{"README", "README_1"} << "README"
                                               << "README_2";
    QTest::newRow("no dot, free") << QStringList() << "README"
                                  << "README";
    // The existing Photo.JPG does not count as a taken photo.jpg.
    QTest::newRow("case matters") << QStringList{"Photo.JPG"} << "photo.jpg"
                                  << "photo.jpg";
}

void TestVaultWorkers::uniqueFilePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString& file : existing) {
        QFile f(folder.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The class has a slot named uniqueFilePath, so the global qualifier is needed to call the
    // free function from FileNames.h.
    QCOMPARE(::uniqueFilePath(name, folder.path()), folder.path() + QLatin1Char('/') + expected);
}

// Runs an auto-deleting item worker in the global pool. The destroyed spy proves the pool deleted
// it, and the decoded image keeps the source size of 33x44.
void TestVaultWorkers::itemThreadEmitsOnceAndIsDeleted()
{
    const IQEncryptedFileList photos =
        import({source(QStringLiteral("view.png"), encode(twoToneImage(QSize(33, 44)), "png"))});
    QCOMPARE(photos.size(), 1);
    auto* worker = new IQItemThread(photos.first());
    QSignalSpy read(worker, &IQItemThread::readFinished);
    QSignalSpy destroyed(worker, &QObject::destroyed);
    QThreadPool::globalInstance()->start(worker, 0);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(int(workerTimeout)));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().first().value<QImage>().size(), QSize(33, 44));
    QCOMPARE(destroyed.size(), 1);
}

void TestVaultWorkers::thumbnailWorkerEmitsUuidAndImage()
{
    const IQEncryptedFileList photos = import(
        {source(QStringLiteral("thumb.jpg"), encode(twoToneImage(QSize(400, 300)), "jpeg"))});
    QCOMPARE(photos.size(), 1);
    QThreadPool pool;
    // Runs on its own pool; the worker lives on the stack, which works because it does not
    // auto-delete.
    pool.setMaxThreadCount(10);
    IQItemThumbnailThread worker(photos.first());
    QSignalSpy read(&worker, &IQItemThumbnailThread::readFinished);
    pool.start(&worker, 0);
    QVERIFY(pool.waitForDone(int(workerTimeout)));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().at(0).toString(), photos.first()->uuid);
    // The 400x300 source yields a 120x90 thumbnail, the same 4:3 ratio, delivered together with
    // the photo's uuid.
    QCOMPARE(read.first().at(1).value<QImage>().size(), QSize(120, 90));
}

void TestVaultWorkers::stoppedThumbnailWorkerNeverEmits()
{
    auto item = std::make_shared<GatedItem>();
    {
        // Stopped before it ever ran.
        IQItemThumbnailThread worker(item);
        QSignalSpy read(&worker, &IQItemThumbnailThread::readFinished);
        worker.stopped = true;
        // Run directly on this thread after stopped is set; entered staying at 0 proves
        // thumbnail() was never called.
        worker.run();
        QCOMPARE(read.size(), 0);
        QCOMPARE(item->entered.available(), 0);
    }
    // Stopped by its owner while decoding.
    QThreadPool pool;
    IQItemThumbnailThread worker(item);
    QSignalSpy read(&worker, &IQItemThumbnailThread::readFinished);
    pool.start(&worker, 0);
    // Waits until the pool thread is inside thumbnail(), so the stop below arrives while it is
    // decoding.
    QVERIFY(item->entered.tryAcquire(1, int(workerTimeout)));
    worker.stopped = true;
    {
        // stopped is set and the disconnect made while emitMutex is held, before the gate releases
        // the decode.
        std::lock_guard<std::mutex> locker(worker.emitMutex);
        disconnect(&worker, &IQItemThumbnailThread::readFinished, this, nullptr);
    }
    item->gate.release();
    QVERIFY(pool.waitForDone(int(workerTimeout)));
    QCOMPARE(read.size(), 0);
}

// Checks the race where decoding has finished and the worker is blocked on emitMutex while the
// owner sets stopped; the worker must read stopped again after taking the lock.
void TestVaultWorkers::stopWhileWaitingForTheEmitLock()
{
    // The decode is over and the worker waits for the lock the owner holds; the owner stops it
    // and lets go. The worker must look at stopped again and stay silent.
    auto item = std::make_shared<GatedItem>();
    QThreadPool pool;
    IQItemThumbnailThread worker(item);
    QSignalSpy read(&worker, &IQItemThumbnailThread::readFinished);
    pool.start(&worker, 0);
    QVERIFY(item->entered.tryAcquire(1, int(workerTimeout)));
    {
        // Holding emitMutex while releasing the gate lets the decode finish but keeps any emission
        // blocked until stopped is set.
        std::unique_lock<std::mutex> locker(worker.emitMutex);
        item->gate.release();
        // Give the worker time to reach the lock; its order against the store below is what
        // matters, and either order must end without an emission.
        QThread::msleep(50);
        worker.stopped = true;
    }
    QVERIFY(pool.waitForDone(int(workerTimeout)));
    QCOMPARE(read.size(), 0);

    // Not stopped: it emits once.
    IQItemThumbnailThread running(item);
    QSignalSpy freeRead(&running, &IQItemThumbnailThread::readFinished);
    item->gate.release();
    // One gate permit was released beforehand, so run() on this thread returns immediately and
    // emits the item's uuid once.
    running.run();
    QCOMPARE(freeRead.size(), 1);
    QCOMPARE(freeRead.first().at(0).toString(), item->uuid);
}

// Entry point for this test class; the moc include that follows supplies the meta-object code for
// the Q_OBJECT class defined in this file.
LUMENCACHE_TEST_MAIN(TestVaultWorkers)
#include "TestVaultWorkers.moc"
