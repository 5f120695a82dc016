#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

class QFile;
class QFileDevice;

// The operating-system layer: every call that differs between platforms stays behind these
// functions so the rest of the program is portable.

// Has the C library read the local time zone once for the whole run: call first thing in main,
// before any thread starts. Without TZ, glibc looks at /etc/localtime again for every local time
// it works out, which doubled the read of a large catalogue (two dates a photo); TZ naming that
// same file gives the same zone, looked at once. A TZ the user set is left as it is. A change of
// the system's zone shows after a restart.
void settleLocalTimeZone();

// Login name of the effective user; empty when it cannot be determined.
QString currentUserName();

// Stable, machine-specific text readable without privileges (machine-id, then the DMI product
// uuid). Empty when none of the sources can be read.
QByteArray machineIdentifierText();

// Creates path with all missing parents and restricts the final directory to its owner (0700).
// Every level it makes is 0700 too, whatever the umask; levels that already existed keep their
// permissions. Returns true when the directory exists afterwards.
bool makeOwnerOnlyDirectory(const QString& path);

// Restricts an existing file to read and write by its owner (0600).
bool makeOwnerOnlyFile(const QString& path);

enum class NewFileResult
{
    Created, // file is open for writing on a new, empty file at path
    Taken,   // something (a file, a directory, a symbolic link) already has that name
    Failed,  // the file could not be made for another reason
};

// Creates path as a new regular file and opens it write-only in file. Never follows a symbolic
// link and never opens an existing file (O_CREAT | O_EXCL | O_NOFOLLOW), so nothing that is
// already there can be overwritten. Permissions 0666 less the umask.
NewFileResult createNewFile(const QString& path, QFile& file);

// Writes what the system still holds of an open file to the disk, so that a rename that follows
// can never put a name on a file whose bytes were lost with the power.
bool syncToDisk(QFileDevice& file);

// Writes a directory's entries to the disk, so that a file just renamed into it keeps its new
// name after a power loss. False when the directory could not be opened or synced.
bool syncDirectoryToDisk(const QString& directory);

enum class MoveResult
{
    Moved,       // from now has the name to
    Taken,       // something already has the name to; from is left as it was
    Unsupported, // the file system can neither rename without replacing nor link; from is kept
    Failed,      // another failure; from is left as it was
};

// Gives the file from the name to, in the same directory, only when nothing has that name yet:
// an existing file, directory or symbolic link at to is never replaced, not even one that appears
// during the call.
MoveResult moveToNewName(const QString& from, const QString& to);

// Gives the file from the name to in one step, replacing the file that has it (one the user
// chose to replace), and then writes the directory to the disk so the name survives a power
// loss. A directory at to is never replaced. from is left as it was when this fails.
bool replaceFile(const QString& from, const QString& to);

// Writes everything the system still holds for the file system that path lies on to the disk
// (many new files at once, cheaper than one sync each).
bool syncFileSystem(const QString& path);

// An exclusive advisory lock on a file, from tryLock until unlock or destruction. The kernel
// drops it when the holding process ends, however it ends, so what the file holds never decides
// who owns it. Two FileLock objects on the same file conflict in one process as across processes.
class FileLock
{
public:
    enum class Result
    {
        Acquired, // the lock is ours
        Held,     // another FileLock, here or in another process, holds it
        Failed,   // no lock: the file could not be opened, or is not a plain file of ours
    };

    FileLock() = default;
    ~FileLock() { unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens path, creating it when missing, and takes the lock without waiting. Never follows a
    // symbolic link and never touches anything but a regular file owned by this user. Once
    // acquired, the file is made 0600 and holds the process id, for people looking at it.
    Result tryLock(const QString& path);
    // Empties the file and lets the lock go; nothing when no lock is held.
    void unlock();
    bool isLocked() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

// What a name leads to, independent of the name: two names (links, or a folder reached twice)
// lead to the same file exactly when their identities are equal.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode;
    }
};

inline uint qHash(const FileIdentity& identity, uint seed = 0)
{
    return ::qHash(identity.inode, seed) ^ ::qHash(identity.device, seed + 1);
}

// The identity of what path names, symbolic links followed; false when it cannot be looked at
// (missing, a dangling link, no permission).
bool fileIdentity(const QString& path, FileIdentity& identity);

// The processor time the calling thread has used, in nanoseconds: unlike the wall clock, it does
// not grow while other programs have the processor. -1 when the system cannot tell.
qint64 currentThreadCpuTime();

// Lets the calling thread give way to the interface thread: background work that can keep every
// core busy (thumbnail decoding) calls this so the interface stays responsive meanwhile. Best
// effort; the thread keeps the lower priority for the rest of its life.
void lowerCurrentThreadPriority();

// Whether the calling thread runs below the priority of the process's main thread (after
// lowerCurrentThreadPriority or makeCurrentThreadIdle).
bool currentThreadLowered();

// For work nobody waits for (reading the facts of old photos): the calling thread gets the
// lowest CPU priority and, where the disk's scheduler knows one, the idle I/O class, so it only
// uses what nothing else wants. Best effort; kept for the rest of the thread's life.
void makeCurrentThreadIdle();
