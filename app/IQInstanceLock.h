#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the program away from a data directory that one copy already uses: a
// lock file in that directory, held from tryLock until the object is destroyed. A lock left by a
// copy that died is taken over; a live holder's lock never goes stale.
class IQInstanceLock
{
public:
    explicit IQInstanceLock(const QString& directory);
    ~IQInstanceLock();
    IQInstanceLock(const IQInstanceLock&) = delete;
    IQInstanceLock& operator=(const IQInstanceLock&) = delete;

    // Makes the directory (owner-only) when missing and takes the lock without waiting.
    bool tryLock();
    // After a failed tryLock: whether another live copy holds the lock (rather than the lock file
    // being impossible to make at all).
    bool heldElsewhere() const { return lock.error() == QLockFile::LockFailedError; }

    static QString lockFileName() { return QStringLiteral("lumencache.lock"); }

private:
    QString directory;
    QLockFile lock;
};
