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
    };
    for (const auto& entry : layout) {
        const QString path = root + QLatin1String(entry.folder);
        QDir().mkpath(path);
        qputenv(entry.variable, QFile::encodeName(path));
    }
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    previousWorkingDirectory = QDir::currentPath();
    QDir::setCurrent(root);
}

TestSandbox::~TestSandbox()
{
    QDir::setCurrent(previousWorkingDirectory);
}
