// A stand-in for the program during a restore, killed with SIGKILL just before the backup's photo
// at KILL_INDEX is read: the photos before it are written into the vault, none is catalogued.
//
// Usage: restore_kill_helper APPLICATION_NAME BACKUP PASSWORD KILL_INDEX
// The application name decides the data directory, so it must be the test's own.

#include "storage/IQRestoreThread.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    const int killIndex = QByteArray(argv[4]).toInt();
    IQRestoreThread::beforePhoto = [killIndex](IQRestoreThread*, int index) {
        if (index == killIndex)
            std::raise(SIGKILL);
    };
    IQRestoreThread worker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    worker.run();
    return 0;
}
