/*
 * Tests the AES-128-CBC helpers aesEncrypt, aesDecrypt and aesPaddedLength, and the in-place
 * aesEncryptBlocks and aesDecryptBlocks. Keys and IVs are given as text: only their first sixteen
 * bytes count, and shorter texts are zero-extended. Data is zero-padded to whole 16-byte blocks,
 * and decryption returns the padded length. Known answers pin the output bytes. The block
 * functions must reproduce the whole message's cipher text on any block-aligned piece when given
 * the cipher block before it.
 */
#include "support/TestMain.h"

#include "security/IQCipher.h"

#include <QTest>

namespace {
QString textFromBytes(const QByteArray& bytes)
{
    // Bytes below 0x80 are their own UTF-8 encoding, so such keys can be given as text.
    return QString::fromLatin1(bytes.constData(), bytes.size());
}
} // namespace

class TestCipher : public QObject
{
    Q_OBJECT

private slots:
    void knownAnswers_data();
    void knownAnswers();
    void paddingLengths_data();
    void paddingLengths();
    void onlyTheFirstSixteenKeyBytesCount();
    void shortKeyTextsAreZeroExtended();
    void wrongKeyGivesOtherBytes();
    void piecesDecryptAsTheWhole();
};

void TestCipher::knownAnswers_data()
{
    // Key and IV are text; a zero IV is written as sixteen NUL characters.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("iv");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    // FIPS-197 appendix C.1 (a single CBC block with a zero IV is plain AES).
    QTest::newRow("fips-197 C.1") << textFromBytes(
                                         QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"))
                                  << QString(16, QChar(0))
                                  << QByteArray::fromHex("00112233445566778899aabbccddeeff")
                                  << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    // Two chained blocks under the vault key, as `openssl enc -aes-128-cbc -nopad` gives them.
    QTest::newRow("vault key, chained")
        << QStringLiteral("5D0E7A31C94BF268") << QStringLiteral("5D0E7A31C94BF268")
        << QByteArray("LumenCache keeps photos private!")
        << QByteArray::fromHex("3e0fcde53927ee9541661ab44df7d81d"
                               "da7f1c70b58333116c835f449bc78315");
}

void TestCipher::knownAnswers()
{
    QFETCH(QString, key);
    QFETCH(QString, iv);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    // Compared as hex so that a mismatch prints readable bytes.
    QCOMPARE(aesEncrypt(plain, key, iv).toHex(), cipher.toHex());
    QCOMPARE(aesDecrypt(cipher, key, iv).toHex(), plain.toHex());
}

void TestCipher::paddingLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");
    // Lengths round up to the next multiple of 16 and 0 stays 0: 17 gives 32, and 1 MiB + 3 =
    // 1048579 gives 1048592.
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("1") << 1 << 16;
    QTest::newRow("15") << 15 << 16;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("17") << 17 << 32;
    QTest::newRow("1 MiB + 3") << (1 << 20) + 3 << (1 << 20) + 16;
}

void TestCipher::paddingLengths()
{
    QFETCH(int, length);
    QFETCH(int, expected);
    const QString key = QStringLiteral("C3F19B2D7740E86A");
    QByteArray plain(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        plain[i] = char(i * 7 + 1);

    // The key text also serves as the IV here.
    const QByteArray cipher = aesEncrypt(plain, key, key);
    QCOMPARE(cipher.size(), expected);
    QCOMPARE(aesPaddedLength(length), qint64(expected));

    const QByteArray back = aesDecrypt(cipher, key, key);
    // Decryption keeps the padded size; the next two checks show the plaintext followed by a zero
    // tail that callers must cut off themselves.
    QCOMPARE(back.size(), expected);
    QVERIFY(back.startsWith(plain));
    QCOMPARE(back.mid(length), QByteArray(expected - length, '\0'));
}

void TestCipher::onlyTheFirstSixteenKeyBytesCount()
{
    const QByteArray plain("a record of some forty bytes, give or take");
    // Eighteen characters; left(16) keeps exactly the part the cipher uses.
    const QString full = QStringLiteral("E2907C4AB81D36F5C9");
    const QString head = full.left(16);
    QCOMPARE(aesEncrypt(plain, full, full), aesEncrypt(plain, head, head));
    // The padded result is cut back to the plaintext length before comparing.
    QCOMPARE(aesDecrypt(aesEncrypt(plain, full, full), head, head).left(plain.size()), plain);
}

void TestCipher::shortKeyTextsAreZeroExtended()
{
    const QByteArray plain("0123456789abcdef");
    const QString shortKey = QStringLiteral("abc");
    // Three characters plus thirteen NULs make the sixteen bytes that the short key stands for.
    const QString padded = shortKey + QString(13, QChar(0));
    QCOMPARE(aesEncrypt(plain, shortKey, shortKey), aesEncrypt(plain, padded, padded));
    // Empty data gives empty output, even with an empty key and IV.
    QCOMPARE(aesEncrypt(QByteArray(), QString(), QString()), QByteArray());
    QCOMPARE(aesDecrypt(QByteArray(), QString(), QString()), QByteArray());
}

void TestCipher::wrongKeyGivesOtherBytes()
{
    const QByteArray plain("private photo bytes, 32 of them.");
    const QString right = QStringLiteral("5D0E7A31C94BF268");
    const QString wrong = QStringLiteral("C3F19B2D7740E86A");
    const QByteArray cipher = aesEncrypt(plain, right, right);
    // A wrong key still yields output, just not the plaintext.
    QVERIFY(aesDecrypt(cipher, wrong, wrong) != plain);
    // Damaged data of a length that is not a whole block still decrypts to whole blocks.
    QCOMPARE(aesDecrypt(cipher.left(20), right, right).size(), 32);
}

void TestCipher::piecesDecryptAsTheWhole()
{
    const QString key = QStringLiteral("5D0E7A31C94BF268");
    // Forty blocks. Without the i / 16 term, blocks 16 apart would be identical, because 7 * 16 *
    // 16 = 1792 is a multiple of 256; adding the block number keeps all forty distinct.
    QByteArray plain(16 * 40, '\0');
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = char(i * 7 + i / 16);
    const QByteArray cipher = aesEncrypt(plain, key, key);

    // Pieces from the start, from the middle and the last block alone, each given the cipher
    // block before it.
    const struct
    {
        int offset;
        int length;
    } pieces[] = {{0, 16}, {0, 16 * 40}, {16, 16 * 3}, {16 * 17, 16 * 20}, {16 * 39, 16}};
    for (const auto& piece : pieces) {
        QByteArray bytes = cipher.mid(piece.offset, piece.length);
        // At offset 0 no block precedes the piece and nullptr lets the IV chain; elsewhere the
        // chain value is the cipher block just before the piece.
        const char* previous = piece.offset == 0 ? nullptr : cipher.constData() + piece.offset - 16;
        // Decrypts in place, overwriting bytes.
        QVERIFY(aesDecryptBlocks(bytes.data(), bytes.size(), key, key, previous));
        QCOMPARE(bytes.toHex(), plain.mid(piece.offset, piece.length).toHex());
        // And back: the pieces encrypt to the whole's cipher text.
        QVERIFY(aesEncryptBlocks(bytes.data(), bytes.size(), key, key, previous));
        QCOMPARE(bytes.toHex(), cipher.mid(piece.offset, piece.length).toHex());
    }
    QByteArray partial = cipher.left(20);
    // 20 bytes are not whole blocks, so both in-place functions return false instead of padding.
    QVERIFY(!aesDecryptBlocks(partial.data(), partial.size(), key, key, nullptr));
    QVERIFY(!aesEncryptBlocks(partial.data(), partial.size(), key, key, nullptr));
}

LUMENCACHE_TEST_MAIN(TestCipher)
#include "TestCipher.moc"
