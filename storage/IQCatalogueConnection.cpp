/*
 * Gives each IQCatalogueConnection a Qt SQLite connection under a name of its own, drawn from a
 * process-wide counter, and takes that name out of Qt's registry when the object goes;
 * openDatabase opens any connection with scratch space in memory, and readOnlyOptions and
 * cataloguePath give what a reading connection needs.
 */
#include "storage/IQCatalogueConnection.h"

#include "security/IQSecureRecord.h"
#include "storage/IQDatabaseMgr.h"

#include <QAtomicInt>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Only ever grows, so connections made at once on different threads never share a name.
QAtomicInt connections;

} // namespace

IQCatalogueConnection::IQCatalogueConnection(const QString& path, const QString& options)
    : name(QStringLiteral("lumencache-own-%1").arg(connections.fetchAndAddRelaxed(1)))
{
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
}

IQCatalogueConnection::~IQCatalogueConnection()
{
    db.close();
    // Qt removes a connection only once no QSqlDatabase refers to it any more.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool IQCatalogueConnection::openDatabase(QSqlDatabase& db)
{
    if (!db.open())
        return false;
    QSqlQuery pragma(db);
    if (pragma.exec(QStringLiteral("PRAGMA temp_store = MEMORY")))
        return true;
    qDebug() << "catalogue: cannot keep scratch space in memory" << pragma.lastError().text();
    // The query is let go before the close, so that no statement still refers to the connection.
    pragma = QSqlQuery();
    db.close();
    return false;
}

QString IQCatalogueConnection::readOnlyOptions(int busyTimeoutMs)
{
    return QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
}

QString IQCatalogueConnection::cataloguePath()
{
    const QString data = appDataDirectory();
    return data.isEmpty() ? QString() : data + QLatin1Char('/') + IQDatabaseMgr::fileName();
}
