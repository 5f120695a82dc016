/*
 * Opens a second SQLite connection to the default connection's file and takes the requested lock
 * through a transaction on it, recording in held whether that worked. The constructor saves the
 * default connection's busy timeout and sets it to zero. The destructor rolls back, drops the
 * connection and restores the timeout.
 */
#include "support/CatalogueLock.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

CatalogueLock::CatalogueLock(Kind kind)
{
    QSqlDatabase manager = QSqlDatabase::database();
    QSqlQuery own(manager);
    own.exec(QStringLiteral("PRAGMA busy_timeout"));
    own.next();
    previousTimeout = own.value(0).toInt();
    own.exec(QStringLiteral("PRAGMA busy_timeout = 0"));

    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
    other.setDatabaseName(manager.databaseName());
    // If the second connection fails to open, the query runs on an invalid database, every exec
    // fails and held stays false.
    QSqlQuery query(other.open() ? other : QSqlDatabase());
    switch (kind) {
    case Reading:
        // A plain BEGIN takes no lock; the read inside it takes the shared one.
        held = query.exec(QStringLiteral("BEGIN")) &&
               query.exec(QStringLiteral("SELECT COUNT(*) FROM encrypted_file_entity")) &&
               query.next();
        break;
    case Writing:
        held = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        break;
    case Exclusive:
        // A pending write keeps readers out whatever the journal mode.
        held = query.exec(QStringLiteral("BEGIN EXCLUSIVE")) &&
               query.exec(QStringLiteral("CREATE TABLE catalogue_lock_probe (id INTEGER)"));
        break;
    }
}

CatalogueLock::~CatalogueLock()
{
    {
        QSqlDatabase other = QSqlDatabase::database(connectionName());
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    // Called after the inner scope, so no handle to the connection is still alive when it is
    // removed.
    QSqlDatabase::removeDatabase(connectionName());
    QSqlQuery(QSqlDatabase::database())
        .exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(previousTimeout));
}

QString CatalogueLock::connectionName()
{
    return QStringLiteral("catalogue-lock");
}
