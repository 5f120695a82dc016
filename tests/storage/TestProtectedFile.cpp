/*
 * Tests IQProtectedFile, the vault file format sealed with libsodium's secretstream under a vault
 * key. A file holds an 8-byte header of magic, version and kind, then a 24-byte stream header,
 * then 64 KiB chunks that each grow by 17 bytes when sealed. The tests cover round trips from
 * memory and from devices, decrypt on a device without a size, detection of every kind of damage,
 * files read under another identity or key, size checks made before allocation, partial reads
 * through readHead, writes that fail without leaving files behind, the absence of plaintext when
 * the constant-key decryption is tried, format detection and identities taken from vault paths.
 * initTestCase makes one key for the whole run, and freshDirectory gives each test its own
 * numbered directory inside scratch.
 */
#include "support/TestMain.h"

#include "security/FileSizeLimit.h"
#include "security/PermissionOverride.h"

#include "VaultFixtures.h"
#include "security/IQCipher.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQProtectedFile.h"

#include <sodium.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>

#include <sys/stat.h>

using namespace fixtures;

namespace {

using Result = IQProtectedFile::Result;
using Kind = IQProtectedFile::Kind;
using Identity = IQProtectedFile::Identity;
using Format = IQProtectedFile::Format;

// The plaintext bytes sealed in one full chunk.
constexpr int chunk = 65536;
// Each sealed chunk adds secretstream's 17 bytes: one encrypted tag byte and a 16-byte MAC.
constexpr int sealedChunk = chunk + 17;
// 8 bytes of magic, version and kind, as handMade writes them, plus the 24-byte secretstream
// header.
constexpr int header = 32;
// The name bound into the photo's identity; otherName is a second, distinct one.
const QString photoName = QStringLiteral("{0b9e4a1c-5f7d-4e2a-9c3b-7d1e2f3a4b5c}");
const QString otherName = QStringLiteral("{d4c3b2a1-0f9e-4d8c-b7a6-958473625140}");

// Bytes that never repeat within a file, so a moved or doubled chunk would show.
QByteArray contentOf(int size, quint32 seed = 1)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A xorshift32 generator with shifts 13, 17 and 5, and the top byte of each state is kept. The
    // +1 makes seed 0 start from a nonzero state, since a zero state would stay zero.
    quint32 x = seed * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

QStringList entriesOf(const QString& directory)
{
    // Hidden entries are listed too, so a leftover temporary dotfile would fail a comparison.
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

int modeOf(const QString& path)
{
    struct stat info = {};
    // lstat does not follow links; only the permission bits are kept, and -1 means the path cannot
    // be examined.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

// A device without a size, read once front to back, as a pipe or socket is.
class SequentialSource : public QIODevice
{
public:
    // Opens itself read-only, so it is ready to use as soon as it is built.
    explicit SequentialSource(const QByteArray& bytes) : bytes(bytes) { open(ReadOnly); }
    // Sequential means the reader cannot ask for a size and must rely on the stream alone.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Limited to the bytes that remain, so at the end it returns 0.
        const qint64 count = std::min<qint64>(maxSize, bytes.size() - position);
        std::memcpy(data, bytes.constData() + position, size_t(count));
        position += count;
        return count;
    }
    // Writes are refused, since the device is only ever read.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 position = 0;
};

using Change = std::function<void(QByteArray&)>;

Change flip(int offset)
{
    return [offset](QByteArray& bytes) {
        // Negative offsets count from the end: flip(-1) changes the last byte.
        const int at = offset < 0 ? bytes.size() + offset : offset;
        bytes[at] = char(bytes.at(at) ^ 0x01);
    };
}

// Adds the 0x80 marker, then zeros up to a multiple of block. "hello" takes 5 + 1 + 4,090 = 4,096
// bytes; when the marker already ends a block, the outer % block adds nothing.
QByteArray padded(QByteArray content, int block)
{
    content += '\x80';
    content.append((block - content.size() % block) % block, '\0');
    return content;
}

struct Chunk
{
    QByteArray plain;
    // A secretstream tag such as MESSAGE or FINAL.
    unsigned char tag;
};

// A file made by hand from the layout documented in the header, chunk by chunk with its tags.
QByteArray handMade(const IQVaultKey& key, const Identity& identity, const QList<Chunk>& chunks)
{
    // 6 magic bytes, version 1 and the kind byte, which makes the 8 header bytes.
    QByteArray file = QByteArray("LCPROT\x01", 7) + char(identity.kind);
    // The header bytes plus the UTF-8 name are bound into the first chunk only, so a changed kind
    // or name fails that chunk.
    const QByteArray associated = file + identity.name.toUtf8();
    QByteArray streamHeader(crypto_secretstream_xchacha20poly1305_HEADERBYTES, '\0');
    crypto_secretstream_xchacha20poly1305_state state;
    // The files key is only available inside the callback, so the stream is initialised there.
    key.use(IQVaultKey::Purpose::Files, [&](const unsigned char* files) {
        crypto_secretstream_xchacha20poly1305_init_push(
            &state, reinterpret_cast<unsigned char*>(streamHeader.data()), files);
    });
    file += streamHeader;
    for (int i = 0; i < chunks.size(); ++i) {
        const QByteArray& plain = chunks.at(i).plain;
        // 17 bytes more than the plaintext, matching sealedChunk - chunk.
        QByteArray sealed(plain.size() + 17, '\0');
        crypto_secretstream_xchacha20poly1305_push(
            &state, reinterpret_cast<unsigned char*>(sealed.data()), nullptr,
            reinterpret_cast<const unsigned char*>(plain.constData()), quint64(plain.size()),
            i == 0 ? reinterpret_cast<const unsigned char*>(associated.constData()) : nullptr,
            i == 0 ? quint64(associated.size()) : 0, chunks.at(i).tag);
        file += sealed;
    }
    return file;
}

enum class WriteFailure
{
    FullDisk,
    ReadOnlyDirectory,
    UnreadableSource,
};

} // namespace

// These types must be registered as metatypes before QTest columns and QFETCH can use them.
Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(WriteFailure)

class TestProtectedFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void roundTrip_data();
    void roundTrip();
    void damageIsDetected_data();
    void damageIsDetected();
    void filesCannotTakeEachOthersPlace_data();
    void filesCannotTakeEachOthersPlace();
    void handMadeStreams_data();
    void handMadeStreams();
    void anotherOrWipedKeyOpensNothing();
    void sizeIsCheckedBeforeAllocating_data();
    void sizeIsCheckedBeforeAllocating();
    void headReadsOnlyTheChunksItNeeds();
    void failedWritesLeaveNothing_data();
    void failedWritesLeaveNothing();
    void constantKeyDecryptionRevealsNothing();
    void formatIsToldByTheHeader();
    void identityOfVaultPaths();

private:
    // A new empty directory for one test.
    QString freshDirectory();
    // Writes into a new directory under identity.name and returns the path, or an empty string
    // when the write fails.
    QString writeProtected(const QByteArray& content, const Identity& identity);

    QTemporaryDir scratch;
    // Made once in initTestCase and shared by every test.
    std::shared_ptr<IQVaultKey> key;
    // A counter that numbers the directories, so no two tests share one.
    int directories = 0;
};

void TestProtectedFile::initTestCase()
{
    QVERIFY(scratch.isValid());
    key = IQVaultKey::generate();
    QVERIFY(key);
}

QString TestProtectedFile::freshDirectory()
{
    // Directories are numbered 1, 2, 3 and so on. An empty string means mkpath failed.
    const QString path = scratch.filePath(QString::number(++directories));
    return QDir().mkpath(path) ? path : QString();
}

QString TestProtectedFile::writeProtected(const QByteArray& content, const Identity& identity)
{
    const QString path = freshDirectory() + QLatin1Char('/') + identity.name;
    return IQProtectedFile::write(path, content, identity, *key) == Result::Ok ? path : QString();
}

void TestProtectedFile::roundTrip_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("size");
    for (const Kind kind : {Kind::Photo, Kind::Thumbnail}) {
        const char* name = kind == Kind::Photo ? "photo" : "thumbnail";
        // Sizes around one chunk boundary (0, 1, chunk - 1, chunk, chunk + 1) and 1 MiB + 3, which
        // spans 17 chunks.
        for (const int size : {0, 1, chunk - 1, chunk, chunk + 1, (1 << 20) + 3})
            QTest::addRow("%s of %d bytes", name, size) << kind << size;
    }
}

void TestProtectedFile::roundTrip()
{
    QFETCH(Kind, kind);
    QFETCH(int, size);
    const QByteArray content = contentOf(size);
    const Identity identity{kind, photoName};
    const QString directory = freshDirectory();
    const QString fromMemory = directory + QStringLiteral("/from-memory");
    const QString fromStream = directory + QStringLiteral("/from-stream");

    QCOMPARE(IQProtectedFile::write(fromMemory, content, identity, *key), Result::Ok);
    QBuffer source;
    source.setData(content);
    QVERIFY(source.open(QIODevice::ReadOnly));
    qint64 streamed = -1;
    // The device overload reports through streamed how many bytes it consumed.
    QCOMPARE(IQProtectedFile::write(fromStream, source, identity, *key, &streamed), Result::Ok);
    QCOMPARE(streamed, qint64(size));
    // Only the two finished files remain, with no temporary files beside them.
    QCOMPARE(entriesOf(directory),
             (QStringList{QStringLiteral("from-memory"), QStringLiteral("from-stream")}));

    for (const QString& path : {fromMemory, fromStream}) {
        // Stored files are readable and writable by their owner only.
        QCOMPARE(modeOf(path), 0600);
        const QByteArray stored = readFile(path);
        // storedSize predicts the exact length. Bytes 8 to 31 of each file are its stream header,
        // which differs from file to file.
        QCOMPARE(qint64(stored.size()), IQProtectedFile::storedSize(size, kind));
        QCOMPARE(IQProtectedFile::formatOf(path), Format::Protected);
        QByteArray back;
        QCOMPARE(IQProtectedFile::read(path, identity, *key, back), Result::Ok);
        QVERIFY(back == content);
        // One buffer of the size the file announces, no chunk's worth more.
        QVERIFY(back.capacity() <= stored.size() - header);
        // The stream beneath, from a source without a size.
        SequentialSource sequential(stored);
        QByteArray decrypted;
        QBuffer target(&decrypted);
        QVERIFY(target.open(QIODevice::WriteOnly));
        // decrypt on a device with no size has to reach the same content as read.
        QCOMPARE(IQProtectedFile::decrypt(sequential, target, identity, *key), Result::Ok);
        QVERIFY(decrypted == content);
    }
    // Every file has its own stream header: the same content never gives the same bytes.
    QVERIFY(readFile(fromMemory).mid(8, 24) != readFile(fromStream).mid(8, 24));
    // Photos take whole chunks, so their size tells the content's only to 64 KiB.
    if (kind == Kind::Photo)
        QCOMPARE((IQProtectedFile::storedSize(size, kind) - header) % sealedChunk, qint64(0));
}

void TestProtectedFile::damageIsDetected_data()
{
    // A photo of three chunks: 64 KiB, 64 KiB and the last 20,000 bytes with their padding.
    QTest::addColumn<Change>("change");
    QTest::addColumn<Result>("expected");
    // The offset of the third, last sealed chunk: 32 + 2 × 65,553 = 131,138.
    const int last = header + 2 * sealedChunk;
    QTest::newRow("magic") << flip(0) << Result::Damaged;
    // Version 1 becomes 0 and is called damage; a higher version is reported as Unsupported
    // instead.
    QTest::newRow("version lowered to 0") << flip(6) << Result::Damaged;
    QTest::newRow("version 2") << Change([](QByteArray& b) { b[6] = 2; }) << Result::Unsupported;
    QTest::newRow("kind") << flip(7) << Result::Damaged;
    // Offset 19 lies inside the 24-byte stream header.
    QTest::newRow("stream header") << flip(8 + 11) << Result::Damaged;
    QTest::newRow("first chunk's content") << flip(header + 100) << Result::Damaged;
    // The last byte of the first sealed chunk, which is part of its MAC.
    QTest::newRow("first chunk's tag") << flip(header + sealedChunk - 1) << Result::Damaged;
    QTest::newRow("middle chunk") << flip(header + sealedChunk + 30000) << Result::Damaged;
    // 60,000 bytes into a chunk that holds 20,000 content bytes, so the change falls in its
    // padding.
    QTest::newRow("last chunk's padding") << flip(last + 60000) << Result::Damaged;
    QTest::newRow("last tag") << flip(-1) << Result::Damaged;
    QTest::newRow("cut by a byte") << Change([](QByteArray& b) { b.chop(1); }) << Result::Damaged;
    // Ends after two whole chunks, so the stream never reaches its final chunk.
    QTest::newRow("cut after a whole chunk")
        << Change([](QByteArray& b) { b.truncate(header + 2 * sealedChunk); }) << Result::Damaged;
    QTest::newRow("cut to the first chunk")
        << Change([](QByteArray& b) { b.truncate(header + sealedChunk); }) << Result::Damaged;
    // Only the header is left and there is no chunk at all.
    QTest::newRow("cut to the header")
        << Change([](QByteArray& b) { b.truncate(header); }) << Result::Damaged;
    QTest::newRow("emptied") << Change([](QByteArray& b) { b.clear(); }) << Result::Damaged;
    QTest::newRow("a byte more") << Change([](QByteArray& b) { b.append('\0'); })
                                 << Result::Damaged;
    // A copy of the final chunk follows the final chunk.
    QTest::newRow("last chunk twice")
        << Change([](QByteArray& b) { b.append(b.right(sealedChunk)); }) << Result::Damaged;
    // Each chunk is still intact on its own; only their order is wrong.
    QTest::newRow("first two chunks swapped") << Change([](QByteArray& b) {
        const QByteArray first = b.mid(header, sealedChunk);
        b.replace(header, sealedChunk, b.mid(header + sealedChunk, sealedChunk));
        b.replace(header + sealedChunk, sealedChunk, first);
    }) << Result::Damaged;
}

void TestProtectedFile::damageIsDetected()
{
    QFETCH(Change, change);
    QFETCH(Result, expected);
    const Identity identity{Kind::Photo, photoName};
    const QString path = writeProtected(contentOf(2 * chunk + 20000), identity);
    QVERIFY(!path.isEmpty());
    QByteArray bytes = readFile(path);
    // 151,072 content bytes fill three chunks: 32 + 3 × 65,553.
    QCOMPARE(bytes.size(), header + 3 * sealedChunk);
    change(bytes);
    QVERIFY(writeFile(path, bytes));

    // Filled beforehand so that the check below shows read clears its output on failure.
    QByteArray content("left over");
    QCOMPARE(IQProtectedFile::read(path, identity, *key, content), expected);
    QVERIFY(content.isEmpty());
    // Without a size to check first, the stream itself finds the damage.
    SequentialSource sequential(bytes);
    // A QBuffer with no data of its own; only the result code matters here.
    QBuffer target;
    QVERIFY(target.open(QIODevice::WriteOnly));
    QCOMPARE(IQProtectedFile::decrypt(sequential, target, identity, *key), expected);
}

void TestProtectedFile::filesCannotTakeEachOthersPlace_data()
{
    QTest::addColumn<Kind>("writtenAs");
    QTest::addColumn<Change>("change");
    QTest::addColumn<Kind>("readAs");
    QTest::addColumn<QString>("readName");
    QTest::newRow("another photo's name") << Kind::Photo << Change() << Kind::Photo << otherName;
    QTest::newRow("the photo as its thumbnail")
        << Kind::Photo << Change() << Kind::Thumbnail << photoName;
    QTest::newRow("the thumbnail as its photo")
        << Kind::Thumbnail << Change() << Kind::Photo << photoName;
    // The header's kind changed to match: the stream's first chunk still knows.
    QTest::newRow("the thumbnail relabelled as a photo")
        << Kind::Thumbnail << Change([](QByteArray& b) { b[7] = char(Kind::Photo); }) << Kind::Photo
        << photoName;
    QTest::newRow("a name one character off")
        << Kind::Photo << Change() << Kind::Photo << QString(photoName).replace(1, 1, 'f');
    QTest::newRow("no name") << Kind::Photo << Change() << Kind::Photo << QString();
}

// The 65,535 bytes plus the 0x80 marker fill exactly 65,536, one chunk, so the kind cannot be told
// from the size. Both read and readHead must refuse every mismatch in kind or name.
void TestProtectedFile::filesCannotTakeEachOthersPlace()
{
    QFETCH(Kind, writtenAs);
    QFETCH(Change, change);
    QFETCH(Kind, readAs);
    QFETCH(QString, readName);
    // A thumbnail of 64 KiB less a byte is laid out as a photo is: only the seal tells them apart.
    const QString path = writeProtected(contentOf(chunk - 1), {writtenAs, photoName});
    QVERIFY(!path.isEmpty());
    // An empty std::function tests false, so most rows leave the file untouched.
    if (change) {
        QByteArray bytes = readFile(path);
        change(bytes);
        QVERIFY(writeFile(path, bytes));
    }
    QByteArray content;
    QCOMPARE(IQProtectedFile::read(path, {readAs, readName}, *key, content), Result::Damaged);
    QVERIFY(content.isEmpty());
    QByteArray head;
    // readHead checks the identity too, even for 10 bytes.
    QCOMPARE(IQProtectedFile::readHead(path, {readAs, readName}, *key, 10, head), Result::Damaged);
}

void TestProtectedFile::handMadeStreams_data()
{
    // Thumbnails, sealed properly under the files key: the first two follow the layout and read
    // back; the others are streams that no writer of ours makes.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Result>("expected");
    QTest::addColumn<QByteArray>("content");
    const Identity identity{Kind::Thumbnail, photoName};
    // MESSAGE marks a chunk that others follow; FINAL must end the stream.
    const unsigned char message = crypto_secretstream_xchacha20poly1305_TAG_MESSAGE;
    const unsigned char final = crypto_secretstream_xchacha20poly1305_TAG_FINAL;
    // Exactly one full chunk of content, the shape every chunk but the last must have.
    const QByteArray full = contentOf(chunk, 3);
    const auto row = [&](const char* name, const QList<Chunk>& chunks, Result expected,
                         const QByteArray& content = QByteArray()) {
        QTest::newRow(name) << handMade(*key, identity, chunks) << expected << content;
    };
    // A single final chunk whose "hello" plus marker is padded to 4,096 bytes.
    row("as documented", {{padded("hello", 4096), final}}, Result::Ok, "hello");
    row("as documented, two chunks", {{full, message}, {padded("tail", 4096), final}}, Result::Ok,
        full + "tail");
    // 4,096 zero bytes hold no 0x80 marker, so the content's end cannot be found.
    row("no padding", {{QByteArray(4096, '\0'), final}}, Result::Damaged);
    // 4,150 + 1 bytes padded to 100 give 4,200, which is not a multiple of 4,096.
    row("padded to 100 bytes", {{padded(contentOf(4150), 100), final}}, Result::Damaged);
    // A chunk before the last must be a full 65,536 bytes.
    row("a short chunk before the last", {{"short", message}, {padded("", 4096), final}},
        Result::Damaged);
    // The stream stops without a FINAL tag, which reads as truncation.
    row("no final chunk", {{full, message}}, Result::Damaged);
    // A stream must end at its first FINAL chunk.
    row("a chunk after the final one", {{padded("a", 4096), final}, {padded("b", 4096), final}},
        Result::Damaged);
    // PUSH and REKEY are valid secretstream tags, but this format accepts neither.
    row("push tag", {{padded("x", 4096), crypto_secretstream_xchacha20poly1305_TAG_PUSH}},
        Result::Damaged);
    row("rekey tag",
        {{full, crypto_secretstream_xchacha20poly1305_TAG_REKEY}, {padded("x", 4096), final}},
        Result::Damaged);
}

void TestProtectedFile::handMadeStreams()
{
    QFETCH(QByteArray, file);
    QFETCH(Result, expected);
    QFETCH(QByteArray, content);
    // The file lies outside any vault; its identity is passed in directly.
    const QString path = freshDirectory() + QStringLiteral("/hand-made.TFT");
    QVERIFY(writeFile(path, file));
    const Identity identity{Kind::Thumbnail, photoName};
    QByteArray back;
    QCOMPARE(IQProtectedFile::read(path, identity, *key, back), expected);
    // back is empty whenever the read fails.
    QVERIFY(back == content);
    // The stream alone, without the layout check that a file's size allows.
    SequentialSource sequential(file);
    // The result code is compared here, not the output.
    QBuffer target;
    QVERIFY(target.open(QIODevice::WriteOnly));
    QCOMPARE(IQProtectedFile::decrypt(sequential, target, identity, *key), expected);
}

void TestProtectedFile::anotherOrWipedKeyOpensNothing()
{
    const Identity identity{Kind::Photo, photoName};
    const QString path = writeProtected(contentOf(100000), identity);
    QByteArray content;
    // A different valid key only fails authentication, so the file reads as damaged.
    QCOMPARE(IQProtectedFile::read(path, identity, *IQVaultKey::generate(), content),
             Result::Damaged);

    const auto wiped = IQVaultKey::generate();
    wiped->wipe();
    // A wiped key is reported as Locked, without any attempt at decryption.
    QCOMPARE(IQProtectedFile::read(path, identity, *wiped, content), Result::Locked);
    QCOMPARE(IQProtectedFile::write(path, contentOf(10), identity, *wiped), Result::Locked);
    // The refused write touched nothing, and the original file still reads with the right key.
    QCOMPARE(entriesOf(QFileInfo(path).path()), QStringList{photoName});
    QCOMPARE(IQProtectedFile::read(path, identity, *key, content), Result::Ok);
    QVERIFY(content == contentOf(100000));
}

void TestProtectedFile::sizeIsCheckedBeforeAllocating_data()
{
    // Zero keeps the file as written; any other value resizes it first.
    QTest::addColumn<qint64>("claimedSize"); // 0: the file as written
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<Result>("expected");
    const qint64 size = 200000;
    // maxBytes bounds the content: exactly 200,000 passes and one byte less is refused.
    QTest::newRow("bound is the size") << qint64(0) << size << Result::Ok;
    QTest::newRow("bound a byte short") << qint64(0) << size - 1 << Result::TooLarge;
    QTest::newRow("bound 0") << qint64(0) << qint64(0) << Result::TooLarge;
    // Sparse files of tens of thousands of chunks: refused by their size alone.
    const qint64 huge = header + qint64(40000) * sealedChunk;
    // 32 + 40,000 × 65,553 = 2,622,120,032 bytes. A file this large is refused even when no bound
    // is given.
    QTest::newRow("2.6 GB, no bound") << huge << qint64(-1) << Result::TooLarge;
    QTest::newRow("2.6 GB, bound 1 MiB") << huge << qint64(1 << 20) << Result::TooLarge;
    // Five bytes more is not a header plus whole chunks, which every photo's size must be.
    QTest::newRow("a size no file has") << huge + 5 << qint64(-1) << Result::Damaged;
}

void TestProtectedFile::sizeIsCheckedBeforeAllocating()
{
    QFETCH(qint64, claimedSize);
    QFETCH(qint64, maxBytes);
    QFETCH(Result, expected);
    const Identity identity{Kind::Photo, photoName};
    const QString path = writeProtected(contentOf(200000), identity);
    // Growing the file makes it sparse, so no real 2.6 GB is written.
    if (claimedSize > 0)
        QVERIFY(QFile::resize(path, claimedSize));
    QByteArray content;
    QCOMPARE(IQProtectedFile::read(path, identity, *key, content, maxBytes), expected);
    QCOMPARE(content.isEmpty(), expected != Result::Ok);
    // Whatever the claimed size, no buffer beyond the real content plus one chunk was reserved.
    QVERIFY(content.capacity() <= 200000 + chunk);
}

void TestProtectedFile::headReadsOnlyTheChunksItNeeds()
{
    const Identity identity{Kind::Photo, photoName};
    // 1,048,579 bytes make 16 full chunks and a 3-byte last one.
    const QByteArray content = contentOf((1 << 20) + 3);
    const QString path = writeProtected(content, identity);
    QByteArray bytes = readFile(path);
    // Only the 17th chunk is damaged, so a whole read must fail.
    flip(-1)(bytes); // the last chunk: a whole read refuses the file
    QVERIFY(writeFile(path, bytes));

    QByteArray head;
    QCOMPARE(IQProtectedFile::read(path, identity, *key, head), Result::Damaged);
    // These lengths need at most the first two chunks, so the damaged last chunk is never opened.
    for (const int length : {0, 100, chunk, chunk + 5000}) {
        QCOMPARE(IQProtectedFile::readHead(path, identity, *key, length, head), Result::Ok);
        QVERIFY(head == content.left(length));
    }
    const QString small = writeProtected(contentOf(300), identity);
    // Asking for more than the file holds gives the whole 300 bytes.
    QCOMPARE(IQProtectedFile::readHead(small, identity, *key, 1000, head), Result::Ok);
    QVERIFY(head == contentOf(300));
}

void TestProtectedFile::failedWritesLeaveNothing_data()
{
    QTest::addColumn<WriteFailure>("failure");
    QTest::addColumn<int>("size");
    QTest::addColumn<Result>("expected");
    // Both writes run into the limit partway through, so neither can finish.
    QTest::newRow("full disk") << WriteFailure::FullDisk << (1 << 20) << Result::Unwritable;
    // Small enough to stay in the file's buffer until the file is closed.
    QTest::newRow("full disk, found when closing")
        << WriteFailure::FullDisk << 3000 << Result::Unwritable;
    // The directory refuses the new file, so a replacing write cannot create its temporary file
    // either.
    QTest::newRow("read-only directory")
        << WriteFailure::ReadOnlyDirectory << (1 << 20) << Result::Unwritable;
    // The source device is never opened, so the first read from it fails.
    QTest::newRow("source that cannot be read")
        << WriteFailure::UnreadableSource << 0 << Result::Unreadable;
}

void TestProtectedFile::failedWritesLeaveNothing()
{
    QFETCH(WriteFailure, failure);
    QFETCH(int, size);
    QFETCH(Result, expected);
    const Identity identity{Kind::Thumbnail, photoName};
    const QString directory = freshDirectory();
    const QString fresh = directory + QStringLiteral("/fresh.TFT");
    const QString existing = directory + QStringLiteral("/existing.TFT");
    QCOMPARE(IQProtectedFile::write(existing, contentOf(100, 7), identity, *key), Result::Ok);
    const QByteArray before = readFile(existing);

    const QByteArray content = contentOf(size);
    // Used only by the UnreadableSource rows.
    QBuffer unopened; // reading a device that is not open fails
    const auto attempt = [&](const QString& path) {
        return failure == WriteFailure::UnreadableSource
                   ? IQProtectedFile::write(path, unopened, identity, *key)
                   : IQProtectedFile::write(path, content, identity, *key);
    };
    QList<Result> results;
    if (failure == WriteFailure::FullDisk) {
        // The limit is a tenth of the content: 104,857 bytes for 1 MiB and 300 bytes for 3,000.
        FileSizeLimit full(rlim_t(size / 10));
        QVERIFY(full.active());
        // Each case tries a new path and the replacement of an existing file.
        results << attempt(fresh) << attempt(existing);
    } else if (failure == WriteFailure::ReadOnlyDirectory) {
        // Read and execute only, so no entry can be created in the directory.
        QVERIFY(QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Must be active for the permission check to apply.
        PermissionOverrideSuspended permissionsApply;
        QVERIFY(permissionsApply.active());
        results << attempt(fresh) << attempt(existing);
    } else {
        // One expected Qt warning for each of the two attempts.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, "QIODevice::read (QBuffer): device not open");
        results << attempt(fresh) << attempt(existing);
    }
    // Write permission comes back so the directory can be listed, compared and removed.
    QVERIFY(QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner));
    QCOMPARE(results, (QList<Result>{expected, expected}));
    // Neither a partial new file nor a temporary file is left behind.
    QCOMPARE(entriesOf(directory), QStringList{QStringLiteral("existing.TFT")});
    // The failed replacement leaves the existing file byte for byte as it was.
    QCOMPARE(readFile(existing), before);
}

void TestProtectedFile::constantKeyDecryptionRevealsNothing()
{
    // A 28-byte marker repeated 40,000 times makes 1,120,000 bytes, which spans many chunks.
    const QByteArray marker("LUMENCACHE-PLAINTEXT-MARKER/");
    QByteArray content;
    for (int i = 0; i < 40000; ++i)
        content += marker;
    // Passed as both arguments of aesDecrypt, the constant-key path tried below.
    const QString vaultKeyText = QStringLiteral("5D0E7A31C94BF268");
    for (const Kind kind : {Kind::Photo, Kind::Thumbnail}) {
        const QString path = writeProtected(content, {kind, photoName});
        const QByteArray stored = readFile(path);
        // The plaintext never shows in the stored bytes.
        QVERIFY(!stored.contains("PLAINTEXT"));
        // At every alignment of the cipher's blocks, the constant key gives noise.
        for (int shift = 0; shift < 16; ++shift) {
            // Each of the 16 starting offsets puts the 16-byte blocks at a different alignment.
            QByteArray part = stored.mid(shift);
            // Cut down to whole 16-byte blocks.
            part.truncate(part.size() / 16 * 16);
            const QByteArray decrypted = aesDecrypt(part, vaultKeyText, vaultKeyText);
            // The output is as long as the input, so the search below covers every decrypted byte.
            QCOMPARE(decrypted.size(), part.size());
            QVERIFY2(!decrypted.contains("PLAINTEXT") && !decrypted.contains("LUMENCACHE"),
                     qPrintable(QString::number(shift)));
        }
        bool ok = false;
        // The older decryptFile path must reveal nothing either.
        QVERIFY(!IQEncryptedFile::decryptFile(path, &ok).contains("PLAINTEXT"));
    }
}

void TestProtectedFile::formatIsToldByTheHeader()
{
    const QString directory = freshDirectory();
    const QString source = directory + QStringLiteral("/source.jpg");
    const QString constantKey = directory + QStringLiteral("/constant.TFO");
    QVERIFY(writeFile(source, contentOf(5000)));
    // encryptFile writes the older constant-key format.
    QCOMPARE(IQEncryptedFile::encryptFile(source, constantKey),
             IQEncryptedFile::StoreResult::Stored);
    QCOMPARE(IQProtectedFile::formatOf(constantKey), Format::ConstantKey);
    const QString empty = directory + QStringLiteral("/empty.TFO");
    QVERIFY(writeFile(empty, QByteArray()));
    // An empty file has no header, so it is taken to be the older format.
    QCOMPARE(IQProtectedFile::formatOf(empty), Format::ConstantKey);
    // Both a missing path and a directory are reported as Unreadable.
    QCOMPARE(IQProtectedFile::formatOf(directory + QStringLiteral("/missing.TFO")),
             Format::Unreadable);
    QCOMPARE(IQProtectedFile::formatOf(directory), Format::Unreadable);
    const QString path = writeProtected(QByteArray(), {Kind::Thumbnail, photoName});
    QCOMPARE(IQProtectedFile::formatOf(path), Format::Protected);
    // The byte-array overload decides by the magic alone, whatever the version and kind bytes
    // hold.
    QCOMPARE(IQProtectedFile::formatOf(QByteArray("LCPROT\x09\x09")), Format::Protected);
    // Five bytes are too short to hold the magic, so the older format is assumed.
    QCOMPARE(IQProtectedFile::formatOf(QByteArray("LCPRO")), Format::ConstantKey);
}

void TestProtectedFile::identityOfVaultPaths()
{
    // A sample path, never touched on disk; only its text is parsed.
    const QString vault = QStringLiteral("/home/someone/.local/share/LumenCache/vault");
    // The kind and the name come from the path: the directory and extension give the kind, and the
    // file name without its extension gives the name.
    const Identity photo =
        Identity::ofVaultPath(vault + QStringLiteral("/TFO/") + photoName + QStringLiteral(".TFO"));
    QCOMPARE(photo.kind, Kind::Photo);
    QCOMPARE(photo.name, photoName);
    const Identity thumbnail =
        Identity::ofVaultPath(vault + QStringLiteral("/TFT/") + photoName + QStringLiteral(".TFT"));
    QCOMPARE(thumbnail.kind, Kind::Thumbnail);
    QCOMPARE(thumbnail.name, photoName);
    // A file name that is not in the vault's naming form gives an empty name.
    QVERIFY(Identity::ofVaultPath(vault + QStringLiteral("/TFO/holiday.jpg")).name.isEmpty());
}

LUMENCACHE_TEST_MAIN(TestProtectedFile)
#include "TestProtectedFile.moc"
