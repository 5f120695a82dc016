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
    return lock.tryLock(0);
}
