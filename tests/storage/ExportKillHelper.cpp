// A stand-in for the program during an export, killed part-way through writing a file: the
// file-size limit makes the kernel signal the process at the write that crosses it, and the
// handler ends the process there and then with SIGKILL, as a crash or a kill would.
//
// Usage: export_kill_helper APPLICATION_NAME TFO_PATH SOURCE_SIZE DISPLAY_NAME FOLDER LIMIT
// The application name decides the data directory, so it must be the test's own.

#include "storage/IQEncryptedFile.h"
#include "storage/IQExportThread.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/resource.h>

namespace {

void killNow(int)
{
    std::raise(SIGKILL);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 7)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    auto photo = std::make_shared<IQEncryptedFile>();
    photo->filePath = QString::fromLocal8Bit(argv[2]);
    photo->fileSize = QByteArray(argv[3]).toLongLong();
    photo->fileDisplayName = QString::fromLocal8Bit(argv[4]);

    std::signal(SIGXFSZ, killNow);
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(QByteArray(argv[6]).toLongLong());
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;

    IQExportThread worker(IQEncryptedFileList{photo}, QString::fromLocal8Bit(argv[5]));
    worker.run();
    return 0;
}
