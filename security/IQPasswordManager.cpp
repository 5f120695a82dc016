#include "security/IQPasswordManager.h"

#include "security/IQPasswordHash.h"
#include "security/IQSecureRecord.h"

#include <QMap>

IQPasswordManager* const gPasswordManager = new IQPasswordManager;

namespace {
const QString recordName = QStringLiteral("com.lumencache.UD");
const QString recordKeyText = QStringLiteral("C3F19B2D7740E86A");
} // namespace

IQPasswordManager::IQPasswordManager(QObject* parent) : QObject(parent) {}

bool IQPasswordManager::load(const QString& name)
{
    QMap<QString, QString> record;
    readSecureRecord(record, secureRecordPath(recordName), recordKeyText);
    if (record.isEmpty()) {
        loaded = false;
        return false;
    }
    const QString stored = record.value(QStringLiteral("password"));
    const bool hashed = looksLikePasswordHash(stored);
    if (!isBoundToThisMachine(record) || record.value(QStringLiteral("username")) != name ||
        (hashed && !isValidPasswordHash(stored)))
        return loaded;

    userName = name;
    if (hashed) {
        password = stored;
        rewritePending = passwordHashNeedsUpgrade(stored);
    } else {
        // A plain password from an older record: only its hash is kept from here on.
        password = hashPassword(stored);
        rewritePending = true;
    }
    loaded = true;
    return true;
}

bool IQPasswordManager::save(const QString& name, const QString& newPassword)
{
    return writeRecord(name, hashPassword(newPassword));
}

bool IQPasswordManager::setCredentials(const QString& name, const QString& newPassword)
{
    // A password in force that the record does not hold would be lost at the next start (or
    // the old one would come back): nothing changes unless the record was written.
    const QString hash = hashPassword(newPassword);
    if (!writeRecord(name, hash))
        return false;
    userName = name;
    password = hash;
    loaded = true;
    rewritePending = false;
    return true;
}

bool IQPasswordManager::verify(const QString& name, const QString& typed)
{
    if (!loaded || name != userName || !verifyPasswordHash(typed, password))
        return false;
    if (rewritePending) {
        if (passwordHashNeedsUpgrade(password))
            password = hashPassword(typed);
        rewritePending = !writeRecord(userName, password);
    }
    return true;
}

bool IQPasswordManager::isOnlyBlanks(const QString& candidate)
{
    return candidate.trimmed().isEmpty();
}

bool IQPasswordManager::writeRecord(const QString& name, const QString& passwordHash)
{
    // Without a hash the record would read as a plain (legacy) password.
    if (passwordHash.isEmpty())
        return false;
    return writeBoundRecord(
        {{QStringLiteral("username"), name}, {QStringLiteral("password"), passwordHash}},
        recordName, recordKeyText);
}
