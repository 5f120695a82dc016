#include "support/JobHold.h"
#include "support/TestMain.h"
#include "support/VaultContents.h"

#include "VaultFixtures.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImageDecoding.h"
#include "storage/IQImportThread.h"
#include "storage/IQVaultJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Folder trees are made in a temporary directory: a "tree" to import and, beside it, an
// "outside" folder that links may point at but nothing may come from.

using namespace fixtures;

namespace {

constexpr unsigned long workerTimeout = 60000;

// One entry of a tree, relative to the tree's root: "jpeg" and "png" are pictures, "text" is
// not, "empty" is a file of no bytes, "folder" a folder; "link:TARGET" is a symbolic link to
// TARGET (relative to the link's folder, as ln -s takes it).
struct Node
{
    QString path;
    QString kind;
};

using Tree = QList<Node>;

bool make(const QString& root, const Tree& tree)
{
    for (const Node& node : tree) {
        const QString path = root + QLatin1Char('/') + node.path;
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        bool made = true;
        if (node.kind == QLatin1String("jpeg") || node.kind == QLatin1String("png")) {
            // Each picture its own: the import stores a content once.
            QImage image = twoToneImage(QSize(40, 30));
            QPainter(&image).fillRect(0, 0, 8, 8, QColor::fromRgb(qHash(node.path) | 0xff000000));
            made = writeFile(path, encode(image, qPrintable(node.kind)));
        } else if (node.kind == QLatin1String("text")) {
            made = writeFile(path, "Not a picture, whatever its name says.\n");
        } else if (node.kind == QLatin1String("empty")) {
            made = writeFile(path, QByteArray());
        } else if (node.kind == QLatin1String("folder")) {
            made = QDir().mkpath(path);
        } else if (node.kind.startsWith(QLatin1String("link:"))) {
            made = ::symlink(QFile::encodeName(node.kind.mid(5)).constData(),
                             QFile::encodeName(path).constData()) == 0;
        }
        if (!made)
            return false;
    }
    return true;
}

struct Outcome
{
    IQEncryptedFileList photos;
    QStringList albums;
    QList<QPair<QString, QString>> failures;
    int skipped = -1;
    int counted = -1;
    QList<int> cancelled;
};

// Imports folders (and files) as the library does, with an album per folder. beforeStart and
// whileRunning act on the worker, the latter with the number of sources reported so far.
Outcome importFolders(
    const QStringList& folders, const QStringList& files = {},
    const std::function<void(IQImportThread&)>& beforeStart = nullptr,
    const std::function<void(IQImportThread&, const std::atomic<int>&)>& whileRunning = nullptr)
{
    Outcome outcome;
    std::atomic<int> reported{0};
    IQImportThread worker(files, folders, true);
    QObject::connect(
        &worker, &IQImportThread::importing, &worker, [&reported] { ++reported; },
        Qt::DirectConnection);
    QSignalSpy finished(&worker, &IQImportThread::importFinished);
    QObject::connect(
        &worker, &IQImportThread::importAlbums, &worker,
        [&](const QStringList& albums) { outcome.albums = albums; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &IQImportThread::importFailed, &worker,
        [&](const QString& file, const QString& reason) {
            outcome.failures.append({file, reason});
        },
        Qt::DirectConnection);
    QObject::connect(
        &worker, &IQImportThread::importSkipped, &worker,
        [&](int count) { outcome.skipped = count; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &IQImportThread::importCounted, &worker,
        [&](int count) { outcome.counted = count; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &IQImportThread::importCancelled, &worker,
        [&](int count) { outcome.cancelled.append(count); }, Qt::DirectConnection);
    if (beforeStart)
        beforeStart(worker);
    worker.start();
    if (whileRunning)
        whileRunning(worker, reported);
    if (worker.wait(workerTimeout) && !finished.isEmpty())
        outcome.photos = finished.first().first().value<IQEncryptedFileList>();
    return outcome;
}

// "album/name" of each photo, sorted: the order within a folder is the disk's.
QStringList placed(const Outcome& outcome)
{
    QStringList result;
    for (int i = 0; i < outcome.photos.size(); ++i)
        result << outcome.albums.value(i) + QLatin1Char('/') +
                      outcome.photos.at(i)->fileDisplayName;
    result.sort();
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Tree)

class TestFolderImport : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pictureFormatByContent_data();
    void pictureFormatByContent();
    void foldersImportWhatLiesBelowThem_data();
    void foldersImportWhatLiesBelowThem();
    void unreadableFoldersAreReported();
    void cancelLeavesOnlyWhatWasReported_data();
    void cancelLeavesOnlyWhatWasReported();
};

void TestFolderImport::init()
{
    QDir(dataDirectory()).removeRecursively();
}

void TestFolderImport::pictureFormatByContent_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("format");
    const QImage image = twoToneImage(QSize(20, 10));
    QTest::newRow("jpeg") << encode(image, "jpeg") << QByteArray("jpeg");
    QTest::newRow("png") << encode(image, "png") << QByteArray("png");
    QTest::newRow("bmp") << encode(image, "bmp") << QByteArray("bmp");
    // Only the beginning is read: a JPEG whose size lies beyond it (behind a long comment, as
    // behind a camera's EXIF data) still counts.
    QByteArray jpeg = encode(image, "jpeg");
    const QByteArray comment(40000, 'c');
    jpeg.insert(2, QByteArray("\xff\xfe", 2) + char((comment.size() + 2) >> 8) +
                       char((comment.size() + 2) & 0xff) + comment);
    QTest::newRow("jpeg, size beyond the head") << jpeg.left(16 * 1024) << QByteArray("jpeg");
    QTest::newRow("text") << QByteArray("Shopping list: milk, eggs\n") << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray();
    // Signatures of a byte or two, which plain text may begin with.
    QTest::newRow("text after an empty line (PCX)")
        << QByteArray("\nNotes of the meeting, nothing more to say here at all.\n") << QByteArray();
    QTest::newRow("text beginning with BM")
        << QByteArray("BMW service record: oil changed\n") << QByteArray();
    QTest::newRow("text beginning with P6")
        << QByteArray("P6 engine, see the manual\n") << QByteArray();
    QTest::newRow("xml that is no drawing")
        << QByteArray("<?xml version=\"1.0\"?><list><item/></list>") << QByteArray();
}

void TestFolderImport::pictureFormatByContent()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, format);
    QCOMPARE(pictureFormatOf(head), format);
}

void TestFolderImport::foldersImportWhatLiesBelowThem_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("notPictures");

    QTest::newRow("nested folders")
        << Tree{{"a.jpg", "jpeg"},
                {"Summer/b.png", "png"},
                {"Summer/Beach/c.jpg", "jpeg"},
                {"Winter/Summer/d.jpg", "jpeg"},
                {"Empty", "folder"}}
        << QStringList{"Summer/b.png", "Summer/d.jpg", "Beach/c.jpg", "tree/a.jpg"} << 0;
    QTest::newRow("hidden files and folders") << Tree{{".secret.jpg", "jpeg"},
                                                      {".cache/thumb.png", "png"},
                                                      {"Shown/.hidden.jpg", "jpeg"},
                                                      {"Shown/seen.jpg", "jpeg"}}
                                              << QStringList{"Shown/seen.jpg"} << 0;
    // The private folder is hidden, so only the links bring its photos in, under their names.
    // The tree's own files come before its folders': the linked q.png comes in once, by its
    // link in the tree.
    QTest::newRow("links inside the tree") << Tree{{".private/p.jpg", "jpeg"},
                                                   {".private/q.png", "png"},
                                                   {"Shared", "link:.private"},
                                                   {"alias.jpg", "link:.private/q.png"}}
                                           << QStringList{"Shared/p.jpg", "tree/alias.jpg"} << 0;
    QTest::newRow("links out of the tree")
        << Tree{{"../outside/secret.jpg", "jpeg"}, {"out.jpg", "link:../outside/secret.jpg"},
                {"Out", "link:../outside"},        {"Absolute", "link:/"},
                {"dangling.jpg", "link:gone.jpg"}, {"in.jpg", "jpeg"}}
        << QStringList{"tree/in.jpg"} << 0;
    QTest::newRow("link loops") << Tree{{"Loop/a.jpg", "jpeg"},
                                        {"Loop/Up", "link:.."},
                                        {"Loop/Self", "link:."},
                                        {"Loop/Deeper/Back", "link:../../Loop"}}
                                << QStringList{"Loop/a.jpg"} << 0;
    QTest::newRow("content, not names") << Tree{{"fake.jpg", "text"},
                                                {"photo", "png"},
                                                {"scan.txt", "jpeg"},
                                                {"notes.txt", "text"},
                                                {"empty.png", "empty"}}
                                        << QStringList{"tree/photo", "tree/scan.txt"} << 3;
}

void TestFolderImport::foldersImportWhatLiesBelowThem()
{
    QFETCH(Tree, tree);
    QFETCH(QStringList, expected);
    QFETCH(int, notPictures);
    expected.sort();
    QTemporaryDir temporary;
    const QString root = temporary.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(root));
    QVERIFY(make(root, tree));

    const Outcome outcome = importFolders({root});
    QCOMPARE(placed(outcome), expected);
    QCOMPARE(outcome.albums.size(), outcome.photos.size());
    QCOMPARE(outcome.skipped, notPictures);
    QCOMPARE(outcome.counted, expected.size() + notPictures);
    QVERIFY(outcome.failures.isEmpty());
    QVERIFY(outcome.cancelled.isEmpty());
    // Each photo is stored whole, and nothing else is in the vault.
    QStringList stored;
    for (const auto& photo : outcome.photos) {
        QVERIFY(QFileInfo(photo->filePath).size() >= photo->fileSize);
        stored << photo->filePath << photo->fileThumbnail;
    }
    stored.sort();
    QCOMPARE(::vaultFiles(), stored);
}

void TestFolderImport::unreadableFoldersAreReported()
{
    QTemporaryDir temporary;
    const QString root = temporary.filePath(QStringLiteral("tree"));
    QVERIFY(make(root, {{"Open/a.jpg", "jpeg"}, {"Closed/b.jpg", "jpeg"}}));
    const QString closed = root + QStringLiteral("/Closed");
    // Permissions do not keep the superuser out: then only the other two are unreadable.
    const bool canClose = ::geteuid() != 0;
    if (canClose)
        QVERIFY(QFile::setPermissions(closed, QFileDevice::WriteOwner));
    const QString missing = temporary.filePath(QStringLiteral("missing"));
    const QString listed = temporary.filePath(QStringLiteral("listed.jpg"));
    QVERIFY(writeFile(listed, encode(twoToneImage(QSize(8, 8)), "jpeg")));

    const Outcome outcome = importFolders({root, missing, listed}, {listed});
    QFile::setPermissions(closed,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A listed file comes first and belongs to no album.
    QStringList expected{"/listed.jpg", "Open/a.jpg"};
    if (!canClose)
        expected << QStringLiteral("Closed/b.jpg");
    expected.sort();
    QCOMPARE(placed(outcome), expected);
    const QString reason =
        QCoreApplication::translate("IQImportThread", "IDS_IMPORT_FOLDER_UNREADABLE");
    QList<QPair<QString, QString>> failures{{missing, reason}, {listed, reason}};
    if (canClose)
        failures.prepend({closed, reason});
    QCOMPARE(outcome.failures, failures);
}

void TestFolderImport::cancelLeavesOnlyWhatWasReported_data()
{
    QTest::addColumn<bool>("beforeStart");
    QTest::newRow("while the stores go on") << false;
    QTest::newRow("while the folders are counted") << true;
}

void TestFolderImport::cancelLeavesOnlyWhatWasReported()
{
    QFETCH(bool, beforeStart);
    QTemporaryDir temporary;
    const QString root = temporary.filePath(QStringLiteral("tree"));
    Tree tree;
    const int count = 40;
    for (int i = 0; i < count; ++i)
        tree.append({QStringLiteral("Part%1/p%2.jpg").arg(i % 4).arg(i), QStringLiteral("jpeg")});
    QVERIFY(make(root, tree));

    const int kept = 5;
    JobHold hold(kept);
    std::function<void(IQImportThread&)> cancelFirst;
    if (beforeStart)
        cancelFirst = [](IQImportThread& worker) { worker.cancel(); };
    const Outcome outcome = importFolders(
        {root}, {}, cancelFirst, [&](IQImportThread& worker, const std::atomic<int>& reported) {
            if (beforeStart)
                return;
            QTRY_COMPARE_WITH_TIMEOUT(reported.load(), kept, int(workerTimeout));
            worker.cancel();
        });
    if (beforeStart) {
        // Nothing was stored, and how much was left out is not known.
        QVERIFY(outcome.photos.isEmpty());
        QCOMPARE(outcome.counted, -1);
        QCOMPARE(outcome.cancelled, QList<int>{-1});
    } else {
        QCOMPARE(outcome.photos.size(), kept);
        QCOMPARE(outcome.counted, count);
        QCOMPARE(outcome.cancelled, QList<int>{count - kept});
    }
    // What was reported is what the vault holds; the journal lists the rest, waiting for rows
    // that the library writes next.
    QStringList stored;
    for (const auto& photo : outcome.photos)
        stored << photo->filePath << photo->fileThumbnail;
    stored.sort();
    QCOMPARE(::vaultFiles(), stored);
    QCOMPARE(IQVaultJournal::names().size(), outcome.photos.size());
    QVERIFY(hold.begun() < count);
}

LUMENCACHE_TEST_MAIN(TestFolderImport)
#include "TestFolderImport.moc"
