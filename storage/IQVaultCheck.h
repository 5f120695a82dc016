#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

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
//
// examine() is the same look at a running vault, asked for by the user: it changes nothing and
// says in detail what it found, and recoverOrphans() then catalogues the files without rows
// that the user agreed to recover. Neither touches the journal or what it lists: while the
// program runs, those are a job's.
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

    // What a check of the running vault found; nothing is changed by it (examine).
    struct Findings
    {
        // What is wrong with a row, the first fault found in this order.
        enum Fault
        {
            OutsideVault,     // names a file that is not one of the vault's (edited, crafted)
            MissingFile,      // its photo file is gone
            CutFile,          // its photo file is shorter than the photo
            WrongSize,        // its photo file has another length than the photo's
            MissingThumbnail, // its thumbnail is gone
            ContentChanged,   // its photo no longer has the SHA-256 stored at import
        };
        struct Row
        {
            int id = 0;
            QString displayName;
            QString filePath;
            QString thumbnailPath;
            Fault fault = MissingFile;
        };

        // The catalogue itself is damaged: nothing else was looked at (the next start repairs).
        bool catalogueDamaged = false;
        // The check could not run (catalogue busy or unreadable); problems says why.
        bool skipped = false;
        // Stopped before every stored SHA-256 was compared.
        bool cancelled = false;
        QList<Row> rows;
        // Names ("{uuid}") of photo files that no row names, oldest first; an import in flight
        // is not counted.
        QStringList orphans;
        // Thumbnails without their photo and without a row (the next start removes them).
        int strayThumbnails = 0;
        int rowsChecked = 0;
        int filesChecked = 0;
        // Photos whose stored SHA-256 was compared, of those that have one.
        int hashesChecked = 0;
        int hashesToCheck = 0;
        QStringList problems;

        bool healthy() const
        {
            return !catalogueDamaged && !skipped && rows.isEmpty() && orphans.isEmpty() &&
                   strayThumbnails == 0 && problems.isEmpty();
        }
    };
    // Called before the photos' contents are compared (done 0, name empty) and after each, with
    // the photo's display name; returns false to stop the check there.
    using Progress = std::function<bool(int done, int count, const QString& name)>;

    static Report run();
    // Checks the vault while the program runs, changing nothing: the catalogue's integrity,
    // every row against the vault's files, files without rows, and each photo that has a stored
    // SHA-256 against it (decrypted, cut to its size). Vault files listed in the journal belong
    // to a job in flight and are left out. Off the interface thread, like run().
    static Findings examine(const Progress& progress = Progress());
    // Catalogues those of the named photo files that still have no row (and are not listed in
    // the journal) into the recovered album, as run() does at start; report.recovered tells how
    // many.
    static Report recoverOrphans(const QStringList& names);
    // The name of the album that recovered photos are put in.
    static QString recoveredAlbumName();
    // The length of the source whose zero-padded plaintext ends in head (the first bytes) and
    // lastBlock (its final 16 bytes), for a plaintext of paddedLength bytes.
    static qint64 sourceLength(const QByteArray& head, const QByteArray& lastBlock,
                               qint64 paddedLength);
};
