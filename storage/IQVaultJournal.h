#pragma once

#include <QString>
#include <QStringList>

// The names of vault files that no catalogue row owns: those of an import still in flight (the
// files are written before their rows) and those of a deletion still in flight (the rows go
// before the files). A name is written here before its files appear or lose their row, and
// forgotten once a row owns them or they are gone, so after a crash at any moment the start-up
// check knows which vault files without a row were never meant to stay.
//
// One line per name, "{uuid}", in DATA/lumencache.journal; the file is removed when it lists
// nothing. Safe to call from several threads of one process.
class IQVaultJournal
{
public:
    static QString path();

    // Appends names; false when they could not be written (then nothing may rely on them).
    static bool add(const QStringList& names);
    // Drops names; false when the journal could not be rewritten (the names stay listed).
    static bool forget(const QStringList& names);
    // Removes the journal whatever it holds (damaged lines included); for the start-up check once
    // every listed name is settled.
    static bool reset();
    // The well-formed names listed now; damaged lines are skipped.
    static QStringList names();

    // "{uuid}" of a vault file path such as DATA/vault/TFO/{uuid}.TFO; empty when the file name
    // is not one a store gives.
    static QString nameOf(const QString& vaultFilePath);
    // Whether text is a braced, lower-case uuid as QUuid::toString() writes it.
    static bool isName(const QString& text);
};
