/*
 * Checks how the machine fingerprint is built from the text of system queries, one stage at a
 * time. queryWmic pulls value lines out of query output. fingerprintSourceText takes the UUID
 * value, or else the first value of each fallback query. fingerprintFromSourceText turns the
 * chosen text into a decimal number. Each stage is fed fixed bytes through data-driven rows, so
 * the rules are pinned without running a query. The last test runs the whole chain on the machine
 * at hand and checks that it agrees with the stages.
 */
#include "support/TestMain.h"

#include "platform/Platform.h"
#include "security/IQMachineFingerprint.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <string>

namespace {
using Lines = QList<QByteArray>;
// An all-F UUID row, with trailing blanks and CR LF as a query prints it, which
// fingerprintSourceText passes over in favour of the fallbacks.
const QByteArray allF = "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF  \r\n";
} // namespace

class TestMachineFingerprint : public QObject
{
    Q_OBJECT

private slots:
    void queryOutputs_data();
    void queryOutputs();
    void queryReadsAnyDevice();
    void sourceText_data();
    void sourceText();
    void fingerprintOfSource_data();
    void fingerprintOfSource();
    void thisMachine();
};

void TestMachineFingerprint::queryOutputs_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("found");
    QTest::addColumn<Lines>("lines");

    // A value line keeps its trailing blanks and CR LF; only the header line and the bare CR LF
    // line are dropped.
    QTest::newRow("header, blank line, value")
        << QByteArray("UUID                                  \r\n\r\n"
                      "4C4C4544-0042-3510-8052-B4C04F563132  \r\n")
        << true << Lines{"4C4C4544-0042-3510-8052-B4C04F563132  \r\n"};
    QTest::newRow("lines before the header are ignored")
        << QByteArray("Node,Error\r\nnoise\r\nProcessorId       \r\nBFEBFBFF000906EA  \r\n") << true
        << Lines{"BFEBFBFF000906EA  \r\n"};
    QTest::newRow("several values and blank lines")
        << QByteArray("SerialNumber\r\n\r\nWD-1\r\n\r\nS3Z2\r\n\r\n") << true
        << Lines{"WD-1\r\n", "S3Z2\r\n"};
    // Only a line that is exactly CR LF is dropped as blank: a blank followed by CR LF, and a lone
    // LF, both come back as values.
    QTest::newRow("blank lines only count when exactly CR LF")
        << QByteArray("SerialNumber\r\n \r\n\n") << true << Lines{" \r\n", "\n"};
    QTest::newRow("every header line is skipped")
        << QByteArray("UUID\r\nX\r\nSerialNumber\r\nY\r\n") << true << Lines{"X\r\n", "Y\r\n"};
    // A LF-only header is accepted, and a last value with no line end is returned as read.
    QTest::newRow("value without line end") << QByteArray("UUID\nlast") << true << Lines{"last"};
    // found is true only when at least one value line was collected; a missing header, a header
    // with nothing after it, a lower-case or indented header word and empty output all give false
    // and an empty list.
    QTest::newRow("no header") << QByteArray("4C4C4544\r\n\r\n") << false << Lines{};
    QTest::newRow("header only") << QByteArray("UUID  \r\n\r\n\r\n") << false << Lines{};
    QTest::newRow("headers are case-sensitive and start the line")
        << QByteArray("uuid\r\nX\r\n Serialnumber\r\nY\r\n") << false << Lines{};
    QTest::newRow("empty output") << QByteArray() << false << Lines{};

    // 300 characters and a line end arrive as pieces of 127, 127 and 48 bytes.
    QByteArray longValue;
    for (int i = 0; i < 300; ++i)
        longValue += char('A' + i % 26);
    // 300 = 127 + 127 + 46, and the CR LF joins the last piece, making it 48 bytes; each piece is
    // a separate entry.
    QTest::newRow("long line in 127-byte pieces")
        << QByteArray("SerialNumber\r\n") + longValue + "\r\n"
        << true << Lines{longValue.left(127), longValue.mid(127, 127), longValue.mid(254) + "\r\n"};
    // A piece that happens to start with a header word is taken for a header.
    const QByteArray filler(127, 'x');
    // The first piece is the 127 filler bytes with no line end; the next piece begins with UUID,
    // so it is skipped as a header, leaving only the filler and the following line.
    QTest::newRow("continuation piece that looks like a header")
        << QByteArray("UUID\r\n") + filler + "UUID-like tail\r\nvalue\r\n"
        << true << Lines{filler, "value\r\n"};
}

void TestMachineFingerprint::queryOutputs()
{
    QFETCH(QByteArray, output);
    QFETCH(bool, found);
    QFETCH(Lines, lines);
    Lines collected;
    // queryWmic appends to the list it is given, so collected starts empty to compare exactly with
    // the expected lines.
    QCOMPARE(queryWmic(output, collected), found);
    QCOMPARE(collected, lines);
}

void TestMachineFingerprint::queryReadsAnyDevice()
{
    // A device handed over unopened is opened for reading; lines already in the list stay.
    QByteArray output("UUID\r\n\r\nabc\r\n");
    QBuffer device(&output);
    Lines lines{"kept\r\n"};
    QVERIFY(queryWmic(device, lines));
    QCOMPARE(lines, (Lines{"kept\r\n", "abc\r\n"}));
}

void TestMachineFingerprint::sourceText_data()
{
    QTest::addColumn<QByteArray>("uuidOutput");
    QTest::addColumn<Lines>("fallbackOutputs");
    QTest::addColumn<QByteArray>("source");

    // Three fallback outputs: one with no blank line after its header, one with a blank line, and
    // one with two values, of which only the first is used.
    const Lines fallbacks{
        "ProcessorId  \r\nBFEBFBFF000906EA  \r\n",
        "SerialNumber  \r\n\r\nJ7Q2XK2  \r\n",
        "SerialNumber  \r\nWD-FIRST  \r\nWD-SECOND  \r\n",
    };
    // The first value line of each fallback, joined in order, with trailing blanks and line ends
    // kept.
    const QByteArray fallbackSource = "BFEBFBFF000906EA  \r\nJ7Q2XK2  \r\nWD-FIRST  \r\n";

    // A real UUID is returned alone as its first value line with its line end, and the fallbacks
    // are not used.
    QTest::newRow("uuid wins") << QByteArray("UUID  \r\n\r\n4C4C4544-VALUE-1\r\nsecond\r\n")
                               << fallbacks << QByteArray("4C4C4544-VALUE-1\r\n");
    // Several values: only the first counts (with several disks, the first disk).
    QTest::newRow("placeholder uuid: first line of each fallback")
        << QByteArray("UUID  \r\n") + allF << fallbacks << fallbackSource;
    // The placeholder is recognised in either case and with LF-only line ends.
    QTest::newRow("placeholder uuid in lower case")
        << QByteArray("UUID\nffffffff-ffff-ffff-ffff-ffffffffffff\n") << fallbacks
        << fallbackSource;
    QTest::newRow("uuid query without values")
        << QByteArray("UUID  \r\n\r\n") << fallbacks << fallbackSource;
    // Empty output, a header with no value and output with no header each add nothing, so only the
    // one valid fallback reaches the text.
    QTest::newRow("failed fallbacks add nothing")
        << QByteArray() << Lines{"", "SerialNumber\r\n\r\n", fallbacks.at(1), "garbage\r\n"}
        << QByteArray("J7Q2XK2  \r\n");
    // With no usable source the text is empty, which fingerprintFromSourceText maps to its fixed
    // fallback number.
    QTest::newRow("nothing works") << QByteArray() << Lines{"", ""} << QByteArray();
    QTest::newRow("placeholder uuid and no fallbacks")
        << QByteArray("UUID\r\n") + allF << Lines{} << QByteArray();
}

void TestMachineFingerprint::sourceText()
{
    QFETCH(QByteArray, uuidOutput);
    QFETCH(Lines, fallbackOutputs);
    QFETCH(QByteArray, source);
    QCOMPARE(fingerprintSourceText(uuidOutput, fallbackOutputs), source);
}

void TestMachineFingerprint::fingerprintOfSource_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("fingerprint");
    // Values of std::hash<std::string> (libstdc++, 64-bit), low 32 bits, worked out separately.
    QTest::newRow("empty: the fixed fallback value") << QByteArray() << QByteArray("507914862");
    QTest::newRow("uuid line") << QByteArray("4C4C4544-0042-3510-8052-B4C04F563132\r\n")
                               << QByteArray("2480931431");
    QTest::newRow("machine id line")
        << QByteArray("0123456789abcdef0123456789abcdef\n") << QByteArray("608541123");
}

void TestMachineFingerprint::fingerprintOfSource()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, fingerprint);
    QCOMPARE(fingerprintFromSourceText(source), fingerprint);
    // The literal pins the number; the recomputation shows how it is made: std::hash of the bytes,
    // cut to 32 bits by quint32 and written in decimal.
    const std::size_t hash = std::hash<std::string>{}(source.toStdString());
    QCOMPARE(fingerprintFromSourceText(source), QByteArray::number(quint32(hash)));
}

void TestMachineFingerprint::thisMachine()
{
    const QByteArray fingerprint = machineFingerprint();
    // A quint32 in decimal: 0, or up to ten digits with no leading zero, since the largest value,
    // 4294967295, has ten.
    QVERIFY(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]{0,9})$"))
                .match(QString::fromLatin1(fingerprint))
                .hasMatch());
    // A second call must give the same number.
    QCOMPARE(machineFingerprint(), fingerprint);
    // The machine identifier is read as the value line of a UUID query.
    const QByteArray identifier = machineIdentifierText();
    // An empty identifier skips this check; otherwise the identifier plus a LF line end must hash
    // to the same fingerprint.
    if (!identifier.isEmpty())
        QCOMPARE(fingerprint, fingerprintFromSourceText(identifier + '\n'));
}

LUMENCACHE_TEST_MAIN(TestMachineFingerprint)
#include "TestMachineFingerprint.moc"
