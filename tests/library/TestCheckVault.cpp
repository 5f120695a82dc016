/*
 * Drives the library frame's vault check end to end, and the report's text builders on their own.
 * init empties the catalogue, removes every vault file and resets the journal, so each test
 * damages a known vault. The tests then call checkVault while a ModalScript answers the report's
 * message box and any repair questions. The answer wrapper copies the report's icon and details
 * into a Box beside the texts the script collects. The language test uses no frame: it hands
 * made-up Findings to IQVaultCheckReport::summary and details, with a translator and layout
 * direction set only for its duration.
 */
#include "support/TestMain.h"
#include "support/VaultContents.h"

#include "LibraryFrameKit.h"

#include "library/IQLibraryFrame.h"
#include "library/IQVaultCheckReport.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQVaultCheck.h"
#include "storage/IQVaultJournal.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// The user's check of the vault, from the library: what the report says for each kind of fault,
// and that files are recovered and entries removed only once the user agreed.

using namespace libraryframe;

namespace {

// Looks key up in the report's translation context, so the expected texts follow whichever
// translator is installed: the loaded translation, the NewKeyTexts of initTestCase, or a test
// row's own.
QString reportText(const char* key)
{
    return QCoreApplication::translate("IQVaultCheckReport", key);
}

// The damage one row of faultsAreReportedAndRepairedOnlyWithConsent does before the check; only
// MissingFileAndOrphan leads to questions that can repair anything.
enum class Fault
{
    MissingFileAndOrphan,
    CutFile,
    FlippedByte,
};

// A message box step that also records the box's icon and details.
struct Box
{
    // Stays NoIcon, and details stays empty, when the step never met a message box.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString details;
};

// Wraps script.messageBox(button). Before the click, it copies the box's icon and detailed text
// into box, when one is given. Other widgets still reach click, which returns false for them, so
// the script records them and waits for the box.
ModalScript::Step answer(ModalScript& script, QMessageBox::StandardButton button,
                         Box* box = nullptr)
{
    const ModalScript::Step click = script.messageBox(button);
    return [click, box](QWidget* modal) {
        auto* message = qobject_cast<QMessageBox*>(modal);
        // Read before click runs, because the click answers the box and closes it.
        if (message && box)
            *box = {message->icon(), message->detailedText()};
        return click(modal);
    };
}

} // namespace

// Registers Fault with Qt's meta-type system, so QTest::addColumn<Fault> and QFETCH can carry it.
Q_DECLARE_METATYPE(Fault)

class TestCheckVault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void healthyVaultSaysSo();
    void faultsAreReportedAndRepairedOnlyWithConsent_data();
    void faultsAreReportedAndRepairedOnlyWithConsent();
    void reportReadsInEveryLanguage_data();
    void reportReadsInEveryLanguage();

private:
    std::shared_ptr<IQEncryptedFile> addPhoto(const QString& name, const QColor& color)
    {
        return libraryframe::addPhoto(sources.path(), name, color);
    }

    // The plain pictures addPhoto writes here before storing them in the vault; the directory
    // lives as long as the test object.
    QTemporaryDir sources;
    // Installed once in initTestCase and used by every test, so it is a member that outlives them
    // all.
    NewKeyTexts newKeyTexts;
};

void TestCheckVault::initTestCase()
{
    loadTranslation();
    // Gives the keys that NewKeyTexts lists their English sentences, with the %1 and %2 places
    // that reportText(...).arg fills below.
    QCoreApplication::installTranslator(&newKeyTexts);
    QVERIFY(sources.isValid());
}

void TestCheckVault::init()
{
    QVERIFY(emptyCatalogue());
    // Files of earlier tests' faults, which no catalogue row names any more.
    for (const QString& path : vaultFiles())
        QVERIFY(QFile::remove(path));
    // Each test also starts from a reset journal, so names that earlier tests recorded or forgot
    // do not bear on this check.
    QVERIFY(IQVaultJournal::reset());
}

void TestCheckVault::healthyVaultSaysSo()
{
    addPhoto(QStringLiteral("a.jpg"), Qt::red);
    addPhoto(QStringLiteral("b.jpg"), Qt::blue);
    IQLibraryFrame frame;
    show(frame);
    ModalScript script;
    Box box;
    // A single step: the report's box, answered Ok, with its icon and details recorded into box.
    script.run({answer(script, QMessageBox::Ok, &box)});
    frame.checkVault();
    // checkVault runs as a job, so the test waits up to slow until the script has answered the
    // box.
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    // Both photos' contents were compared with the checksums taken at import.
    QCOMPARE(script.texts,
             QStringList{reportText("IDS_CHECK_NO_PROBLEMS") + QStringLiteral("\n\n") +
                         reportText("IDS_CHECK_COUNTS").arg("2", "4") + QLatin1Char(' ') +
                         reportText("IDS_CHECK_HASH_COUNTS").arg("2")});
    // The healthy report carries the Information icon and no details; the fault rows below expect
    // Warning.
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY(box.details.isEmpty());
    // The box can close while the job is still ending; the test waits for it before the frame is
    // destroyed.
    QTRY_VERIFY(!frame.jobRunning());
}

void TestCheckVault::faultsAreReportedAndRepairedOnlyWithConsent_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("missing file, and a file without an entry") << Fault::MissingFileAndOrphan;
    QTest::newRow("cut file") << Fault::CutFile;
    QTest::newRow("flipped byte under a stored checksum") << Fault::FlippedByte;
}

void TestCheckVault::faultsAreReportedAndRepairedOnlyWithConsent()
{
    QFETCH(Fault, fault);
    // kept stays intact in every row; damaged is the photo each fault acts on.
    const auto kept = addPhoto(QStringLiteral("kept.jpg"), Qt::green);
    const auto damaged = addPhoto(QStringLiteral("damaged.jpg"), Qt::red);
    // line is the bulleted fault text expected right after the report's heading. questions lists
    // the follow-up questions in the order they are asked, and stays empty for rows that offer no
    // repair.
    QString line;
    QStringList questions;
    switch (fault) {
    case Fault::MissingFileAndOrphan: {
        // damaged's entry now names a file that is gone, which gives the missing-file fault.
        QVERIFY(QFile::remove(damaged->filePath));
        // Stored, then its entry lost without a crash of ours: not listed in the journal.
        const auto orphan =
            IQEncryptedFile::create(writePicture(sources.path(), "lost.jpg", Qt::blue));
        // The orphan is stored by create, but no catalogue row is inserted for it as addPhoto
        // would. Forgetting its name in the journal leaves a vault file that nothing names.
        QVERIFY(orphan && IQVaultJournal::forget({IQVaultJournal::nameOf(orphan->filePath)}));
        line = QStringLiteral("• ") + reportText("IDS_CHECK_MISSING").arg("1") +
               QStringLiteral("\n• ") + reportText("IDS_CHECK_ORPHANS").arg("1");
        // The recover question names the album the file goes into, "Recovered"; the remove
        // question counts the one photo whose file is missing.
        questions << reportText("IDS_CHECK_RECOVER_QUESTION").arg("1", "Recovered")
                  << reportText("IDS_CHECK_REMOVE_QUESTION").arg("1");
        break;
    }
    case Fault::CutFile:
        // The file becomes sixteen bytes shorter than it was stored, which is reported as cut
        // short; no repair is offered.
        QVERIFY(QFile::resize(damaged->filePath, QFileInfo(damaged->filePath).size() - 16));
        line = QStringLiteral("• ") + reportText("IDS_CHECK_CUT").arg("1");
        break;
    case Fault::FlippedByte: {
        // The import stored the checksum of the photo's bytes; one byte of its file changes.
        QVERIFY(!damaged->facts.sha256.isEmpty());
        QFile file(damaged->filePath);
        // Overwrites the byte at offset 100 in place. The size stays the same, so only the
        // comparison with the import's checksum can catch it.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(100) && file.putChar('\x5a'));
        file.close();
        line = QStringLiteral("• ") + reportText("IDS_CHECK_CONTENT_CHANGED").arg("1");
        break;
    }
    }
    // Snapshots of the vault and the catalogue, taken to show that the declined round changes
    // neither.
    const QStringList files = vaultFiles();
    const QStringList rows = names(IQDatabaseMgr::instance()->allFiles());

    IQLibraryFrame frame;
    show(frame);
    ModalScript script;
    Box box;
    // First every offer is declined: nothing changes.
    QList<ModalScript::Step> steps{answer(script, QMessageBox::Ok, &box)};
    // One No for each expected question, in the order they come after the report.
    for (int i = 0; i < questions.size(); ++i)
        steps << answer(script, QMessageBox::No);
    script.run(steps);
    frame.checkVault();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QTRY_VERIFY(!frame.jobRunning());
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The report's text must start with the found-problems heading, a newline, the fault lines and
    // a blank line; on failure the whole text is printed.
    QVERIFY2(script.texts.first().startsWith(reportText("IDS_CHECK_FOUND_PROBLEMS") +
                                             QLatin1Char('\n') + line + QStringLiteral("\n\n")),
             qPrintable(script.texts.first()));
    // The details name the photo concerned.
    QVERIFY2(box.details.contains(QStringLiteral("\n    damaged.jpg")), qPrintable(box.details));
    // Every text after the report must be a question, so both the questions' wording and their
    // order are checked.
    QCOMPARE(script.texts.mid(1), questions);
    QCOMPARE(vaultFiles(), files);
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), rows);
    // The cut and flipped rows offer nothing to repair, so they end after the declined round.
    if (questions.isEmpty())
        return;

    // Then both are accepted: the file without an entry is recovered, the entry without a file
    // goes (with its thumbnail), and the library shows it.
    steps = {answer(script, QMessageBox::Ok)};
    // This time every question is answered Yes.
    for (int i = 0; i < questions.size(); ++i)
        steps << answer(script, QMessageBox::Yes);
    // Cleared so that texts.mid(1) below holds only this round's questions.
    script.texts.clear();
    script.run(steps);
    frame.checkVault();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QCOMPARE(script.texts.mid(1), questions);
    // damaged.jpg's entry is gone, and the orphan is back under the numbered "Recovered" name.
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()),
             (QStringList{"Recovered 0001.jpg", "kept.jpg"}));
    // Recovering created the album named in the question; it is the catalogue's only album.
    QCOMPARE(albumNames(), QStringList{"Recovered"});
    QVERIFY(!QFileInfo::exists(damaged->fileThumbnail));
    // After both repairs, every file in the vault belongs to the catalogue.
    QCOMPARE(vaultFiles(), cataloguedVaultFiles());
    // The tree shows the new album under its third top-level entry without a reload.
    QCOMPARE(tree(frame)->topLevelItem(2)->childCount(), 1);
    QStringList listed = listedNames(frame);
    // Sorted, because the grid's order is not what this test checks.
    listed.sort();
    QCOMPARE(listed, (QStringList{"Recovered 0001.jpg", "kept.jpg"}));

    // Checked again, the vault is healthy.
    script.texts.clear();
    // script keeps its texts across runs, which is why they were cleared just above.
    script.run({answer(script, QMessageBox::Ok, &box)});
    frame.checkVault();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QCOMPARE(box.icon, QMessageBox::Information);
    // A rerun reports no problems, so the repairs left nothing for the check to find.
    QVERIFY(script.texts.first().startsWith(reportText("IDS_CHECK_NO_PROBLEMS")));
}

void TestCheckVault::reportReadsInEveryLanguage_data()
{
    // The two sentences of what was checked, the report's last lines, its details.
    QTest::addColumn<int>("direction");
    // An empty counts or hashes string means the row keeps the texts already installed; checked is
    // the expected end of the summary.
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("hashes");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("details");
    // Both rows are missing-file faults, so the details start with this one line.
    const QString missing = reportText("IDS_CHECK_MISSING").arg(QStringLiteral("2"));
    // The two count sentences are joined by a space. Each file name follows on its own line,
    // indented by four spaces.
    QTest::newRow("English") << int(Qt::LeftToRight) << QString() << QString()
                             << reportText("IDS_CHECK_COUNTS").arg("2", "3") + QLatin1Char(' ') +
                                    reportText("IDS_CHECK_HASH_COUNTS").arg("1")
                             << missing + QStringLiteral("\n    a.jpg\n    b.jpg");
    // Latin names start lines of their own: marked right to left, they stand under their line.
    const QString rightToLeft(QChar(0x200F));
    // Uses the same English texts as the English row. Each indented name line starts with the
    // mark, and the sentences are unchanged.
    QTest::newRow("right to left")
        << int(Qt::RightToLeft) << QString() << QString()
        << reportText("IDS_CHECK_COUNTS").arg("2", "3") + QLatin1Char(' ') +
               reportText("IDS_CHECK_HASH_COUNTS").arg("1")
        << missing + QLatin1Char('\n') + rightToLeft + QStringLiteral("    a.jpg\n") + rightToLeft +
               QStringLiteral("    b.jpg");
    // Japanese (and Chinese) sentences follow each other without a space.
    QTest::newRow("Japanese") << int(Qt::LeftToRight)
                              << QStringLiteral("写真の項目 %1 件と保管庫のファイル %2 "
                                                "個を確認しました。")
                              << QStringLiteral("%1 枚の写真の内容をチェックサムと照合しました。")
                              << QStringLiteral("写真の項目 2 件と保管庫のファイル 3 "
                                                "個を確認しました。1 "
                                                "枚の写真の内容をチェックサムと照合しました。")
                              << missing + QStringLiteral("\n    a.jpg\n    b.jpg");
}

void TestCheckVault::reportReadsInEveryLanguage()
{
    QFETCH(int, direction);
    QFETCH(QString, counts);
    QFETCH(QString, hashes);
    QFETCH(QString, checked);
    QFETCH(QString, details);
    // Kept in named arrays that outlive texts, since texts receives only their constData pointers.
    const QByteArray countsText = counts.toUtf8(), hashesText = hashes.toUtf8();
    EnglishKeys texts({{"IQVaultCheckReport", "IDS_CHECK_COUNTS", countsText.constData()},
                       {"IQVaultCheckReport", "IDS_CHECK_HASH_COUNTS", hashesText.constData()}});
    // Only rows with their own texts install them. For the others, the guard's removeTranslator
    // finds nothing to remove.
    if (!counts.isEmpty())
        QCoreApplication::installTranslator(&texts);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    // Undoes both on every exit, failed checks included, so later rows and tests see the
    // left-to-right setup without the row's texts.
    const auto restore = qScopeGuard([&texts] {
        QCoreApplication::removeTranslator(&texts);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });

    // Two missing-file rows with made-up counts (2 entries, 3 files, 1 hash) fill the %1 and %2
    // places that each row's checked text expects.
    IQVaultCheck::Findings findings;
    for (const char* name : {"a.jpg", "b.jpg"}) {
        IQVaultCheck::Findings::Row row;
        row.displayName = QString::fromLatin1(name);
        row.fault = IQVaultCheck::Findings::MissingFile;
        findings.rows << row;
    }
    findings.rowsChecked = 2;
    findings.filesChecked = 3;
    findings.hashesChecked = 1;
    const QString summary = IQVaultCheckReport::summary(findings);
    // Only the end is compared: the fault lines and a blank line come before the count sentences.
    QVERIFY2(summary.endsWith(QStringLiteral("\n\n") + checked), qPrintable(summary));
    // The details are compared whole, so the indentation and the per-line marks must match
    // exactly.
    QCOMPARE(IQVaultCheckReport::details(findings), details);
}

LUMENCACHE_TEST_MAIN(TestCheckVault)
#include "TestCheckVault.moc"
