/*
 * Pins the vault key and the recovery code against known answers and checks how each fails. The
 * vault key lends its bytes only inside a use() callback for one of three purposes, so the helpers
 * copy them out there. wipe() zeroes every lent copy and makes later use() calls refuse. Recovery
 * codes are read back with fromText(), whose tolerance for how people type and whose check group
 * are probed row by row.
 */
#include "support/TestMain.h"

#include "security/IQRecoveryKey.h"
#include "security/IQVaultKey.h"

#include <QRegularExpression>
#include <QTest>

#include <cstring>

namespace {

using Purpose = IQVaultKey::Purpose;

// Copies the key for one purpose out of the callback. If use() refuses, as it does after wipe(),
// the callback never runs and the result stays empty.
QByteArray bytesOf(const IQVaultKey& key, Purpose purpose)
{
    QByteArray bytes;
    key.use(purpose, [&](const unsigned char* lent) {
        bytes = QByteArray(reinterpret_cast<const char*>(lent), IQVaultKey::keyBytes);
    });
    return bytes;
}

// The key 00 01 02 ... 1f, as if unwrapped from a key file.
std::shared_ptr<IQVaultKey> countingKey()
{
    // Fills the secret with 0, 1, ..., 31 and reports success, so fromSecret() hands back a key
    // whose Wrap bytes are exactly these.
    return IQVaultKey::fromSecret([](unsigned char* key) {
        for (std::size_t i = 0; i < IQVaultKey::keyBytes; ++i)
            key[i] = static_cast<unsigned char>(i);
        return true;
    });
}

// Copies IQRecoveryKey::keyBytes bytes; the known answers below show these are twenty.
QByteArray keyOf(const IQRecoveryKey& key)
{
    return QByteArray(reinterpret_cast<const char*>(key.data()), IQRecoveryKey::keyBytes);
}

// The code of the key 00 01 02 ... 13, worked out apart from the program (base32 by hand, the
// check with Python's hashlib.blake2b).
const QString countingCode = QStringLiteral("000G-40R4-0M30-E209-185G-R38E-1W81-24GK-BNCQ");

} // namespace

class TestVaultKey : public QObject
{
    Q_OBJECT

private slots:
    void derivedKeysKnownAnswer();
    void generatedKeysDiffer();
    void wipeZeroesEveryKeyAndRefusesUse();
    void failedSecretGivesNoKey();

    void recoveryCodeKnownAnswer();
    void recoveryCodeReadsAsPeopleType_data();
    void recoveryCodeReadsAsPeopleType();
    void recoveryCodeMistakesAreCaught_data();
    void recoveryCodeMistakesAreCaught();
    void everySingleTypoIsCaught();
    void generatedRecoveryCodesReadBack();
};

void TestVaultKey::derivedKeysKnownAnswer()
{
    // Pinned: another context or subkey number would leave every protected vault unreadable.
    const auto key = countingKey();
    QVERIFY(key);
    // Wrap gives back the secret unchanged, while Files and Fields are derived from it, so only
    // those two pinned values move if the derivation changes.
    QCOMPARE(bytesOf(*key, Purpose::Wrap).toHex(),
             QByteArray("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    QCOMPARE(bytesOf(*key, Purpose::Files).toHex(),
             QByteArray("1cfe7450f3bb11ba32f6658312234b8ef6e8b69e39c9b7cfab5486b16f1a883a"));
    QCOMPARE(bytesOf(*key, Purpose::Fields).toHex(),
             QByteArray("64f47ade6b41b948cde6b1e5dea49615717a49f7fabc08550db2349ff9232db8"));
    // The key check is 16 bytes, 32 hex digits, and it is pinned along with the keys.
    QCOMPARE(key->keyCheck().toHex(), QByteArray("fd542be23daa863e7fab488527bae76c"));
}

void TestVaultKey::generatedKeysDiffer()
{
    const auto first = IQVaultKey::generate();
    const auto second = IQVaultKey::generate();
    QVERIFY(first && second);
    QVERIFY(bytesOf(*first, Purpose::Wrap) != bytesOf(*second, Purpose::Wrap));
    QVERIFY(first->keyCheck() != second->keyCheck());
    QCOMPARE(first->keyCheck().size(), int(IQVaultKey::checkBytes));
    // A generated key must not be all zeros, which is also what wipe() leaves behind.
    QVERIFY(bytesOf(*first, Purpose::Wrap) != QByteArray(IQVaultKey::keyBytes, '\0'));
}

void TestVaultKey::wipeZeroesEveryKeyAndRefusesUse()
{
    const auto key = IQVaultKey::generate();
    QVERIFY(key);
    const QByteArray check = key->keyCheck();
    QList<const unsigned char*> lent;
    for (const Purpose purpose : {Purpose::Wrap, Purpose::Files, Purpose::Fields}) {
        // Keeps each lent pointer beyond its callback so the memory can be read again after
        // wipe(). Each must hold nonzero bytes before the wipe.
        QVERIFY(key->use(purpose, [&](const unsigned char* bytes) { lent.append(bytes); }));
        QVERIFY(QByteArray(reinterpret_cast<const char*>(lent.last()), IQVaultKey::keyBytes) !=
                QByteArray(IQVaultKey::keyBytes, '\0'));
    }

    key->wipe();
    QVERIFY(key->isWiped());
    // The guarded memory stays mapped (read-only) until the object goes: what wipe() left there
    // can be read back.
    for (const unsigned char* bytes : lent)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), IQVaultKey::keyBytes),
                 QByteArray(IQVaultKey::keyBytes, '\0'));
    bool called = false;
    // After wipe(), use() returns false and never calls the callback.
    QVERIFY(!key->use(Purpose::Files, [&](const unsigned char*) { called = true; }));
    QVERIFY(!called);
    // The key check survives wipe(), so it still identifies the key afterwards.
    QCOMPARE(key->keyCheck(), check);
    key->wipe(); // twice is harmless
    QVERIFY(key->isWiped());
}

void TestVaultKey::failedSecretGivesNoKey()
{
    // A secret callback that returns false gives a null pointer.
    QVERIFY(!IQVaultKey::fromSecret([](unsigned char*) { return false; }));
}

void TestVaultKey::recoveryCodeKnownAnswer()
{
    const auto key = IQRecoveryKey::fromText(countingCode);
    QVERIFY(key);
    QCOMPARE(keyOf(*key).toHex(), QByteArray("000102030405060708090a0b0c0d0e0f10111213"));
    // text() gives back the exact printed form, dashes and capitals included, so reading and
    // writing round-trip.
    QCOMPARE(key->text(), countingCode);
}

void TestVaultKey::recoveryCodeReadsAsPeopleType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("as printed") << countingCode;
    QTest::newRow("lower case") << countingCode.toLower();
    QTest::newRow("spaces for dashes") << QString(countingCode).replace(QLatin1Char('-'), ' ');
    QTest::newRow("run together") << QString(countingCode).remove(QLatin1Char('-'));
    QTest::newRow("blanks around, tabs and doubled dashes")
        << QStringLiteral("  000G--40R4\t0M30 - E209-185G-R38E-1W81-24GK-BNCQ\n");
    QTest::newRow("O for 0, I and l for 1")
        << QStringLiteral("OOOG-40R4-0M30-E2O9-I85G-R38E-lW8I-24GK-BNCQ");
}

void TestVaultKey::recoveryCodeReadsAsPeopleType()
{
    QFETCH(QString, typed);
    const auto key = IQRecoveryKey::fromText(typed);
    QVERIFY(key);
    QCOMPARE(keyOf(*key).toHex(), QByteArray("000102030405060708090a0b0c0d0e0f10111213"));
}

void TestVaultKey::recoveryCodeMistakesAreCaught_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("a group left out") << QStringLiteral("000G-40R4-0M30-E209-185G-R38E-1W81-BNCQ");
    QTest::newRow("a character more") << countingCode + QLatin1Char('0');
    // Swapping two neighbouring characters keeps the length and the alphabet, so only the check
    // group can catch it.
    QTest::newRow("neighbours swapped")
        << QStringLiteral("000G-40R4-0M30-E290-185G-R38E-1W81-24GK-BNCQ");
    QTest::newRow("U, which no code holds")
        << QStringLiteral("000G-40R4-0M30-E209-185G-R38E-1W81-24GK-BNCU");
    QTest::newRow("a letter outside the alphabet")
        << QStringLiteral("000G-40R4-0M30-E209-185G-R38E-1W81-24GK-BNC\u00c9");
    QTest::newRow("punctuation") << QStringLiteral("000G.40R4.0M30.E209.185G.R38E.1W81.24GK.BNCQ");
}

void TestVaultKey::recoveryCodeMistakesAreCaught()
{
    QFETCH(QString, typed);
    QVERIFY(!IQRecoveryKey::fromText(typed));
}

void TestVaultKey::everySingleTypoIsCaught()
{
    // Every character of the code replaced by every other one: the check group catches each.
    const QString alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
    int tried = 0;
    // Dashes are skipped, so only the 36 code characters are replaced.
    for (int i = 0; i < countingCode.size(); ++i) {
        if (countingCode.at(i) == QLatin1Char('-'))
            continue;
        for (const QChar other : alphabet) {
            if (other == countingCode.at(i))
                continue;
            QString typo = countingCode;
            typo[i] = other;
            QVERIFY2(!IQRecoveryKey::fromText(typo), qPrintable(typo));
            ++tried;
        }
    }
    // Nine groups of four give 36 characters, and each is replaced by the 31 other letters of the
    // 32-letter alphabet: 36 × 31 = 1116 attempts.
    QCOMPARE(tried, 36 * 31);
}

void TestVaultKey::generatedRecoveryCodesReadBack()
{
    // The same 32 letters as the alphabet above, in nine dash-joined groups of four: 9 × 4 × 5 =
    // 180 bits, of which 160 are the 20-byte key.
    const QRegularExpression form(
        QStringLiteral("^([0-9A-HJKMNP-TV-Z]{4}-){8}[0-9A-HJKMNP-TV-Z]{4}$"));
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const auto key = IQRecoveryKey::generate();
        QVERIFY(key);
        const QString code = key->text();
        QVERIFY2(form.match(code).hasMatch(), qPrintable(code));
        const auto back = IQRecoveryKey::fromText(code);
        QVERIFY(back);
        QCOMPARE(keyOf(*back), keyOf(*key));
        seen.insert(code);
    }
    // Twenty distinct codes show that generate() does not repeat itself within a run.
    QCOMPARE(seen.size(), 20);
}

LUMENCACHE_TEST_MAIN(TestVaultKey)
#include "TestVaultKey.moc"
