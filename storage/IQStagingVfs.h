#pragma once

#include <QString>
#include <QtGlobal>

// SQLite files in the staging folder kept encrypted on the disk while SQLite reads them as any
// database: a VFS named "lcstaging" over the system's default one passes every byte through
// XChaCha20 at its offset in the file, under a random key and nonce that exist only in this
// process's memory. A restore stages the backup's catalogue this way, so the names and facts it
// holds (plain, when the backup is of an unprotected vault) never reach the disk readable, and a
// copy left behind by a killed process is noise to anyone, this program included.
//
// Files are read and written in place through the stream: no journal or WAL of them is ever
// encrypted apart (a staged copy is only read), and memory-mapped reads are off for them.
// Reentrant once installed.
class IQStagingVfs
{
public:
    // Registers the VFS with SQLite once per process; false when SQLite or libsodium refused.
    static bool install();
    // The name under which to ATTACH the staged file at path (a URI naming the VFS; the
    // connection must take URIs, QSQLITE_OPEN_URI).
    static QString uriOf(const QString& path);
    // Turns data, the bytes at offset in a staged file, into what the disk holds there, or back:
    // the same operation both ways.
    static void apply(char* data, qint64 length, qint64 offset);
};
