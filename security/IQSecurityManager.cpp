#include "security/IQSecurityManager.h"

#include "security/IQSecureRecord.h"

#include <QMap>

IQSecurityManager* const gSecurityManager = new IQSecurityManager;

namespace {
const QString recordName = QStringLiteral("com.lumencache.US");
// Only the first 16 characters take part in the cipher; the text is kept as it has always been.
const QString recordKeyText = QStringLiteral("E2907C4AB81D36F5C9");
} // namespace

IQSecurityManager::IQSecurityManager(QObject* parent) : QObject(parent) {}

bool IQSecurityManager::load()
{
    QMap<QString, QString> record;
    readSecureRecord(record, secureRecordPath(recordName), recordKeyText);
    if (isBoundToThisMachine(record)) {
        // Text that is not a number reads as 0, the safe Standard level and "off".
        securityLevel = record.value(QStringLiteral("securityLevel")).toInt(nullptr, 10);
        lockOnMinimize = record.value(QStringLiteral("lockOnMinimize")).toInt(nullptr, 10);
    }
    return true;
}

bool IQSecurityManager::save(int level, bool lock)
{
    const bool written = writeBoundRecord(
        {{QStringLiteral("securityLevel"), QString::number(level)},
         {QStringLiteral("lockOnMinimize"), lock ? QStringLiteral("1") : QStringLiteral("0")}},
        recordName, recordKeyText);
    // What is in force must be what the next start reads: a failed write changes nothing.
    if (!written)
        return false;
    securityLevel = level;
    lockOnMinimize = lock ? 1 : 0;
    return true;
}
