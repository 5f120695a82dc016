/*
 * Tests the start-up helpers. It checks which translation catalogue each language picks and that
 * each catalogue is compiled in. It checks that Qt's own dialog texts follow the chosen language,
 * and that the style sheet begins with its palette and names only compiled-in images. It also
 * checks that the shared-pointer list types can be queued between threads, and that the local time
 * zone is pinned in TZ without shifting local times. Tests that change the default locale or TZ
 * put the previous value back themselves, so data rows stay independent.
 */
#include "support/TestMain.h"

#include "app/Startup.h"
#include "platform/Platform.h"
#include "storage/IQBaseImageItem.h"
#include "storage/IQItemLists.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMetaType>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <time.h>

// Emits item lists from another thread, as the workers do.
class ListSender : public QObject
{
    Q_OBJECT
signals:
    void items(QList<std::shared_ptr<IQBaseImageItem>> list);
    void files(QList<std::shared_ptr<IQEncryptedFile>> list);
};

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void catalogueForLanguage_data();
    void catalogueForLanguage();
    void everyCatalogueIsCompiledIn();
    void englishCatalogueTranslatesKeys();
    void qtTextsFollowLanguage_data();
    void qtTextsFollowLanguage();
    void styleSheetStartsWithPalette();
    void metaTypesCrossThreads();
    void localTimeZoneSettledOnce_data();
    void localTimeZoneSettledOnce();
};

// catalogueName takes only a QLocale::Language, so the country is dropped: de_AT and de_DE both
// give _de, and zh_TW gives _cn like zh_CN. nn_NO is Nynorsk, a language apart from nb_NO's
// Bokmål, so it falls back to _en like pl_PL or ko_KR.
void TestStartup::catalogueForLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char* locale;
        const char* suffix;
    } table[] = {
        {"ar_AE", "_ae"}, {"zh_CN", "_cn"}, {"zh_TW", "_cn"}, {"da_DK", "_da"}, {"nl_NL", "_du"},
        {"fr_FR", "_fr"}, {"de_DE", "_de"}, {"de_AT", "_de"}, {"el_GR", "_gr"}, {"it_IT", "_it"},
        {"ja_JP", "_jp"}, {"nb_NO", "_no"}, {"nn_NO", "_en"}, {"pt_BR", "_pr"}, {"pt_PT", "_pr"},
        {"ru_RU", "_ru"}, {"es_ES", "_sp"}, {"sv_SE", "_sw"}, {"tr_TR", "_tk"}, {"en_US", "_en"},
        {"pl_PL", "_en"}, {"ko_KR", "_en"},
    };
    // Each row is named by its locale, and the expected value is the resource path without .qm,
    // e.g. ar_AE gives :/qm/lumencache_ae.
    for (const auto& row : table)
        QTest::newRow(row.locale) << row.locale << QStringLiteral(":/qm/lumencache") + row.suffix;
}

void TestStartup::catalogueForLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(catalogueName(QLocale(locale).language()), expected);
}

void TestStartup::everyCatalogueIsCompiledIn()
{
    // These sixteen suffixes are the distinct ones the mapping table expects.
    for (const char* suffix : {"_ae", "_cn", "_da", "_du", "_fr", "_de", "_gr", "_it", "_jp", "_no",
                               "_pr", "_ru", "_sp", "_sw", "_tk", "_en"}) {
        const QString name = QStringLiteral(":/qm/lumencache") + QLatin1String(suffix);
        // QTranslator::load accepts the name without the extension, but the resource itself
        // carries .qm.
        QVERIFY2(QFile::exists(name + QStringLiteral(".qm")), qPrintable(name));
    }
}

void TestStartup::englishCatalogueTranslatesKeys()
{
    QTranslator translator;
    // QTranslator::translate returns an empty string for a missing entry, so even the unchanged
    // Open File result proves that entry exists.
    QVERIFY(translator.load(catalogueName(QLocale::English)));
    QCOMPARE(translator.translate("MainWindow", "IDS_FILE"), QStringLiteral("File"));
    QCOMPARE(translator.translate("MainWindow", "E&xit"), QStringLiteral("Quit"));
    QCOMPARE(translator.translate("QObject", "Open File"), QStringLiteral("Open File"));
}

void TestStartup::qtTextsFollowLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("save");
    QTest::newRow("German") << QStringLiteral("de_AT") << QStringLiteral("Speichern");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP") << QStringLiteral("保存");
    // Our Chinese catalogue is Simplified: Qt's texts too, not Traditional ("儲存").
    QTest::newRow("Chinese, Taiwan") << QStringLiteral("zh_TW") << QStringLiteral("保存");
    // Qt translates Korean, we do not: the whole window stays in English.
    QTest::newRow("Korean") << QStringLiteral("ko_KR") << QStringLiteral("Save");
    QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("Save");
}

void TestStartup::qtTextsFollowLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, save);
    // Only the German qtbase catalogue is probed, and its absence skips every row.
    const QString german =
        QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFile::exists(german))
        QSKIP("Qt's catalogues are not installed (qttranslations5-l10n)");

    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    // loadTranslation runs after setDefault, because the button text read next depends on the
    // language it installs.
    loadTranslation();
    QMessageBox box(QMessageBox::Question, QStringLiteral("title"), QStringLiteral("text"),
                    QMessageBox::Save | QMessageBox::Cancel);
    const QString shown = box.button(QMessageBox::Save)->text();
    // Locale and translation are restored before QCOMPARE, which returns on failure and would
    // otherwise leave this row's language in place for the next test.
    QLocale::setDefault(previous);
    loadTranslation();
    QCOMPARE(shown, save);
}

void TestStartup::styleSheetStartsWithPalette()
{
    QFile sheet(QStringLiteral(":/qss/psblack.css"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(sheet.readAll());
    QVERIFY(text.startsWith(
        QStringLiteral("QPalette{background:#222222;}*{outline:0px;color:#DCDCDC;}")));
    // "QPalette{background:" is 20 characters, so mid(20, 7) takes exactly the colour #222222.
    QCOMPARE(text.mid(20, 7), QStringLiteral("#222222"));
    // Every image the sheet names is compiled in.
    const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
    for (auto it = url.globalMatch(text); it.hasNext();) {
        const QString path = it.next().captured(1).trimmed();
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
}

void TestStartup::metaTypesCrossThreads()
{
    // Each list type must be known by its exact spelling and by the one moc uses.
    for (const char* name :
         {"QList<std::shared_ptr<IQEncryptedFile>>", "QList<std::shared_ptr<IQBaseImageItem>>",
          "std::shared_ptr<IQBaseImageItem>"}) {
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
        QVERIFY2(QMetaType::type(QMetaObject::normalizedType(name)) != QMetaType::UnknownType,
                 name);
    }

    ListSender sender;
    QThread thread;
    // The sender lives in the worker thread while receiver stays here, so the lambda connection is
    // queued and the list has to pass through the meta-type system.
    sender.moveToThread(&thread);
    QSignalSpy spy(&sender, &ListSender::items);
    QObject receiver;
    QList<std::shared_ptr<IQBaseImageItem>> received;
    connect(&sender, &ListSender::items, &receiver,
            [&](QList<std::shared_ptr<IQBaseImageItem>> list) { received = list; });
    thread.start();
    // The functor runs in the sender's thread. Two null pointers suffice, since only the list size
    // is checked.
    QMetaObject::invokeMethod(&sender, [&sender] { emit sender.items({nullptr, nullptr}); });
    // QTRY_COMPARE spins this thread's event loop, which delivers the queued call to the lambda.
    QTRY_COMPARE(received.size(), 2);
    // The thread is stopped and joined before sender and thread go out of scope.
    thread.quit();
    thread.wait();
}

void TestStartup::localTimeZoneSettledOnce_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("settled");
    // An unset TZ is expected to become :/etc/localtime, while any value the user set, even an
    // empty one, is kept as is.
    QTest::newRow("not set: the system's zone file")
        << false << QByteArray() << QByteArray(":/etc/localtime");
    QTest::newRow("set by the user")
        << true << QByteArray("Europe/Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("set empty (UTC)") << true << QByteArray() << QByteArray();
}

void TestStartup::localTimeZoneSettledOnce()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, settled);
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray was = qgetenv("TZ");
    // The guard restores TZ and re-reads it on every exit, including a failed QCOMPARE.
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("TZ", was);
        else
            qunsetenv("TZ");
        tzset();
    });
    if (set)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    // tzset makes the C library re-read TZ. Without it, the local times below could still use the
    // previous zone.
    tzset();
    // Summer and winter, so that a zone with daylight saving shows both offsets.
    const auto localTimes = [] {
        return QDateTime::fromSecsSinceEpoch(1719835200).toString(Qt::ISODate) + QLatin1Char(' ') +
               QDateTime::fromSecsSinceEpoch(1704110400).toString(Qt::ISODate);
    };
    const QString before = localTimes();
    // before is taken first, so the last comparison shows that settling TZ does not move the
    // offsets in use.
    settleLocalTimeZone();
    QVERIFY(qEnvironmentVariableIsSet("TZ"));
    QCOMPARE(qgetenv("TZ"), settled);
    QCOMPARE(localTimes(), before);
}

LUMENCACHE_TEST_MAIN(TestStartup)
#include "TestStartup.moc"
