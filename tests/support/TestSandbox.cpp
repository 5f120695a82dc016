#include "support/TestSandbox.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

TestSandbox::TestSandbox() : dir(QDir::tempPath() + QStringLiteral("/lumencache-test-XXXXXX"))
{
    if (!dir.isValid())
        std::abort();
    const QString root = dir.path();
    const struct
    {
        const char* variable;
        const char* folder;
    } layout[] = {
        {"HOME", ""},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_RUNTIME_DIR", "/runtime"},
        // SQLite's scratch files, were any made.
        {"SQLITE_TMPDIR", "/sqlite-scratch"},
    };
    for (const auto& entry : layout) {
        const QString path = root + QLatin1String(entry.folder);
        QDir().mkpath(path);
        qputenv(entry.variable, QFile::encodeName(path));
    }
    // The desktop's buses are out of reach too: a test's window must not lock because the
    // real screen saver started, nor hold a sleep inhibitor of the real logind.
    const QByteArray nowhere = QFile::encodeName(root + QStringLiteral("/no-bus"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + nowhere);
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    previousWorkingDirectory = QDir::currentPath();
    QDir::setCurrent(root);
}

TestSandbox::~TestSandbox()
{
    QDir::setCurrent(previousWorkingDirectory);
}
