#pragma once

#include "platform/Platform.h"

#include <QString>

// Keeps a second copy of the program away from a data directory that one copy already uses: a
// kernel lock on a file in that directory, held from tryLock until the object is destroyed. The
// kernel lets it go when its holder dies, so a lock file left by a crash is taken over whatever
// it contains, and a live holder's lock is never taken.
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
    // being impossible to make at all, or something other than a plain file being in its way).
    bool heldElsewhere() const { return result == FileLock::Result::Held; }

    static QString lockFileName() { return QStringLiteral("lumencache.lock"); }

private:
    QString directory;
    FileLock lock;
    FileLock::Result result = FileLock::Result::Failed;
};
