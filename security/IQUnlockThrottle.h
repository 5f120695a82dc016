#pragma once

#include <QString>

#include <functional>

// The wait the unlock frame imposes before the next password attempt, after failuresInARow
// wrong passwords in a row: none after up to two, then 1 s after the third, 2 s after the fourth,
// 4 s, ... doubling up to 30 s. Negative counts are treated as 0.
int unlockDelaySeconds(int failuresInARow);

// Counts the wrong passwords typed in a row at the unlock frame and says how long the next
// attempt must wait (unlockDelaySeconds). The count lives in a small owner-only text file, so
// quitting and starting again does not skip a wait: an object made with count N (three or more)
// starts its wait of unlockDelaySeconds(N) at once. A right password sets the count back to 0.
//
// The file holds only the count, in decimal, and is replaced whole (never left half written). A
// missing or damaged file reads as 0: that needs no defence, because whoever can change files in
// the data directory can as well delete the file, or the password record itself (the next start
// is then a first start); the password only gates the interface (see the README's security
// model). What the count defends against is guessing at the keyboard.
//
// Used from the interface thread only.
class IQUnlockThrottle
{
public:
    // The file "lumencache.attempts" in the application-data directory, beside the password
    // record; empty when there is no such directory (the count then lives in memory only).
    static QString defaultFilePath();

    explicit IQUnlockThrottle(const QString& filePath = defaultFilePath());

    // Wrong passwords in a row, as last read or counted.
    int failures() const { return count; }
    // Counts a wrong password, stores the count at once and starts the wait it brings. Another
    // object on the same file counted too: the larger of the two counts goes on.
    void recordFailure();
    // A right password: the count goes back to 0 and the file is removed.
    void recordSuccess();
    // Milliseconds before the next attempt may be made; 0 when it may be made now.
    qint64 remainingMs() const;

    // The count a file holds: 0 for a missing, unreadable or damaged one.
    static int readCount(const QString& filePath);

    // Milliseconds on a monotonic clock, which the waits are measured by; tests put a clock of
    // their own in its place to move time on by hand.
    static std::function<qint64()> clock;

private:
    void startWait();
    bool writeCount() const;

    QString path;
    int count = 0;
    // When the current wait ends, on clock().
    qint64 waitEnd = 0;
};
