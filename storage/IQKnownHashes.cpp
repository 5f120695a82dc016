#include "storage/IQKnownHashes.h"

#include "storage/IQCatalogueConnection.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQVaultSession.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstring>

namespace {

bool hashLess(const std::array<unsigned char, 32>& a, const std::array<unsigned char, 32>& b)
{
    return std::memcmp(a.data(), b.data(), a.size()) < 0;
}

} // namespace

bool IQKnownHashes::load(const QString& cataloguePath, int busyTimeoutMs, QString* errorText)
{
    entries.clear();
    bool loaded = false;
    QString error;
    {
        IQCatalogueConnection connection(cataloguePath,
                                         IQCatalogueConnection::readOnlyOptions(busyTimeoutMs));
        if (!connection.open()) {
            error = IQDatabaseMgr::errorText(connection.database().lastError());
        } else {
            QSqlQuery query(connection.database());
            query.setForwardOnly(true);
            // Only facts whose photo still has its row: a leftover of a removed photo is no
            // reason to turn a source away.
            if (!query.exec(QStringLiteral(
                    "SELECT F.sha256, F.trashedAt IS NOT NULL FROM photo_facts F INNER JOIN "
                    "encrypted_file_entity A ON A.id = F.photoId WHERE F.sha256 IS NOT NULL"))) {
                error = IQDatabaseMgr::errorText(query.lastError());
            } else {
                while (query.next()) {
                    const QByteArray hash = query.value(0).toByteArray();
                    // Catalogue rows are untrusted: a value of any other length matches nothing.
                    if (hash.size() != 32)
                        continue;
                    Entry entry;
                    std::memcpy(entry.hash.data(), hash.constData(), 32);
                    entry.trashed = query.value(1).toBool();
                    entries.push_back(entry);
                }
                if (query.lastError().isValid())
                    error = IQDatabaseMgr::errorText(query.lastError());
                else
                    loaded = true;
            }
        }
    }
    if (!loaded) {
        entries.clear();
        entries.shrink_to_fit();
        if (errorText)
            *errorText = error;
        return false;
    }
    // A photo in the library as well as in the Trash (twins imported before this check) sorts
    // its library entry first, which is the one find() reports.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int order = std::memcmp(a.hash.data(), b.hash.data(), a.hash.size());
        return order != 0 ? order < 0 : (!a.trashed && b.trashed);
    });
    entries.shrink_to_fit();
    return true;
}

IQKnownHashes::Place IQKnownHashes::find(const QByteArray& source) const
{
    // The catalogue of a protected vault holds keyed hashes, and plain ones for rows not sealed
    // yet: the source's hash is looked up in both forms.
    const Place plain = findStored(source);
    if (plain != Place::None)
        return plain;
    const QByteArray keyed = IQVaultSession::catalogueHash(source);
    return keyed == source ? Place::None : findStored(keyed);
}

IQKnownHashes::Place IQKnownHashes::findStored(const QByteArray& sha256) const
{
    if (sha256.size() != 32)
        return Place::None;
    Entry key;
    std::memcpy(key.hash.data(), sha256.constData(), 32);
    const auto it =
        std::lower_bound(entries.begin(), entries.end(), key,
                         [](const Entry& a, const Entry& b) { return hashLess(a.hash, b.hash); });
    if (it == entries.end() || hashLess(key.hash, it->hash))
        return Place::None;
    return it->trashed ? Place::Trash : Place::Library;
}

void IQKnownHashes::catalogueLocation(QString* path, int* busyTimeoutMs)
{
    IQDatabaseMgr::instance();
    const QSqlDatabase catalogue = QSqlDatabase::database();
    *path = catalogue.databaseName();
    *busyTimeoutMs = 5000;
    QSqlQuery pragma(catalogue);
    if (pragma.exec(QStringLiteral("PRAGMA busy_timeout")) && pragma.next())
        *busyTimeoutMs = qMax(0, pragma.value(0).toInt());
}
