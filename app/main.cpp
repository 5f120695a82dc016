#include "app/IQInstanceChannel.h"
#include "app/IQInstanceLock.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "platform/Platform.h"
#include "security/IQSecureRecord.h"
#include "storage/CoreStartup.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char* argv[])
{
    settleLocalTimeZone();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication app(argc, argv);

    // One running copy per data directory: two would write the same catalogue and vault.
    const QString data = appDataDirectory();
    IQInstanceLock instanceLock(data);
    const bool locked = instanceLock.tryLock();
    if (!locked && instanceLock.heldElsewhere()) {
        registerResources();
        loadTranslation();
        return handOverToRunningCopy(data);
    }
    // Later starts ask the copy holding the lock to show its window; only that copy listens.
    IQInstanceChannel channel(data);
    if (locked && !channel.listen())
        qWarning("Later starts cannot reach this copy: %s", qPrintable(channel.serverName()));

    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    registerResources();
    QApplication::setWindowIcon(applicationIcon());
    registerMetaTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    loadTranslation();

    // Before the password is asked: whatever a crash or a damaged file left is settled first.
    const IQVaultCheck::Report report = checkVault();

    MainWindow window;
    QObject::connect(&channel, &IQInstanceChannel::showRequested, &window,
                     [&window] { bringToFront(&window); });
    window.show();
    centreOnDesktop(&window);
    QTimer::singleShot(0, &window, [&window, &report] { showVaultCheckReport(&window, report); });
    return app.exec();
}
