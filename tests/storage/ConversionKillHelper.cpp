// A stand-in for the program while it changes the vault's kind, to be killed at any moment: it
// resumes what the marker says is unfinished (unlocking the key file as the interface does), then
// converts to the direction asked, then back and forth, until it is killed. Prints "completed"
// after each whole conversion.
//
// Usage: conversion_kill_helper APPLICATION_NAME PASSWORD protect|unprotect
// The application name decides the data directory, so it must be the killing test's own.

#include "security/IQVaultKeyFile.h"
#include "storage/IQVaultConversionThread.h"
#include "storage/IQVaultSession.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

using Direction = IQVaultConversionThread::Direction;

// Opens the session with the key file's key, made first when protecting a vault without one.
bool openKey(Direction direction, const QString& password)
{
    const QString path = IQVaultKeyFile::defaultPath();
    if (QFileInfo::exists(path)) {
        const auto unlocked = IQVaultKeyFile::unlock(path, password);
        if (unlocked.result != IQVaultKeyFile::Result::Ok)
            return false;
        IQVaultSession::open(unlocked.vaultKey);
        return true;
    }
    if (direction == Direction::Unprotect) {
        // Killed after the key file went: nothing is protected any more.
        IQVaultSession::close();
        return true;
    }
    const auto created =
        IQVaultKeyFile::create(path, password, IQVaultKeyFile::KdfParameters::minimum());
    if (created.result != IQVaultKeyFile::Result::Ok)
        return false;
    IQVaultSession::open(created.vaultKey);
    return true;
}

bool runConversion(Direction direction)
{
    IQVaultConversionThread job(direction);
    bool completed = false;
    QString failure;
    QObject::connect(
        &job, &IQVaultConversionThread::conversionFinished, &job,
        [&](bool done, const QString& text) {
            completed = done;
            failure = text;
        },
        Qt::DirectConnection);
    job.start();
    job.wait();
    if (!completed)
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(failure));
    return completed;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    const QString password = QString::fromLocal8Bit(argv[2]);
    Direction next = qstrcmp(argv[3], "protect") == 0 ? Direction::Protect : Direction::Unprotect;

    const IQVaultConversionThread::Pending pending = IQVaultConversionThread::pending();
    if (pending != IQVaultConversionThread::Pending::None) {
        const Direction resumed = pending == IQVaultConversionThread::Pending::Protect
                                      ? Direction::Protect
                                      : Direction::Unprotect;
        if (!openKey(resumed, password) || !runConversion(resumed))
            return 3;
        std::printf("completed\n");
        std::fflush(stdout);
    }
    for (;;) {
        if (!openKey(next, password) || !runConversion(next))
            return 3;
        std::printf("completed\n");
        std::fflush(stdout);
        if (next == Direction::Unprotect)
            IQVaultSession::close();
        next = next == Direction::Protect ? Direction::Unprotect : Direction::Protect;
    }
}
