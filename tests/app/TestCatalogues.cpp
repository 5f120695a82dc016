/*
 * Checks every translation catalogue against the English one: each must hold the same contexts and
 * sources, with every entry finished and non-empty and carrying the same %1–%9 placeholders. It
 * also loads compiled Arabic and German catalogues to see the layout direction each sets. A last
 * test checks that Arabic sentences opening with a Latin word begin with a right-to-left mark.
 * readCatalogue turns a .ts file into nested maps, and an unreadable or malformed file gives an
 * empty catalogue, which the tests reject.
 */
#include "support/TestMain.h"

#include "app/Startup.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString translation;
    bool finished = true;
};

// context -> source -> message, as a Qt Linguist source file holds them.
using Catalogue = QMap<QString, QMap<QString, Message>>;

// Relies on element order: a translation is filed under the most recent name and source read
// before it. Any type attribute at all marks the message unfinished. A source repeated within one
// context keeps its last translation.
Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message message;
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            catalogue[context][source] = message;
        }
    }
    // A parse error anywhere discards everything read, so a broken file fails the emptiness and
    // key checks instead of passing in part.
    return xml.hasError() ? Catalogue() : catalogue;
}

// Sorted so that reordering placeholders in a translation passes while a missing or repeated one
// fails: "%2 of %1" gives [%1, %2]. Only one digit is matched, so "%10" counts as "%1".
QStringList placeholders(const QString& text)
{
    QStringList found;
    const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

const char* const suffixes[] = {"ae", "cn", "da", "du", "fr", "de", "gr", "it",
                                "jp", "no", "pr", "ru", "sp", "sw", "tk"};

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void matchesEnglish_data();
    void matchesEnglish();
    void arabicLaysOutRightToLeft();
    void arabicSentencesStartingInLatinAreMarked();
};

void TestCatalogues::matchesEnglish_data()
{
    QTest::addColumn<QString>("suffix");
    for (const char* suffix : suffixes)
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

void TestCatalogues::matchesEnglish()
{
    QFETCH(QString, suffix);
    const QString dir = QStringLiteral(LUMENCACHE_TS_DIR);
    const Catalogue english = readCatalogue(dir + QStringLiteral("/lumencache_en.ts"));
    const Catalogue other = readCatalogue(dir + QStringLiteral("/lumencache_%1.ts").arg(suffix));
    QVERIFY(!english.isEmpty());
    // QMap keys come out sorted, so equal lists mean the same set of contexts.
    QCOMPARE(other.keys(), english.keys());

    for (auto context = english.cbegin(); context != english.cend(); ++context) {
        const auto& theirs = other.value(context.key());
        QCOMPARE(theirs.keys(), context.value().keys());
        for (auto entry = context.value().cbegin(); entry != context.value().cend(); ++entry) {
            const Message& message = theirs.value(entry.key());
            const QString where = context.key() + QLatin1Char('/') + entry.key();
            QVERIFY2(entry.value().finished && !entry.value().translation.isEmpty(),
                     qPrintable(QStringLiteral("English: ") + where));
            QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(message.translation) == placeholders(entry.value().translation),
                     qPrintable(where));
        }
    }
}

void TestCatalogues::arabicLaysOutRightToLeft()
{
    QTranslator arabic;
    QVERIFY(arabic.load(catalogueName(QLocale::Arabic)));
    // QT_LAYOUT_DIRECTION is the entry Qt reads from installed translators to choose the layout
    // direction. QTRY_COMPARE polls because the direction may change only after events are
    // processed.
    QCOMPARE(arabic.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"));
    QCoreApplication::installTranslator(&arabic);
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // Removed so later tests run with the default direction; the German translator below is only
    // loaded, never installed.
    QCoreApplication::removeTranslator(&arabic);

    QTranslator german;
    QVERIFY(german.load(catalogueName(QLocale::German)));
    QCOMPARE(german.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("LTR"));
    QCOMPARE(german.translate("MainWindow", "IDS_FILE"), QStringLiteral("Datei"));
}

// A line takes its direction from its first strong letter: an Arabic sentence that starts with a
// Latin word ("LumenCache ...") would be laid out left to right, its full stop on the right,
// unless a right-to-left mark comes first.
void TestCatalogues::arabicSentencesStartingInLatinAreMarked()
{
    const Catalogue arabic =
        readCatalogue(QStringLiteral(LUMENCACHE_TS_DIR) + QStringLiteral("/lumencache_ae.ts"));
    QVERIFY(!arabic.isEmpty());
    const QChar rightToLeftMark(0x200F);
    for (auto context = arabic.cbegin(); context != arabic.cend(); ++context) {
        // Skipped because its entries are markers such as the layout direction, not sentences
        // shown to the user.
        if (context.key() == QLatin1String("QGuiApplication"))
            continue;
        for (auto entry = context->cbegin(); entry != context->cend(); ++entry) {
            const QString& text = entry->translation;
            // Rich text shows neither its tags nor its entities' names.
            QString shown = text;
            // For example, "<b>LumenCache</b>&nbsp;…" is checked as "LumenCache…", so a tag before
            // the Latin word does not hide it.
            shown.remove(QRegularExpression(QStringLiteral("<[^>]*>|&[a-z]+;")));
            bool hasArabic = false;
            QChar firstLetter;
            for (const QChar c : qAsConst(shown)) {
                if (c.isLetter() && firstLetter.isNull())
                    firstLetter = c;
                hasArabic = hasArabic || c.script() == QChar::Script_Arabic;
            }
            // Only text that contains Arabic and whose first letter is Latin needs the mark.
            // All-Latin strings and strings without letters are left alone.
            if (!hasArabic || firstLetter.isNull() || firstLetter.script() != QChar::Script_Latin)
                continue;
            QVERIFY2(text.startsWith(rightToLeftMark),
                     qPrintable(context.key() + QLatin1Char('/') + entry.key()));
        }
    }
}

LUMENCACHE_TEST_MAIN(TestCatalogues)
#include "TestCatalogues.moc"
