#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// The SHA-256 of every photo in the catalogue, read once through a read-only connection of its
// own, so an import can tell on its pool threads whether a source is in the library already
// without touching the interface thread's connection. Kept as a sorted array of 33 bytes a
// photo (3.3 MB at 100,000 photos); a lookup is a binary search. Photos whose hash was never
// read (older ones not yet reached by IQFactsFill) are not in it.
class IQKnownHashes
{
public:
    enum class Place
    {
        None,
        Library,
        Trash,
    };

    // Reads the hashes of the catalogue at cataloguePath, waiting for a busy catalogue as long
    // as busyTimeoutMs. False, with errorText saying why, when it could not be read: the set
    // is then empty.
    bool load(const QString& cataloguePath, int busyTimeoutMs, QString* errorText);
    // Where a photo with these bytes' hash is; None for anything but a 32-byte hash.
    Place find(const QByteArray& sha256) const;
    int size() const { return int(entries.size()); }

    // The interface thread's catalogue file and its busy timeout, for load() on another thread.
    static void catalogueLocation(QString* path, int* busyTimeoutMs);

private:
    // A hash as the catalogue stores it.
    Place findStored(const QByteArray& sha256) const;

    struct Entry
    {
        std::array<unsigned char, 32> hash;
        bool trashed;
    };
    std::vector<Entry> entries;
};
