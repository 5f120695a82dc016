#include "security/IQSecureRecord.h"

#include "platform/Platform.h"
#include "security/IQCipher.h"
#include "security/IQMachineFingerprint.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString vendorKey = QStringLiteral("vendor");
const QString vendorTag = QStringLiteral("QLX");
const QString fingerPrintKey = QStringLiteral("fingerPrint");

// Pinned so a future Qt cannot change the bytes of a record.
constexpr QDataStream::Version recordStreamVersion = QDataStream::Qt_5_15;

QByteArray serialise(const QMap<QString, QString>& map)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(recordStreamVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << quint32(map.size());
    // Greatest key first: the order in which records have always been written.
    for (auto it = map.constEnd(); it != map.constBegin();) {
        --it;
        stream << it.key() << it.value();
    }
    return bytes;
}

bool parse(const QByteArray& plain, QMap<QString, QString>& map)
{
    QDataStream stream(plain);
    stream.setVersion(recordStreamVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    quint32 count = 0;
    stream >> count;
    QMap<QString, QString> entries;
    // Each entry needs at least 8 bytes, so a garbage count runs out of data quickly.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        QString value;
        stream >> key >> value;
        if (stream.status() == QDataStream::Ok)
            entries.insert(key, value);
    }
    if (stream.status() != QDataStream::Ok)
        return false;
    map = entries;
    return true;
}

} // namespace

QString appDataDirectory()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!path.isEmpty() && !QFileInfo(path).isDir() && !makeOwnerOnlyDirectory(path))
        qDebug() << "Cannot create the application-data directory" << path;
    return path;
}

QString secureRecordPath(const QString& recordName)
{
    const QString directory = appDataDirectory();
    return directory.isEmpty() ? QString() : directory + QLatin1Char('/') + recordName;
}

bool writeSecureRecord(const QMap<QString, QString>& map, const QString& path,
                       const QString& keyText)
{
    const QByteArray cipher = aesEncrypt(serialise(map), keyText, keyText);
    // The new bytes go to a temporary file that only replaces the record once it is complete.
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qDebug() << "Cannot open the record" << path << file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // An unbuffered short write is not an error to QFileDevice, so check the count ourselves.
    if (file.write(cipher) != cipher.size() || !file.flush()) {
        qDebug() << "Cannot write the record" << path << file.errorString();
        file.cancelWriting();
        return false; // the destructor removes the temporary file
    }
    if (!file.commit()) {
        qDebug() << "Cannot replace the record" << path << file.errorString();
        return false;
    }
    return true;
}

bool writeBoundRecord(QMap<QString, QString> map, const QString& recordName, const QString& keyText)
{
    map.insert(vendorKey, vendorTag);
    map.insert(fingerPrintKey, QString::fromUtf8(machineFingerprint()));
    return writeSecureRecord(map, secureRecordPath(recordName), keyText);
}

bool isBoundToThisMachine(const QMap<QString, QString>& map)
{
    return map.value(vendorKey) == vendorTag &&
           map.value(fingerPrintKey) == QString::fromUtf8(machineFingerprint());
}

void readSecureRecord(QMap<QString, QString>& map, const QString& path, const QString& keyText)
{
    if (!QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        map.clear();
        return;
    }
    const QByteArray plain = aesDecrypt(file.readAll(), keyText, keyText);
    if (!parse(plain, map))
        map.clear();
}
