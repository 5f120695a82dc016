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

    bool open() { return db.open(); }
    QSqlDatabase& database() { return db; }

    // Options of a reading connection that never makes a catalogue where there is none and waits
    // for a busy catalogue as long as busyTimeoutMs.
    static QString readOnlyOptions(int busyTimeoutMs);
    // DATA's catalogue, the file IQDatabaseMgr opens.
    static QString cataloguePath();

private:
    QString name;
    QSqlDatabase db;
};
