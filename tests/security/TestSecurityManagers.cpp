/*
 * Tests for the password store, the security-settings store, the stored password-hash format and
 * the unlock throttle. Before each test, init deletes both secure records and the wrong-password
 * count file. As a result, every test starts with nothing on disk, and nothing written by one test
 * reaches the next. Records are planted and read back directly with writeSecureRecord and
 * readSecureRecord, using the same names and keys the managers use. That lets a test store a
 * record of any shape, or inspect exactly what a manager wrote. A second manager built afterwards
 * reads only what is on disk, so it shows what the next start of the program would see. The
 * throttle tests move a ManualClock by hand, so delays are checked to the millisecond without
 * waiting.
 */
#include "support/TestMain.h"

#include "FileSizeLimit.h"
#include "support/ManualClock.h"

#include "security/IQMachineFingerprint.h"
#include "security/IQPasswordHash.h"
#include "security/IQPasswordManager.h"
#include "security/IQSecureRecord.h"
#include "security/IQSecurityManager.h"
#include "security/IQUnlockThrottle.h"

#include <QFile>
#include <QTest>

#include <limits>

#include <openssl/evp.h>

namespace {

using Record = QMap<QString, QString>;

// Name and key of the password record as IQPasswordManager reads and writes it, so records planted
// here are the ones it loads.
const QString passwordRecordName = QStringLiteral("com.lumencache.UD");
const QString passwordKey = QStringLiteral("C3070C11A10A9C99");
// Name and key of the security-settings record that IQSecurityManager loads and saves.
const QString securityRecordName = QStringLiteral("com.lumencache.US");
const QString securityKey = QStringLiteral("E2907C4AB81D36F5C9");
const QString user = QStringLiteral("alice");
// A stored hash is this prefix, then the iteration count, the base64 salt and the base64 hash,
// joined by '$'.
const QString hashPrefix = QStringLiteral("pbkdf2-sha256$");

QString thisMachine()
{
    // The fingerprint is compared against record fields, which are QStrings, so it is converted
    // here once.
    return QString::fromUtf8(machineFingerprint());
}

// A record with the given values; a null value leaves its key out.
Record recordOf(std::initializer_list<std::pair<const char*, QString>> values)
{
    Record record;
    for (const auto& value : values) {
        // Only a null QString() drops the key, which is how rows describe a record with a missing
        // field.
        if (!value.second.isNull())
            record.insert(QString::fromLatin1(value.first), value.second);
    }
    return record;
}

Record passwordRecord()
{
    Record record;
    // The result of readSecureRecord is not checked; callers compare the map that comes back.
    readSecureRecord(record, secureRecordPath(passwordRecordName), passwordKey);
    return record;
}

void writePasswordRecord(const Record& record)
{
    // A failed QVERIFY here returns from this helper only, but the failure is still logged against
    // the calling test.
    QVERIFY(writeSecureRecord(record, secureRecordPath(passwordRecordName), passwordKey));
}

// A hash in the stored form, made here with OpenSSL directly.
QString craftedHash(const QString& password, int iterations, const QByteArray& salt)
{
    const QByteArray secret = password.toUtf8();
    // 32 bytes is the SHA-256 output size; the "short hash" row shows a shorter hash is rejected
    // as invalid.
    QByteArray hash(32, '\0');
    // Derives the hash with any iteration count and salt, so tests can build weak or odd hashes
    // that hashPassword itself would not produce.
    PKCS5_PBKDF2_HMAC(secret.constData(), secret.size(),
                      reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(),
                      iterations, EVP_sha256(), hash.size(),
                      reinterpret_cast<unsigned char*>(hash.data()));
    // For example, 1000 iterations give "pbkdf2-sha256$1000$" followed by the base64 salt, another
    // '$' and the base64 hash.
    return hashPrefix + QString::number(iterations) + '$' + QString::fromLatin1(salt.toBase64()) +
           '$' + QString::fromLatin1(hash.toBase64());
}

} // namespace

class TestSecurityManagers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nothingStored();
    void passwordRecordAcceptance_data();
    void passwordRecordAcceptance();
    void rejectedRecordKeepsLoadedPassword();
    void verifyIsExact_data();
    void verifyIsExact();
    void onlyAHashIsKept();
    void saveLeavesTheFieldsAlone();
    void failedWritesChangeNothing();
    void legacyPlainRecordIsUpgraded();
    void weakHashIsUpgraded();
    void hashForms_data();
    void hashForms();
    void securityRecord_data();
    void securityRecord();
    void securitySaveRoundTrip();
    void unlockDelays_data();
    void unlockDelays();
    void wrongPasswordCountSurvivesARestart();
    void rightPasswordResetsTheCount();
    void damagedCountFileReadsAsNone_data();
    void damagedCountFileReadsAsNone();

private:
    // Reads the manager's private in-memory password, which onlyAHashIsKept shows holds the stored
    // hash text, never the plain password.
    static QString field(const IQPasswordManager& manager) { return manager.password; }
};

// Qt runs init before every test function, so each one starts with no password record, no security
// record and no failure count.
void TestSecurityManagers::init()
{
    QFile::remove(secureRecordPath(passwordRecordName));
    QFile::remove(secureRecordPath(securityRecordName));
    QFile::remove(IQUnlockThrottle::defaultFilePath());
}

void TestSecurityManagers::nothingStored()
{
    IQPasswordManager passwords;
    // With no record, load fails and verify refuses every input, including an empty user name and
    // an empty password.
    QVERIFY(!passwords.load(user));
    QVERIFY(!passwords.verify(user, QString()));
    QVERIFY(!passwords.verify(QString(), QString()));
    QVERIFY(!passwords.verify(user, QStringLiteral("secret-1")));

    IQSecurityManager security;
    // Loading with no record still succeeds; the "no record" row of securityRecord shows that load
    // then leaves the fields as they were, so these zeros come from construction.
    QVERIFY(security.load());
    QCOMPARE(security.securityLevel, 0);
    QCOMPARE(security.lockOnMinimize, 0);
}

void TestSecurityManagers::passwordRecordAcceptance_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<bool>("accepted");

    const QString machine = thisMachine();
    const QString hashed = hashPassword(QStringLiteral("secret-1"));
    const QString legacy = QStringLiteral("secret-1");
    const auto row = [&](const char* name, const QString& vendor, const QString& fingerPrint,
                         const QString& userName, const QString& password, bool accepted) {
        // Each rejected row differs from the accepted hashed record in exactly one field.
        QTest::newRow(name) << recordOf({{"vendor", vendor},
                                         {"fingerPrint", fingerPrint},
                                         {"username", userName},
                                         {"password", password}})
                            << accepted;
    };
    row("hashed record", "QLX", machine, user, hashed, true);
    // A plain-text password from an older version is still accepted on load;
    // legacyPlainRecordIsUpgraded covers how it is rewritten.
    row("plain record of an older version", "QLX", machine, user, legacy, true);
    // "QLx" differs from "QLX" only in case, so the vendor is compared case-sensitively.
    row("other vendor", "QLx", machine, user, hashed, false);
    row("no vendor", QString(), machine, user, hashed, false);
    // One extra leading character makes the fingerprint differ, so the comparison is exact, not a
    // prefix match.
    row("other machine", "QLX", QStringLiteral("1") + machine, user, hashed, false);
    row("no fingerprint", "QLX", QString(), user, hashed, false);
    // "Alice" against "alice" shows the user name is also compared case-sensitively.
    row("other user", "QLX", machine, QStringLiteral("Alice"), hashed, false);
    // The salt "!!" is not base64, so the hash is malformed and the record is refused at load
    // time, not only at verify.
    row("damaged hash", "QLX", machine, user, hashPrefix + QStringLiteral("400000$!!$AAAA"), false);
}

void TestSecurityManagers::passwordRecordAcceptance()
{
    QFETCH(Record, record);
    QFETCH(bool, accepted);
    writePasswordRecord(record);

    IQPasswordManager passwords;
    // Load and verify must agree for every row; "secret-2" must never verify, whether the record
    // is accepted or not.
    QCOMPARE(passwords.load(user), accepted);
    QCOMPARE(passwords.verify(user, QStringLiteral("secret-1")), accepted);
    QVERIFY(!passwords.verify(user, QStringLiteral("secret-2")));
}

void TestSecurityManagers::rejectedRecordKeepsLoadedPassword()
{
    IQPasswordManager passwords;
    // setCredentials also writes the record, which the next line immediately overwrites with one
    // from another vendor.
    passwords.setCredentials(user, QStringLiteral("first-pass"));
    writePasswordRecord(recordOf({{"vendor", QStringLiteral("XYZ")},
                                  {"fingerPrint", thisMachine()},
                                  {"username", user},
                                  {"password", QStringLiteral("other-pass")}}));
    // Not accepted: nothing changes and the answer is whether a password is loaded.
    QVERIFY(passwords.load(user));
    QVERIFY(passwords.verify(user, QStringLiteral("first-pass")));
    QVERIFY(!passwords.verify(user, QStringLiteral("other-pass")));

    // No record at all: the password is forgotten.
    init();
    QVERIFY(!passwords.load(user));
    QVERIFY(!passwords.verify(user, QStringLiteral("first-pass")));
}

void TestSecurityManagers::verifyIsExact_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // The leading blank makes any trimming, case folding or added blank produce a different
    // string, so each row catches one kind of loose match.
    const QString set = QStringLiteral(" Secret-1");
    QTest::newRow("exact") << user << set << true;
    QTest::newRow("without the leading blank") << user << set.trimmed() << false;
    QTest::newRow("with a trailing blank") << user << set + ' ' << false;
    QTest::newRow("other case") << user << set.toLower() << false;
    QTest::newRow("other user") << QStringLiteral("bob") << set << false;
    QTest::newRow("empty user") << QString() << set << false;
    QTest::newRow("empty password") << user << QString() << false;
}

void TestSecurityManagers::verifyIsExact()
{
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    IQPasswordManager passwords;
    // setCredentials writes the record as well, which is what lets the second manager load it.
    QVERIFY(passwords.setCredentials(user, QStringLiteral(" Secret-1")));
    QCOMPARE(passwords.verify(userName, password), accepted);

    // The same answer from the record, in a program started afresh.
    IQPasswordManager restarted;
    QVERIFY(restarted.load(user));
    QCOMPARE(restarted.verify(userName, password), accepted);
}

void TestSecurityManagers::onlyAHashIsKept()
{
    const QString password = QStringLiteral("correct horse");
    IQPasswordManager passwords;
    QVERIFY(passwords.setCredentials(user, password));

    const Record record = passwordRecord();
    QCOMPARE(record.value("vendor"), QStringLiteral("QLX"));
    QCOMPARE(record.value("username"), user);
    QCOMPARE(record.value("fingerPrint"), thisMachine());
    const QString stored = record.value("password");
    // New hashes always use the current passwordHashIterations count.
    QVERIFY(stored.startsWith(hashPrefix + QString::number(passwordHashIterations) + '$'));
    // The plain password must not appear anywhere in the stored text.
    QVERIFY(!stored.contains(password));
    // In memory the manager keeps the same hash string it wrote, never the plain password.
    QCOMPARE(field(passwords), stored);

    // A fresh salt each time: the same password never gives the same hash twice.
    IQPasswordManager again;
    QVERIFY(again.setCredentials(user, password));
    // Each call draws a new salt, so storing the same password twice gives different record text,
    // and both still verify.
    QVERIFY(passwordRecord().value("password") != stored);
    QVERIFY(again.verify(user, password));
}

void TestSecurityManagers::saveLeavesTheFieldsAlone()
{
    IQPasswordManager passwords;
    QVERIFY(passwords.setCredentials(user, QStringLiteral("in-force")));
    // save writes only the record, while the in-memory password stays "in-force" until a later
    // load.
    QVERIFY(passwords.save(user, QStringLiteral("on-disk")));
    QVERIFY(passwords.verify(user, QStringLiteral("in-force")));

    IQPasswordManager restarted;
    QVERIFY(restarted.load(user));
    QVERIFY(restarted.verify(user, QStringLiteral("on-disk")));
}

void TestSecurityManagers::failedWritesChangeNothing()
{
    IQPasswordManager passwords;
    QVERIFY(passwords.setCredentials(user, QStringLiteral("first-pass")));
    IQSecurityManager security;
    QVERIFY(security.save(1, true));
    const Record passwordBefore = passwordRecord();
    {
        // With the size limit at zero, every record write in this scope fails.
        FileSizeLimit fullDisk(0);
        QVERIFY(fullDisk.active());
        QVERIFY(!passwords.setCredentials(user, QStringLiteral("other-pass")));
        // A failed write under a new user name must not switch the in-memory user either.
        QVERIFY(!passwords.setCredentials(QStringLiteral("bob"), QStringLiteral("other-pass")));
        QVERIFY(!security.save(0, false));
    }
    // What is in force is what the next start reads: the old values.
    QVERIFY(passwords.verify(user, QStringLiteral("first-pass")));
    QVERIFY(!passwords.verify(user, QStringLiteral("other-pass")));
    QVERIFY(!passwords.verify(QStringLiteral("bob"), QStringLiteral("other-pass")));
    // The record read back equals the map captured before the failed writes.
    QCOMPARE(passwordRecord(), passwordBefore);
    QCOMPARE(security.securityLevel, 1);
    QCOMPARE(security.lockOnMinimize, 1);
    IQSecurityManager restarted;
    QVERIFY(restarted.load());
    QCOMPARE(restarted.securityLevel, 1);
    QCOMPARE(restarted.lockOnMinimize, 1);
}

void TestSecurityManagers::legacyPlainRecordIsUpgraded()
{
    const QString password = QStringLiteral("old secret");
    writePasswordRecord(recordOf({{"vendor", QStringLiteral("QLX")},
                                  {"fingerPrint", thisMachine()},
                                  {"username", user},
                                  {"password", password}}));
    IQPasswordManager passwords;
    QVERIFY(passwords.load(user));
    // Load converts a plain record to a hash in memory at once; the record on disk is only
    // rewritten after a successful verify.
    QVERIFY(field(passwords).startsWith(hashPrefix));

    // A wrong answer rewrites nothing.
    QVERIFY(!passwords.verify(user, QStringLiteral("old secreT")));
    // The wrong answer differs from the real password only in the case of the last letter, and the
    // record still holds the plain text.
    QCOMPARE(passwordRecord().value("password"), password);

    QVERIFY(passwords.verify(user, password));
    const Record upgraded = passwordRecord();
    QVERIFY(upgraded.value("password").startsWith(hashPrefix));
    QCOMPARE(upgraded.value("username"), user);
    QCOMPARE(field(passwords), upgraded.value("password"));

    IQPasswordManager restarted;
    QVERIFY(restarted.load(user));
    QVERIFY(restarted.verify(user, password));
    QCOMPARE(passwordRecord(), upgraded); // already current: not written again
}

void TestSecurityManagers::weakHashIsUpgraded()
{
    // 1000 iterations is below the current count, so a successful verify must rewrite the record
    // with a stronger hash.
    const QString weak = craftedHash(QStringLiteral("pass-word"), 1000, "0123456789abcdef");
    writePasswordRecord(recordOf({{"vendor", QStringLiteral("QLX")},
                                  {"fingerPrint", thisMachine()},
                                  {"username", user},
                                  {"password", weak}}));
    IQPasswordManager passwords;
    QVERIFY(passwords.load(user));
    // A wrong guess leaves the weak hash on disk; only the right password triggers the rewrite.
    QVERIFY(!passwords.verify(user, QStringLiteral("pass-wor")));
    QCOMPARE(passwordRecord().value("password"), weak);
    QVERIFY(passwords.verify(user, QStringLiteral("pass-word")));
    const QString stronger = passwordRecord().value("password");
    QVERIFY(stronger.startsWith(hashPrefix + QString::number(passwordHashIterations) + '$'));
    // The rewritten hash still verifies the same password.
    QVERIFY(verifyPasswordHash(QStringLiteral("pass-word"), stronger));
}

void TestSecurityManagers::hashForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("matches");

    const QByteArray salt = "salt-of-16-bytes";
    const QString good = craftedHash(QStringLiteral("Pa55word"), 2000, salt);
    // After splitting on '$', index 0 is the scheme, 1 the iteration count, 2 the salt and 3 the
    // hash; with() replaces one of them.
    const QStringList parts = good.split('$');
    const auto with = [&](int index, const QString& value) {
        QStringList changed = parts;
        changed[index] = value;
        return changed.join('$');
    };
    QByteArray flipped = QByteArray::fromBase64(parts.at(3).toLatin1());
    // Flipping the lowest bit of the last byte gives a hash that is still well formed but no
    // longer matches.
    flipped[31] = char(flipped[31] ^ 1);

    QTest::newRow("well formed") << good << true << true;
    QTest::newRow("hash of another password")
        << craftedHash(QStringLiteral("pa55word"), 2000, salt) << true << false;
    QTest::newRow("one bit of the hash changed")
        << with(3, QString::fromLatin1(flipped.toBase64())) << true << false;
    // The iteration count is part of the derivation, so "2001" parses as valid but no longer
    // matches.
    QTest::newRow("other iteration count") << with(1, QStringLiteral("2001")) << true << false;
    QTest::newRow("zero iterations") << with(1, QStringLiteral("0")) << false << false;
    // A count this large is refused as invalid rather than computed.
    QTest::newRow("absurd iteration count")
        << with(1, QStringLiteral("2000000000")) << false << false;
    // "2e3" is refused, so the count must be plain decimal digits.
    QTest::newRow("iterations not a number") << with(1, QStringLiteral("2e3")) << false << false;
    QTest::newRow("empty salt") << with(2, QString()) << false << false;
    QTest::newRow("salt not base64") << with(2, QStringLiteral("c2Fs*dA==")) << false << false;
    QTest::newRow("short hash") << with(3, QStringLiteral("AAAA")) << false << false;
    QTest::newRow("other scheme") << with(0, QStringLiteral("pbkdf2-sha1")) << false << false;
    // A fifth '$' field makes the whole string invalid.
    QTest::newRow("extra field") << good + QStringLiteral("$x") << false << false;
    QTest::newRow("plain text") << QStringLiteral("Pa55word") << false << false;
}

void TestSecurityManagers::hashForms()
{
    QFETCH(QString, stored);
    QFETCH(bool, valid);
    QFETCH(bool, matches);
    // isValidPasswordHash checks only the form; verifyPasswordHash needs a valid form and the
    // right password, so every invalid row also has matches false.
    QCOMPARE(isValidPasswordHash(stored), valid);
    QCOMPARE(verifyPasswordHash(QStringLiteral("Pa55word"), stored), matches);
}

void TestSecurityManagers::securityRecord_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<Record>("record");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lock");

    // The fields start at 7 and 9 so that "left as they were" shows.
    const QString machine = thisMachine();
    const auto record = [](const QString& vendor, const QString& fingerPrint, const QString& level,
                           const QString& lock) {
        return recordOf({{"vendor", vendor},
                         {"fingerPrint", fingerPrint},
                         {"securityLevel", level},
                         {"lockOnMinimize", lock}});
    };
    QTest::newRow("high, lock on minimise") << true << record("QLX", machine, "1", "1") << 1 << 1;
    QTest::newRow("standard, no lock") << true << record("QLX", machine, "0", "0") << 0 << 0;
    // Values that are not numbers read as 0, and so do missing values in the next row.
    QTest::newRow("not numbers read as 0")
        << true << record("QLX", machine, "High", "yes") << 0 << 0;
    QTest::newRow("missing values read as 0")
        << true << record("QLX", machine, QString(), QString()) << 0 << 0;
    // A record from another vendor or another machine is ignored, and the preset 7 and 9 stay.
    QTest::newRow("other vendor") << true << record("ABC", machine, "1", "1") << 7 << 9;
    QTest::newRow("other machine") << true << record("QLX", "12345", "1", "1") << 7 << 9;
    QTest::newRow("no record") << false << Record() << 7 << 9;
}

void TestSecurityManagers::securityRecord()
{
    QFETCH(bool, written);
    QFETCH(Record, record);
    QFETCH(int, level);
    QFETCH(int, lock);
    if (written)
        QVERIFY(writeSecureRecord(record, secureRecordPath(securityRecordName), securityKey));
    IQSecurityManager security;
    // The impossible values 7 and 9 show whether load assigned the fields or left them.
    security.securityLevel = 7;
    security.lockOnMinimize = 9;
    QVERIFY(security.load());
    QCOMPARE(security.securityLevel, level);
    QCOMPARE(security.lockOnMinimize, lock);
}

void TestSecurityManagers::securitySaveRoundTrip()
{
    IQSecurityManager security;
    // A successful save updates the fields in memory too and stores the bool as the text "1".
    QVERIFY(security.save(1, true));
    QCOMPARE(security.securityLevel, 1);
    QCOMPARE(security.lockOnMinimize, 1);
    Record record;
    readSecureRecord(record, secureRecordPath(securityRecordName), securityKey);
    QCOMPARE(record, recordOf({{"vendor", QStringLiteral("QLX")},
                               {"fingerPrint", thisMachine()},
                               {"securityLevel", QStringLiteral("1")},
                               {"lockOnMinimize", QStringLiteral("1")}}));

    IQSecurityManager restarted;
    QVERIFY(restarted.load());
    QCOMPARE(restarted.securityLevel, 1);
    QCOMPARE(restarted.lockOnMinimize, 1);

    // One manager's save is seen by another's load, because both use the same record.
    QVERIFY(restarted.save(0, false));
    QVERIFY(security.load());
    QCOMPARE(security.securityLevel, 0);
    QCOMPARE(security.lockOnMinimize, 0);
}

void TestSecurityManagers::unlockDelays_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("seconds");
    // Fewer than three failures cost nothing.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("two") << 2 << 0;
    // From the third failure the wait doubles: 3 gives 1 second, 4 gives 2, 5 gives 4, 6 gives 8
    // and 7 gives 16, that is 2 to the power (failures minus 3).
    QTest::newRow("three") << 3 << 1;
    QTest::newRow("four") << 4 << 2;
    QTest::newRow("five") << 5 << 4;
    QTest::newRow("six") << 6 << 8;
    QTest::newRow("seven") << 7 << 16;
    // At 8 failures the doubling would reach 32, which is capped at 30 seconds.
    QTest::newRow("eight: 32 is cut to 30") << 8 << 30;
    QTest::newRow("nine") << 9 << 30;
    // 40 failures would need a shift of 37 bits, more than an int holds, yet the result must still
    // be the 30-second cap.
    QTest::newRow("forty (no shift overflow)") << 40 << 30;
    QTest::newRow("largest int") << std::numeric_limits<int>::max() << 30;
    // Negative counts, down to the smallest int, give no delay.
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("smallest int") << std::numeric_limits<int>::min() << 0;
}

void TestSecurityManagers::unlockDelays()
{
    QFETCH(int, failures);
    QFETCH(int, seconds);
    QCOMPARE(unlockDelaySeconds(failures), seconds);
}

void TestSecurityManagers::wrongPasswordCountSurvivesARestart()
{
    // The clock is moved forward by hand through time.now; the throttle reads it when computing
    // remainingMs.
    ManualClock time;
    const QString path = IQUnlockThrottle::defaultFilePath();
    // The count file lies in the application's data directory.
    QVERIFY(path.startsWith(appDataDirectory() + QLatin1Char('/')));
    IQUnlockThrottle throttle;
    QCOMPARE(throttle.failures(), 0);
    QCOMPARE(throttle.remainingMs(), qint64(0));
    for (int failure = 1; failure <= 2; ++failure) {
        throttle.recordFailure();
        QCOMPARE(throttle.failures(), failure);
        QCOMPARE(throttle.remainingMs(), qint64(0));
    }
    throttle.recordFailure();
    QCOMPARE(throttle.failures(), 3);
    // The third failure starts a 1-second wait; after 400 ms have passed, 600 ms remain.
    QCOMPARE(throttle.remainingMs(), qint64(1000));
    time.now += 400;
    QCOMPARE(throttle.remainingMs(), qint64(600));
    // Stored at once, readable by the owner only.
    QCOMPARE(IQUnlockThrottle::readCount(path), 3);
    QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser);

    // The next start reads the count and waits the whole delay again before the next attempt.
    IQUnlockThrottle restarted;
    QCOMPARE(restarted.failures(), 3);
    // A new throttle waits the full delay for the stored count from its own start, 1000 ms here,
    // not the 600 ms left before.
    QCOMPARE(restarted.remainingMs(), qint64(1000));
    time.now += 1000;
    QCOMPARE(restarted.remainingMs(), qint64(0));
    // Counted on from there, also when another object counted meanwhile.
    restarted.recordFailure();
    QCOMPARE(restarted.failures(), 4);
    QCOMPARE(restarted.remainingMs(), qint64(2000));
    throttle.recordFailure();
    QCOMPARE(throttle.failures(), 5);
    QCOMPARE(throttle.remainingMs(), qint64(4000));
    // A throttle built from the path explicitly reads the same file.
    QCOMPARE(IQUnlockThrottle(path).failures(), 5);
}

void TestSecurityManagers::rightPasswordResetsTheCount()
{
    ManualClock time;
    const QString path = IQUnlockThrottle::defaultFilePath();
    IQUnlockThrottle throttle;
    for (int failure = 0; failure < 4; ++failure)
        throttle.recordFailure();
    // Four failures mean a 2-second wait, which a success then clears.
    QCOMPARE(throttle.remainingMs(), qint64(2000));
    throttle.recordSuccess();
    QCOMPARE(throttle.failures(), 0);
    QCOMPARE(throttle.remainingMs(), qint64(0));
    // A success deletes the count file instead of writing 0.
    QVERIFY(!QFile::exists(path));
    IQUnlockThrottle restarted;
    QCOMPARE(restarted.failures(), 0);
    QCOMPARE(restarted.remainingMs(), qint64(0));
    // Counting starts again from nothing: three more before any wait.
    restarted.recordFailure();
    QCOMPARE(restarted.failures(), 1);
    QCOMPARE(restarted.remainingMs(), qint64(0));
}

void TestSecurityManagers::damagedCountFileReadsAsNone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::newRow("a count") << QByteArray("6\n") << 6;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("text") << QByteArray("many\n") << 0;
    QTest::newRow("negative") << QByteArray("-4\n") << 0;
    // A number beyond int reads as 0, while the next value fits an int and is cut to 1000000
    // instead.
    QTest::newRow("beyond int") << QByteArray("99999999999999\n") << 0;
    // Raw bytes that are not text read as 0.
    QTest::newRow("binary") << QByteArray("\x00\xff\x13", 3) << 0;
    QTest::newRow("very large, capped") << QByteArray("2000000000\n") << 1000000;
}

void TestSecurityManagers::damagedCountFileReadsAsNone()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    ManualClock time;
    QFile file(IQUnlockThrottle::defaultFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    IQUnlockThrottle throttle;
    QCOMPARE(throttle.failures(), count);
    // The delay follows from the count read: 6 gives 8 s, and the capped 1000000 gives the
    // 30-second maximum.
    QCOMPARE(throttle.remainingMs(), qint64(unlockDelaySeconds(count)) * 1000);
    // A wrong password after a damaged file counts from what was read (a huge count no further,
    // so it never overflows).
    throttle.recordFailure();
    // The stored count is one more than what was read, but never above 1000000: 6 becomes 7, while
    // 1000000 stays 1000000.
    QCOMPARE(IQUnlockThrottle::readCount(file.fileName()), qMin(count + 1, 1000000));
}

LUMENCACHE_TEST_MAIN(TestSecurityManagers)
#include "TestSecurityManagers.moc"
