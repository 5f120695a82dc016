#include "app/IQInstanceLock.h"

#include "platform/Platform.h"

IQInstanceLock::IQInstanceLock(const QString& directory)
    : directory(directory), lock(directory + QLatin1Char('/') + lockFileName())
{
    // Held for the whole run, so age alone must never make it look abandoned.
    lock.setStaleLockTime(0);
}

IQInstanceLock::~IQInstanceLock() = default;

bool IQInstanceLock::tryLock()
{
    if (!makeOwnerOnlyDirectory(directory))
        return false;
    if (!lock.tryLock(0))
        return false;
    // Like every file in the data directory, readable by its owner only.
    makeOwnerOnlyFile(directory + QLatin1Char('/') + lockFileName());
    return true;
}
