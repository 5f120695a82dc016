/*
 * Tests IQFieldCipher, which seals single text or integer column values under a vault key into
 * prefixed base64 strings and opens them again. Each seal is bound to its column and an optional
 * row key. Opening it with another column, row or value kind, or after any change to the string,
 * gives Result::Damaged and leaves the output untouched. A wiped key seals to an empty string and
 * opens as Result::Locked. Round trips run for both forms, through openText and openInteger, and
 * through an Opener from withOpener that reads Latin-1 views of the sealed bytes.
 */
#include "support/TestMain.h"

#include "security/IQFieldCipher.h"

#include <QTest>

#include <limits>

namespace {

using Result = IQFieldCipher::Result;

// A column name and a row key that the seals are bound to; any other column or row must fail to
// open.
const QString nameColumn = QStringLiteral("fileDisplayName");
const QString sizeColumn = QStringLiteral("fileSize");
const QString row = QStringLiteral("{0b9e4a1c-5f7d-4e2a-9c3b-7d1e2f3a4b5c}");

using Form = IQFieldCipher::Form;
// Every round trip and every refusal case runs once for each form.
const Form forms[] = {Form::Aes256Gcm, Form::XChaCha20Poly1305};

QLatin1String prefixOf(Form form)
{
    // The prefix names the form: lc2 for AES-256-GCM, lc1 for XChaCha20-Poly1305.
    return form == Form::Aes256Gcm ? QLatin1String("lc2:") : QLatin1String("lc1:");
}

// The sealed text with one character of its base64 changed (to another base64 character).
QString changedAt(const QString& sealed, int index)
{
    QString changed = sealed;
    // Choosing 'B' only when the character already is 'A' guarantees a change while staying inside
    // the base64 alphabet.
    changed[index] = sealed.at(index) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    return changed;
}

} // namespace

Q_DECLARE_METATYPE(Result)

class TestFieldCipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void textsRoundTrip_data();
    void textsRoundTrip();
    void integersRoundTrip_data();
    void integersRoundTrip();
    void onlyTheLengthRoundedUpShows();
    void misplacedOrChangedValuesAreRefused_data();
    void misplacedOrChangedValuesAreRefused();
    void wipedKeySealsAndOpensNothing();

private:
    // Generated once for the whole test case and shared by every test.
    std::shared_ptr<IQVaultKey> key;
};

void TestFieldCipher::initTestCase()
{
    key = IQVaultKey::generate();
    // Every test dereferences this key, so a failed generate stops the case here.
    QVERIFY(key);
}

void TestFieldCipher::textsRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("a photo's name") << QStringLiteral("IMG_2041.JPG");
    // 15, 16 and 17 bytes sit on either side of a 16-byte length boundary.
    QTest::newRow("15 bytes") << QStringLiteral("abcdefghijklmno");
    QTest::newRow("16 bytes") << QStringLiteral("abcdefghijklmnop");
    QTest::newRow("17 bytes") << QStringLiteral("abcdefghijklmnopq");
    QTest::newRow("Arabic, Japanese and an emoji")
        << QStringLiteral("\u0635\u0648\u0631\u0629 \u5199\u771f \U0001F4F7.png");
    // fromUtf8 with an explicit length of 3 keeps the NUL inside the string.
    QTest::newRow("a zero byte inside") << QString::fromUtf8("a\0b", 3);
    QTest::newRow("a long path") << QString(1000, QLatin1Char('x'));
}

void TestFieldCipher::textsRoundTrip()
{
    QFETCH(QString, value);
    for (const Form form : forms) {
        const QString sealed = IQFieldCipher::sealText(*key, nameColumn, value, row, form);
        QVERIFY(sealed.startsWith(prefixOf(form)));
        QVERIFY(IQFieldCipher::isSealed(sealed));
        QVERIFY(!IQFieldCipher::isSealed(value));
        // The plain value must not appear in the sealed text; the empty value is exempt because
        // every string contains it.
        QVERIFY(!sealed.contains(value) || value.isEmpty());
        // A fresh nonce each time: equal values do not look equal.
        QVERIFY(IQFieldCipher::sealText(*key, nameColumn, value, row, form) != sealed);
        // Preset so that a failed open would show; a null input must come back as an empty,
        // non-null string.
        QString back = QStringLiteral("left over");
        QCOMPARE(IQFieldCipher::openText(*key, nameColumn, sealed, back, row), Result::Ok);
        QCOMPARE(back, value.isNull() ? QString(QLatin1String("")) : value);
        // As a list keeps it until a helper opens it: the bytes the catalogue holds.
        const QByteArray compact = sealed.toLatin1();
        // Equal sizes show that every character of the sealed text is Latin-1, so the byte view
        // loses nothing.
        QCOMPARE(compact.size(), sealed.size());
        QString fromCompact;
        // withOpener hands the lambda an Opener bound to the key, and its result must be true.
        QVERIFY(IQFieldCipher::withOpener(*key, [&](const IQFieldCipher::Opener& opener) {
            QCOMPARE(opener.text(nameColumn, QLatin1String(compact), fromCompact, row), Result::Ok);
            // The same bytes under the size column are refused, because the column is bound into
            // the seal.
            QCOMPARE(opener.text(sizeColumn, QLatin1String(compact), fromCompact, row),
                     Result::Damaged);
        }));
        QCOMPARE(fromCompact, back);
    }
}

void TestFieldCipher::integersRoundTrip_data()
{
    QTest::addColumn<qint64>("value");
    QTest::newRow("0") << qint64(0);
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("a file size") << qint64(24117248);
    QTest::newRow("a date in milliseconds") << qint64(1702400000000);
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
}

void TestFieldCipher::integersRoundTrip()
{
    QFETCH(qint64, value);
    for (const Form form : forms) {
        // No row key here, and none is given when opening below.
        const QString sealed = IQFieldCipher::sealInteger(*key, sizeColumn, value, QString(), form);
        QVERIFY(sealed.startsWith(prefixOf(form)));
        // Every integer seals to the same length: its magnitude does not show.
        QCOMPARE(sealed.size(),
                 IQFieldCipher::sealInteger(*key, sizeColumn, 7, QString(), form).size());
        // Preset to a value outside the data set, so an open that never writes would be caught.
        qint64 back = 12345;
        QCOMPARE(IQFieldCipher::openInteger(*key, sizeColumn, sealed, back), Result::Ok);
        QCOMPARE(back, value);
        qint64 fromCompact = 0;
        QVERIFY(IQFieldCipher::withOpener(*key, [&](const IQFieldCipher::Opener& opener) {
            QCOMPARE(opener.integer(sizeColumn, QLatin1String(sealed.toLatin1()), fromCompact),
                     Result::Ok);
        }));
        QCOMPARE(fromCompact, value);
    }
}

void TestFieldCipher::onlyTheLengthRoundedUpShows()
{
    // Seals with the default form and no row key.
    const auto sealedLength = [this](int bytes) {
        return IQFieldCipher::sealText(*key, nameColumn, QString(bytes, QLatin1Char('a'))).size();
    };
    // Lengths 0 to 15 share one sealed length and 16 to 31 the next, so only the 16-byte bucket of
    // the length shows.
    QCOMPARE(sealedLength(0), sealedLength(15));
    QVERIFY(sealedLength(16) > sealedLength(15));
    QCOMPARE(sealedLength(16), sealedLength(31));
    // AES-GCM wherever the processor has AES instructions (every machine this runs on has).
    QCOMPARE(IQFieldCipher::preferredForm(), Form::Aes256Gcm);
    // The form chosen by default shows in the prefix.
    QVERIFY(IQFieldCipher::sealText(*key, nameColumn, QStringLiteral("x"))
                .startsWith(QLatin1String("lc2:")));
}

void TestFieldCipher::misplacedOrChangedValuesAreRefused_data()
{
    QTest::addColumn<QString>("sealed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<bool>("asInteger");
    for (const Form form : forms) {
        // The form is appended to each row name so the two passes do not collide.
        const QByteArray in = form == Form::Aes256Gcm ? " (lc2)" : " (lc1)";
        const auto newRow = [&in](const char* name) -> QTestData& {
            return QTest::newRow((QByteArray(name) + in).constData());
        };
        const QString name =
            IQFieldCipher::sealText(*key, nameColumn, QStringLiteral("IMG_2041.JPG"), row, form);
        const QString size = IQFieldCipher::sealInteger(*key, sizeColumn, 24117248, row, form);
        // Each row gets one thing wrong: the column, the row key, the kind of value, or the sealed
        // text itself.
        newRow("another column") << name << QStringLiteral("fileUTI") << row << false;
        newRow("another row") << name << nameColumn << QStringLiteral("{other}") << false;
        newRow("no row") << name << nameColumn << QString() << false;
        newRow("a text read as an integer") << name << nameColumn << row << true;
        newRow("an integer read as a text") << size << sizeColumn << row << false;
        // Index 6 lies just past the four-character prefix, in the nonce; 40 falls in the cipher
        // text, and three from the end in the tag.
        newRow("nonce changed") << changedAt(name, 6) << nameColumn << row << false;
        newRow("ciphertext changed") << changedAt(name, 40) << nameColumn << row << false;
        newRow("tag changed") << changedAt(size, size.size() - 3) << sizeColumn << row << true;
        // Dropping four characters removes a whole base64 group from the end.
        newRow("cut short") << name.left(name.size() - 4) << nameColumn << row << false;
        // '*' is outside the base64 alphabet.
        newRow("not base64") << name.left(10) + QLatin1Char('*') + name.mid(11) << nameColumn << row
                             << false;
        // A name seals to 56 bytes: its base64 ends in one '=', after a digit with two spare bits.
        const QLatin1String digits(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
        QString spareBit = name;
        // Flipping the lowest bit of the digit's alphabet index touches only spare bits, so the
        // decoded bytes stay the same; refusal here means non-canonical base64 is rejected.
        spareBit[name.size() - 2] = digits.at(digits.indexOf(name.at(name.size() - 2)) ^ 1);
        newRow("a spare bit set") << spareBit << nameColumn << row << false;
        // Without its '=' the base64 no longer ends in a whole group of four.
        newRow("padding cut") << name.left(name.size() - 1) << nameColumn << row << false;
        // 0x4100 has no Latin-1 form.
        newRow("a character past Latin-1")
            << name.left(20) + QChar(0x4100) + name.mid(21) << nameColumn << row << false;
        // A missing prefix, a bare prefix and an unsealed value must all give Damaged rather than
        // pass through.
        newRow("no prefix") << name.mid(4) << nameColumn << row << false;
        newRow("a plain value") << QStringLiteral("IMG_2041.JPG") << nameColumn << row << false;
        newRow("prefix only") << QString(prefixOf(form)) << nameColumn << row << false;
        // A valid seal made under a second generated key must still be refused.
        newRow("sealed under another key")
            << IQFieldCipher::sealText(*IQVaultKey::generate(), nameColumn, QStringLiteral("x"),
                                       row, form)
            << nameColumn << row << false;
        // The other form's prefix: another nonce length, another key, other additional data.
        newRow("relabelled") << QString(prefixOf(form == Form::Aes256Gcm ? Form::XChaCha20Poly1305
                                                                         : Form::Aes256Gcm)) +
                                    name.mid(4)
                             << nameColumn << row << false;
    }
}

void TestFieldCipher::misplacedOrChangedValuesAreRefused()
{
    QFETCH(QString, sealed);
    QFETCH(QString, column);
    QFETCH(QString, rowKey);
    QFETCH(bool, asInteger);
    if (asInteger) {
        qint64 value = 99;
        QCOMPARE(IQFieldCipher::openInteger(*key, column, sealed, value, rowKey), Result::Damaged);
        // On Damaged the output keeps its preset value.
        QCOMPARE(value, qint64(99));
    } else {
        QString value = QStringLiteral("untouched");
        QCOMPARE(IQFieldCipher::openText(*key, column, sealed, value, rowKey), Result::Damaged);
        QCOMPARE(value, QStringLiteral("untouched"));
    }
}

void TestFieldCipher::wipedKeySealsAndOpensNothing()
{
    // A separate key, so wiping it leaves the shared key intact.
    const auto wiped = IQVaultKey::generate();
    // Sealed while the key is still usable, so opening it after the wipe can be checked.
    const QString sealed = IQFieldCipher::sealText(*wiped, nameColumn, QStringLiteral("a"));
    wiped->wipe();
    QCOMPARE(IQFieldCipher::sealText(*wiped, nameColumn, QStringLiteral("a")), QString());
    QCOMPARE(IQFieldCipher::sealInteger(*wiped, sizeColumn, 1), QString());
    QString text;
    // Locked, not Damaged: even a value sealed under another key gives Locked below, so the key's
    // state is reported before any check of the data.
    QCOMPARE(IQFieldCipher::openText(*wiped, nameColumn, sealed, text), Result::Locked);
    qint64 number = 0;
    QCOMPARE(IQFieldCipher::openInteger(*wiped, sizeColumn,
                                        IQFieldCipher::sealInteger(*key, sizeColumn, 1), number),
             Result::Locked);
}

LUMENCACHE_TEST_MAIN(TestFieldCipher)
#include "TestFieldCipher.moc"
