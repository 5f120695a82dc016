#pragma once

#include <QSqlDatabase>
#include <QString>

// An SQLite connection of its own, for work off the interface thread (backup, restore) that must
// not share IQDatabaseMgr's: made, used and closed on one thread, and removed from Qt's list of
// connections when the object goes.
class IQCatalogueConnection
{
public:
    // A connection to the SQLite file at path; options as QSqlDatabase::setConnectOptions takes
    // them ("QSQLITE_OPEN_READONLY", ...).
    explicit IQCatalogueConnection(const QString& path, const QString& options = QString());
    ~IQCatalogueConnection();
    IQCatalogueConnection(const IQCatalogueConnection&) = delete;
    IQCatalogueConnection& operator=(const IQCatalogueConnection&) = delete;

    bool open() { return openDatabase(db); }
    QSqlDatabase& database() { return db; }

    // Options of a reading connection that never makes a catalogue where there is none and waits
    // for a busy catalogue as long as busyTimeoutMs.
    static QString readOnlyOptions(int busyTimeoutMs);
    // Opens db with SQLite's scratch space (the sort of a long list, temporary tables) kept in
    // memory. On disk it would be a file in the system's temporary folder, outside the owner-only
    // data folder, holding the rows read (an unprotected vault's names in the clear); unlinked at
    // once, but written all the same. False, with db closed, when either step fails.
    static bool openDatabase(QSqlDatabase& db);
    // DATA's catalogue, the file IQDatabaseMgr opens.
    static QString cataloguePath();

private:
    QString name;
    QSqlDatabase db;
};
