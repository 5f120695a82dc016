#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// The start-up check of the data directory, run before the password is asked and off the
// interface thread (it opens a connection of its own and closes it before returning). It leaves
// the vault in the state that every run of the program relies on:
// - a catalogue that is not a healthy SQLite database is never written over: it is moved aside
//   and a fresh one takes its place, into which the photos are recovered from the vault;
// - the vault files that the journal lists and no row names (an import or a deletion that a
//   crash interrupted) are removed, and unfinished temporary files with them;
// - any other photo file that no row names is kept and catalogued, named "Recovered 0001.jpg"
//   and so on, in the album "Recovered": nothing in the vault is ever lost.
// It never removes a file that a row names, never touches a file outside DATA/vault/TFO and
// DATA/vault/TFT, and, when the catalogue cannot be opened or is busy, changes nothing at all.
class IQVaultCheck
{
    Q_DECLARE_TR_FUNCTIONS(IQVaultCheck)

public:
    struct Report
    {
        // The catalogue was damaged; damagedCopy is where it was put aside.
        bool catalogueDamaged = false;
        QString damagedCopy;
        // The check could not run (catalogue busy, unreadable, disk trouble): nothing changed.
        bool skipped = false;
        // Photos found without a row, now catalogued in the recovered album.
        int recovered = 0;
        // Vault files of interrupted imports and deletions, removed.
        int removed = 0;
        // Unfinished temporary files, removed.
        int temporaryRemoved = 0;
        // Rows whose photo file is missing, cut short or not inside the vault (left as they are).
        int damagedRows = 0;
        // What could not be done, one line each.
        QStringList problems;
    };

    static Report run();
    // The name of the album that recovered photos are put in.
    static QString recoveredAlbumName();
    // The length of the source whose zero-padded plaintext ends in head (the first bytes) and
    // lastBlock (its final 16 bytes), for a plaintext of paddedLength bytes.
    static qint64 sourceLength(const QByteArray& head, const QByteArray& lastBlock,
                               qint64 paddedLength);
};
