#include "security/IQUnlockThrottle.h"

#include "security/IQSecureRecord.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <chrono>

namespace {
constexpr int freeAttempts = 3;
constexpr int longestDelaySeconds = 30;
// Far beyond where the delay stops growing; keeps the count from ever overflowing.
constexpr int largestCount = 1000000;
} // namespace

int unlockDelaySeconds(int failuresInARow)
{
    if (failuresInARow < freeAttempts)
        return 0;
    const int doublings = failuresInARow - freeAttempts;
    // 2^5 = 32 is past the longest delay already; the shift never sees a large count.
    if (doublings >= 5)
        return longestDelaySeconds;
    return std::min(longestDelaySeconds, 1 << doublings);
}

std::function<qint64()> IQUnlockThrottle::clock = [] {
    using namespace std::chrono;
    return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
};

QString IQUnlockThrottle::defaultFilePath()
{
    return secureRecordPath(QStringLiteral("lumencache.attempts"));
}

IQUnlockThrottle::IQUnlockThrottle(const QString& filePath)
    : path(filePath), count(readCount(filePath))
{
    // A start does not skip the wait that the count calls for.
    startWait();
}

int IQUnlockThrottle::readCount(const QString& filePath)
{
    if (filePath.isEmpty())
        return 0;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const int stored = file.read(32).trimmed().toInt(&ok);
    if (!ok || stored < 0)
        return 0;
    return std::min(stored, largestCount);
}

void IQUnlockThrottle::recordFailure()
{
    count = std::min(std::max(count, readCount(path)) + 1, largestCount);
    writeCount();
    startWait();
}

void IQUnlockThrottle::recordSuccess()
{
    count = 0;
    waitEnd = 0;
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path)) {
        // A file that cannot be removed would bring its count back at the next start.
        writeCount();
    }
}

qint64 IQUnlockThrottle::remainingMs() const
{
    // 0 once the wait is over, and never more than the whole wait.
    return std::clamp<qint64>(waitEnd - clock(), 0, qint64(unlockDelaySeconds(count)) * 1000);
}

void IQUnlockThrottle::startWait()
{
    waitEnd = clock() + qint64(unlockDelaySeconds(count)) * 1000;
}

bool IQUnlockThrottle::writeCount() const
{
    if (path.isEmpty())
        return false;
    // Written whole to a temporary file that replaces the old one, owner-only like the records.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Cannot store the count of wrong passwords" << path << file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray line = QByteArray::number(count) + '\n';
    // Flushed first: commit() does not notice when its own last flush fails.
    if (file.write(line) != line.size() || !file.flush()) {
        file.cancelWriting();
        qDebug() << "Cannot store the count of wrong passwords" << path << file.errorString();
        return false;
    }
    if (!file.commit()) {
        qDebug() << "Cannot store the count of wrong passwords" << path << file.errorString();
        return false;
    }
    return true;
}
