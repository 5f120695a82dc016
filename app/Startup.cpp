#include "app/Startup.h"

#include "app/IQInstanceChannel.h"
#include "storage/IQBackupStaging.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTextCodec>
#include <QThread>
#include <QTranslator>
#include <memory>

QTranslator* const gTranslator = new QTranslator;
QTranslator* const gQtTranslator = new QTranslator;

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/app/lumencache_%1.png").arg(size), QSize(size, size));
    return icon;
}

namespace {
struct Catalogues
{
    QString suffix; // of our catalogue
    QString qtName; // Qt's own catalogue of the same language and script
};

const QHash<int, Catalogues>& cataloguesByLanguage()
{
    static const QHash<int, Catalogues> catalogues = {
        {QLocale::Arabic, {QStringLiteral("_ae"), QStringLiteral("qtbase_ar")}},
        {QLocale::Chinese, {QStringLiteral("_cn"), QStringLiteral("qtbase_zh_CN")}},
        {QLocale::Danish, {QStringLiteral("_da"), QStringLiteral("qtbase_da")}},
        {QLocale::Dutch, {QStringLiteral("_du"), QStringLiteral("qtbase_nl")}},
        {QLocale::French, {QStringLiteral("_fr"), QStringLiteral("qtbase_fr")}},
        {QLocale::German, {QStringLiteral("_de"), QStringLiteral("qtbase_de")}},
        {QLocale::Greek, {QStringLiteral("_gr"), QStringLiteral("qtbase_el")}},
        {QLocale::Italian, {QStringLiteral("_it"), QStringLiteral("qtbase_it")}},
        {QLocale::Japanese, {QStringLiteral("_jp"), QStringLiteral("qtbase_ja")}},
        {QLocale::NorwegianBokmal, {QStringLiteral("_no"), QStringLiteral("qtbase_nb")}},
        {QLocale::Portuguese, {QStringLiteral("_pr"), QStringLiteral("qtbase_pt_BR")}},
        {QLocale::Russian, {QStringLiteral("_ru"), QStringLiteral("qtbase_ru")}},
        {QLocale::Spanish, {QStringLiteral("_sp"), QStringLiteral("qtbase_es")}},
        {QLocale::Swedish, {QStringLiteral("_sw"), QStringLiteral("qtbase_sv")}},
        {QLocale::Turkish, {QStringLiteral("_tk"), QStringLiteral("qtbase_tr")}},
    };
    return catalogues;
}
} // namespace

QString catalogueName(QLocale::Language language)
{
    const auto found = cataloguesByLanguage().constFind(language);
    return QStringLiteral(":/qm/lumencache") +
           (found == cataloguesByLanguage().cend() ? QStringLiteral("_en") : found->suffix);
}

// Qt reads the layout direction from this message of the installed catalogue ("RTL" in Arabic);
// naming it here keeps it in every catalogue when lupdate refreshes them.
[[maybe_unused]] static const struct
{
    const char* source;
    const char* comment;
} layoutDirectionMessage = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

void loadTranslation()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
    const QLocale locale;
    QCoreApplication::removeTranslator(gTranslator);
    QCoreApplication::removeTranslator(gQtTranslator);
    // Qt's own texts (standard buttons, the file dialog) in the language and script of our
    // catalogue, so a window never mixes two (Qt's Traditional Chinese beside our Simplified);
    // languages we do not translate keep Qt's English. Qt has no catalogue for some of ours
    // (Greek, Swedish, Norwegian Bokmal on Debian): those keep Qt's English too. Installed first,
    // so that our catalogue, searched first, decides what both name (the layout direction).
    const auto found = cataloguesByLanguage().constFind(locale.language());
    if (found != cataloguesByLanguage().cend() &&
        gQtTranslator->load(found->qtName, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(gQtTranslator);
    if (gTranslator->load(catalogueName(locale.language())))
        QCoreApplication::installTranslator(gTranslator);
}

int handOverToRunningCopy(const QString& dataDirectory)
{
    if (IQInstanceChannel(dataDirectory).askToShow())
        return 0;
    QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(),
                         QObject::tr("IDS_ALREADY_RUNNING"));
    return 1;
}

void bringToFront(QWidget* window)
{
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

void centreOnDesktop(QWidget* window)
{
    const QRect desktop = QApplication::desktop()->geometry();
    const QRect own = window->geometry();
    window->move((desktop.width() - own.width()) / 2, (desktop.height() - own.height()) / 2);
}

IQVaultCheck::Report checkVault()
{
    IQVaultCheck::Report report;
    QEventLoop loop;
    // Copies of catalogues that a killed backup or restore left behind go with the rest.
    std::unique_ptr<QThread> thread(QThread::create([&report] {
        report = IQVaultCheck::run();
        IQBackupStaging::clear();
    }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // A vault of many photos takes a moment; a note that only appears if it does.
    QProgressDialog busy(IQVaultCheck::tr("IDS_CHECKING_VAULT"), QString(), 0, 0);
    busy.setWindowTitle(QGuiApplication::applicationDisplayName());
    busy.setCancelButton(nullptr);
    busy.setMinimumDuration(600);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    return report;
}

void showVaultCheckReport(QWidget* parent, const IQVaultCheck::Report& report)
{
    const QString title = QGuiApplication::applicationDisplayName();
    const QString album = IQVaultCheck::recoveredAlbumName();
    if (report.catalogueDamaged && !report.skipped) {
        QMessageBox::warning(parent, title,
                             IQVaultCheck::tr("IDS_CATALOGUE_RECOVERED")
                                 .arg(QFileInfo(report.damagedCopy).fileName())
                                 .arg(QLocale().toString(report.recovered))
                                 .arg(album));
    } else if (report.recovered > 0) {
        QMessageBox::information(parent, title,
                                 IQVaultCheck::tr("IDS_PHOTOS_RECOVERED")
                                     .arg(QLocale().toString(report.recovered))
                                     .arg(album));
    }
    if (!report.problems.isEmpty()) {
        constexpr int listed = 10;
        QStringList lines = report.problems.mid(0, listed);
        if (report.problems.size() > listed)
            lines.append(IQVaultCheck::tr("IDS_CHECK_AND_MORE")
                             .arg(QLocale().toString(report.problems.size() - listed)));
        QMessageBox::warning(parent, title,
                             IQVaultCheck::tr("IDS_CHECK_PROBLEMS") + QStringLiteral("\n\n") +
                                 lines.join(QLatin1Char('\n')));
    }
}
