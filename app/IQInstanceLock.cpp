/*
 * Creates the owner-only directory, then takes the file lock without waiting, recording the
 * outcome for heldElsewhere().
 */
#include "app/IQInstanceLock.h"

IQInstanceLock::IQInstanceLock(const QString& directory) : directory(directory) {}

IQInstanceLock::~IQInstanceLock() = default;

bool IQInstanceLock::tryLock()
{
    // Already held by this object: true.
    if (lock.isLocked())
        return true;
    if (!makeOwnerOnlyDirectory(directory)) {
        result = FileLock::Result::Failed;
        return false;
    }
    result = lock.tryLock(directory + QLatin1Char('/') + lockFileName());
    return result == FileLock::Result::Acquired;
}
