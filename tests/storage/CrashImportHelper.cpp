// A stand-in for the program during an import, to be killed at any moment: it imports random
// batches of the photos in a folder exactly as the library does (the import worker, then one
// insertFiles, and the stored copies removed again when the rows cannot be written), and every
// other round deletes some photos, until it is killed.
//
// Usage: crash_import_helper SOURCE_FOLDER APPLICATION_NAME
// The application name decides the data directory, so it must be the killing test's own.

#include "storage/CoreStartup.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImportThread.h"

#include <QDir>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

namespace {

class Rounds : public QObject
{
public:
    explicit Rounds(const QStringList& sources) : sources(sources) {}

    void next()
    {
        QStringList batch;
        const int count = 1 + int(random.bounded(8));
        for (int i = 0; i < count; ++i)
            batch.append(sources.at(int(random.bounded(sources.size()))));
        auto* worker = new IQImportThread(batch);
        connect(worker, &IQImportThread::importFinished, this,
                [this](const IQEncryptedFileList& photos) { finish(photos); });
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        worker->start();
    }

private:
    void finish(const IQEncryptedFileList& photos)
    {
        IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
        if (!catalogue->insertFiles(photos)) {
            for (const auto& photo : photos)
                IQEncryptedFile::removeVaultFiles(*photo);
        }
        if (++round % 2 == 0) {
            // Keeps the library small however long the loop runs.
            const IQEncryptedFileList all = catalogue->allFiles();
            const int doomed = all.size() > 60 ? all.size() / 2 : qMin(2, all.size());
            catalogue->deleteFiles(all.mid(0, doomed));
        }
        std::printf("round %d\n", round);
        std::fflush(stdout);
        next();
    }

    QStringList sources;
    QRandomGenerator random{QRandomGenerator::securelySeeded()};
    int round = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QGuiApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
    registerResources();
    registerMetaTypes();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QStringList sources;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        sources.append(folder.filePath(name));
    if (sources.isEmpty())
        return 2;
    Rounds rounds(sources);
    rounds.next();
    std::printf("started\n");
    std::fflush(stdout);
    return app.exec();
}
