/*
 * Checks the encrypted record files. It tests what writeSecureRecord puts on disk, byte for byte,
 * and how readSecureRecord treats damaged, missing or read-only files. It also checks that a
 * failed write leaves the old file and no leftovers, and where appDataDirectory puts records. The
 * helpers build the expected plain text by hand: a 32-bit big-endian entry count, then
 * QDataStream-style key and value strings, zero-padded to 16 bytes. The tests compare that text
 * with aesDecrypt of the file. Files live in one QTemporaryDir member shared by the slots; rows
 * that change permissions or limits get their own subfolder.
 */
#include "support/TestMain.h"

#include "PermissionOverride.h"

#include "security/IQCipher.h"
#include "security/IQSecureRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>

namespace {

// Passed as both secret arguments of aesEncrypt and aesDecrypt; the tests require the file to
// equal what that pairing produces.
const QString keyText = QStringLiteral("C3F19B2D7740E86A");

using Record = QMap<QString, QString>;

// Four bytes, most significant first, as QDataStream writes counts and lengths by default.
QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A QDataStream QString, spelled out: byte count, then UTF-16 big-endian code units.
QByteArray streamed(const QString& text)
{
    // A null string is written as length 0xFFFFFFFF with no data, which QDataStream uses to tell
    // it from an empty string of length 0.
    if (text.isNull())
        return be32(0xFFFFFFFFu);
    // The length is in bytes, two per UTF-16 unit: vendor has 6 units, so 12, written 0000000C.
    QByteArray bytes = be32(quint32(text.size() * 2));
    for (const QChar unit : text) {
        bytes.append(char(unit.unicode() >> 8));
        bytes.append(char(unit.unicode() & 0xFF));
    }
    return bytes;
}

// One map entry: the key string directly followed by the value string.
QByteArray entry(const QString& key, const QString& value)
{
    return streamed(key) + streamed(value);
}

QByteArray zeroPadded(QByteArray bytes)
{
    // Pads to the next multiple of 16 with zero bytes; the outer % 16 leaves an exact multiple
    // alone: 30 bytes become 32, 16 stay 16 and 0 stays 0.
    bytes.append(int((16 - bytes.size() % 16) % 16), '\0');
    return bytes;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so a comparison with expected bytes fails
    // instead of the helper stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written; Truncate drops any older, longer
    // content.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

const QFileDevice::Permissions ownerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions ownerAll = ownerReadWrite | QFileDevice::ExeOwner;

// Owner, group and other bits only (Qt adds the "User" bits for the current user).
QFileDevice::Permissions modeBits(const QString& path)
{
    return QFile::permissions(path) &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

Record passwordRecord()
{
    return {{QStringLiteral("vendor"), QStringLiteral("QLX")},
            {QStringLiteral("fingerPrint"), QStringLiteral("3141592653")},
            {QStringLiteral("username"), QStringLiteral("alice")},
            {QStringLiteral("password"), QStringLiteral("pbkdf2-sha256$1$c2FsdA==$aGFzaA==")}};
}

// The three ways failedWriteKeepsOldRecord makes a write fail: a directory at the record path, a
// folder that refuses new files, and a file size limit.
enum class WriteFailure
{
    TargetIsDirectory,
    ReadOnlyDirectory,
    FileSizeLimit
};

} // namespace

Q_DECLARE_METATYPE(Record)
Q_DECLARE_METATYPE(WriteFailure)

class TestSecureRecord : public QObject
{
    Q_OBJECT

private slots:
    void bytesOnDisk_data();
    void bytesOnDisk();
    void writeReplacesAndRestrictsPermissions();
    void damagedRecordsReadEmpty_data();
    void damagedRecordsReadEmpty();
    void missingRecordLeavesMapAlone();
    void readOnlyRecordStillReads();
    void failedWriteKeepsOldRecord_data();
    void failedWriteKeepsOldRecord();
    void dataDirectoryIsCreatedOwnerOnly();

private:
    // One temporary directory for the whole run; files in it persist between slots and rows, and
    // later writes replace them.
    QTemporaryDir scratch;
};

void TestSecureRecord::bytesOnDisk_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<QByteArray>("plain");

    // An empty map still writes its count: 4 bytes padded to one 16-byte block.
    QTest::newRow("no entries: a zero count padded to one block")
        << Record() << QByteArray::fromHex("00000000 000000000000000000000000");
    // The 26 bytes of the vendor entry, as documented for the format.
    QTest::newRow("vendor entry") << Record{{QStringLiteral("vendor"), QStringLiteral("QLX")}}
                                  << zeroPadded(
                                         QByteArray::fromHex("00000001"
                                                             "0000000C 00760065006E0064006F0072"
                                                             "00000006 0051004C0058"));
    // Descending key order: vendor, username, password, fingerPrint.
    const Record record = passwordRecord();
    QTest::newRow("password record")
        << record
        << zeroPadded(be32(4) + entry(QStringLiteral("vendor"), record.value("vendor")) +
                      entry(QStringLiteral("username"), record.value("username")) +
                      entry(QStringLiteral("password"), record.value("password")) +
                      entry(QStringLiteral("fingerPrint"), record.value("fingerPrint")));
    // A null value, an empty value and a character outside the BMP (a surrogate pair).
    QTest::newRow("null, empty and non-BMP values")
        << Record{{QStringLiteral("a"), QString()},
                  {QStringLiteral("b"), QStringLiteral("")},
                  {QStringLiteral("c"), QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80")}}
        << zeroPadded(QByteArray::fromHex("00000003"
                                          "00000002 0063 00000006 00E9D83DDE00"
                                          "00000002 0062 00000000"
                                          "00000002 0061 FFFFFFFF"));
}

void TestSecureRecord::bytesOnDisk()
{
    QFETCH(Record, record);
    QFETCH(QByteArray, plain);
    // Guards the table: every expected plain text must already be whole blocks.
    QCOMPARE(plain.size() % 16, 0);
    const QString path = scratch.filePath(QStringLiteral("record"));

    QVERIFY(writeSecureRecord(record, path, keyText));
    const QByteArray stored = fileBytes(path);
    // Equal sizes show the file holds only the encrypted blocks, with no header and no extra
    // padding block.
    QCOMPARE(stored.size(), plain.size());
    QCOMPARE(aesDecrypt(stored, keyText, keyText).toHex(' '), plain.toHex(' '));
    // Encrypting the expected plain text must give exactly the file, so the written bytes depend
    // only on the record and the key text.
    QCOMPARE(stored, aesEncrypt(plain, keyText, keyText));

    Record back;
    readSecureRecord(back, path, keyText);
    QCOMPARE(back, record);
}

void TestSecureRecord::writeReplacesAndRestrictsPermissions()
{
    const QString path = scratch.filePath(QStringLiteral("replaced"));
    // The file starts at 100 bytes with group and other read bits, so the write must both replace
    // the content and narrow the mode.
    QVERIFY(writeBytes(path, QByteArray(100, 'x')));
    QVERIFY(QFile::setPermissions(path, ownerReadWrite | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther));

    QVERIFY(writeSecureRecord(passwordRecord(), path, keyText));
    QCOMPARE(modeBits(path), ownerReadWrite);
    Record back;
    readSecureRecord(back, path, keyText);
    QCOMPARE(back, passwordRecord());

    QVERIFY(writeSecureRecord(Record(), path, keyText));
    // 16 bytes, not 100: the old content is replaced as a whole, not overwritten in part.
    QCOMPARE(fileBytes(path).size(), 16);
    // Only the record itself is left in the folder: no temporary files.
    QCOMPARE(QDir(scratch.path()).entryList({QStringLiteral("replaced*")}, QDir::Files),
             QStringList{QStringLiteral("replaced")});
}

void TestSecureRecord::damagedRecordsReadEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray plain = zeroPadded(be32(2) + entry("vendor", "QLX") + entry("user", "bob"));
    const QByteArray valid = aesEncrypt(plain, keyText, keyText);
    // Over 32 bytes, so cuts at 16 and 21 bytes really lose data: the plain text is 4 + 26 + 22 =
    // 52 bytes, padded to 64.
    QVERIFY(valid.size() > 32);

    QByteArray garbage(64, '\0');
    // A fixed byte pattern, the same on every run.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char(i * 37 + 11);
    QTest::newRow("garbage") << garbage;
    QTest::newRow("empty file") << QByteArray();
    // One whole block, then a cut five bytes into the second block.
    QTest::newRow("truncated to one block") << valid.left(16);
    QTest::newRow("truncated inside a block") << valid.left(21);
    const QString foreign = QStringLiteral("E2907C4AB81D36F5C9");
    // The same plain text, encrypted with different key text.
    QTest::newRow("foreign key text") << aesEncrypt(plain, foreign, foreign);
}

void TestSecureRecord::damagedRecordsReadEmpty()
{
    QFETCH(QByteArray, bytes);
    const QString path = scratch.filePath(QStringLiteral("damaged"));
    QVERIFY(writeBytes(path, bytes));
    // The map starts with a stale entry, so the check shows that a present but unreadable file
    // clears the map, while a missing file leaves it as it is.
    Record map{{QStringLiteral("stale"), QStringLiteral("entry")}};
    readSecureRecord(map, path, keyText);
    // On failure the message lists whichever keys were left behind.
    QVERIFY2(map.isEmpty(), qPrintable(QStringList(map.keys()).join(',')));
}

void TestSecureRecord::missingRecordLeavesMapAlone()
{
    const Record before{{QStringLiteral("kept"), QStringLiteral("as is")}};
    Record map = before;
    readSecureRecord(map, scratch.filePath(QStringLiteral("absent")), keyText);
    QCOMPARE(map, before);
    readSecureRecord(map, scratch.path(), keyText); // a directory is not a record either
    QCOMPARE(map, before);
}

void TestSecureRecord::readOnlyRecordStillReads()
{
    const QString path = scratch.filePath(QStringLiteral("read-only"));
    QVERIFY(writeSecureRecord(passwordRecord(), path, keyText));
    // Owner read only: the record can be read but not opened for writing.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));

    PermissionOverrideSuspended permissionsApply;
    QVERIFY(permissionsApply.active());
    // The probe confirms that the read-only mode really refuses a read-write open here, so a
    // successful read shows readSecureRecord needs no write access.
    QFile probe(path);
    QVERIFY2(!probe.open(QIODevice::ReadWrite), "the record should not be writable here");

    Record back;
    readSecureRecord(back, path, keyText);
    QCOMPARE(back, passwordRecord());
}

void TestSecureRecord::failedWriteKeepsOldRecord_data()
{
    QTest::addColumn<WriteFailure>("failure");
    QTest::newRow("target is a directory") << WriteFailure::TargetIsDirectory;
    QTest::newRow("read-only directory") << WriteFailure::ReadOnlyDirectory;
    QTest::newRow("file size limit cuts the write short") << WriteFailure::FileSizeLimit;
}

void TestSecureRecord::failedWriteKeepsOldRecord()
{
    QFETCH(WriteFailure, failure);
    // A subfolder per row, so the final listing sees only what this row made and the permission
    // change stays local.
    QTemporaryDir folder(scratch.filePath(QStringLiteral("folder-XXXXXX")));
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("record"));
    const Record oldRecord{{QStringLiteral("vendor"), QStringLiteral("QLX")}};
    Record newRecord = passwordRecord();
    // A 200-character value adds 400 bytes of string data, well past the 40-byte limit, while the
    // old one-entry record is 32 bytes.
    newRecord.insert(QStringLiteral("padding"), QString(200, QLatin1Char('p')));

    // The directory row needs no old record: mkdir puts a directory at the record path instead.
    if (failure == WriteFailure::TargetIsDirectory)
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(writeSecureRecord(oldRecord, path, keyText));
    const QByteArray before = fileBytes(path);

    bool written = true;
    switch (failure) {
    case WriteFailure::TargetIsDirectory:
        written = writeSecureRecord(newRecord, path, keyText);
        break;
    case WriteFailure::ReadOnlyDirectory: {
        // Owner read and search only: the existing file stays reachable, but nothing new can be
        // created in the folder.
        QVERIFY(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            PermissionOverrideSuspended permissionsApply;
            QVERIFY(permissionsApply.active());
            written = writeSecureRecord(newRecord, path, keyText);
        }
        // Write permission is given back so the temporary folder can be removed.
        QVERIFY(QFile::setPermissions(folder.path(), ownerAll));
        break;
    }
    case WriteFailure::FileSizeLimit: {
        // Files may grow to 40 bytes: the write of the new record stops part-way.
        rlimit saved = {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is ignored so that going over the limit makes the write fail or return short
        // instead of ending the process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = 40;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        written = writeSecureRecord(newRecord, path, keyText);
        // The old limit and handler are restored right after the write, so no later file write in
        // the run is limited.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        break;
    }
    }

    QVERIFY(!written);
    if (failure == WriteFailure::TargetIsDirectory) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        // For the other rows the old file is byte for byte unchanged and still reads back, so the
        // new record was not written into it in place.
        QCOMPARE(fileBytes(path), before);
        Record back;
        readSecureRecord(back, path, keyText);
        QCOMPARE(back, oldRecord);
    }
    // Hidden entries are listed too, so a leftover temporary file of any name fails the check; in
    // the directory row, record is the directory itself.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("record")});
}

void TestSecureRecord::dataDirectoryIsCreatedOwnerOnly()
{
    // A fresh account: not even ~/.local exists yet.
    QVERIFY(QDir(QDir::homePath() + QStringLiteral("/.local")).removeRecursively());

    // appDataDirectory must create every missing level under the home folder and give the last one
    // owner-only mode.
    const QString directory = appDataDirectory();
    QVERIFY(directory.startsWith(QDir::homePath() + QStringLiteral("/.local/share/")));
    QVERIFY(directory.endsWith(QLatin1Char('/') + QCoreApplication::applicationName()));
    QVERIFY(QFileInfo(directory).isDir());
    QCOMPARE(modeBits(directory), ownerAll);
    // A record path is the data directory, a slash and the record name.
    QCOMPARE(secureRecordPath(QStringLiteral("com.lumencache.UD")),
             directory + QStringLiteral("/com.lumencache.UD"));

    // An existing directory is used as it is.
    QVERIFY(QFile::setPermissions(directory,
                                  ownerAll | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    QCOMPARE(appDataDirectory(), directory);
    QCOMPARE(modeBits(directory), ownerAll | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
}

LUMENCACHE_TEST_MAIN(TestSecureRecord)
#include "TestSecureRecord.moc"
