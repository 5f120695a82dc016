#pragma once

#include <QMap>
#include <QString>

// Small encrypted settings records: a text-to-text map serialised with QDataStream, encrypted
// whole with aesEncrypt under the record's key text (used as key and IV), one file per record.
//
// Plaintext layout (big-endian): a 32-bit entry count, then each key and value as a QDataStream
// QString (32-bit byte count or 0xFFFFFFFF for null, then UTF-16BE), keys from the greatest to the
// smallest, then the cipher's zero padding. The stream version is pinned so the bytes on disk do
// not follow Qt upgrades.

// The per-user application-data directory (Qt's writable AppDataLocation). Created owner-only,
// with any missing parents, when it does not exist. Empty when no location is known.
QString appDataDirectory();

// The file of the record named recordName in appDataDirectory; empty when there is no directory.
QString secureRecordPath(const QString& recordName);

// Serialises, encrypts and atomically replaces the file at path (owner read/write only). Returns
// false when anything failed; the previous file is then left exactly as it was.
bool writeSecureRecord(const QMap<QString, QString>& map, const QString& path,
                       const QString& keyText);

// Writes map, plus the entries that bind a record to this program and machine ("vendor" = "QLX",
// "fingerPrint" = machineFingerprint), as the record named recordName. Returns the write result.
bool writeBoundRecord(QMap<QString, QString> map, const QString& recordName,
                      const QString& keyText);

// True when map carries this program's vendor tag and this machine's fingerprint; a record
// copied from another machine or written by another program is not.
bool isBoundToThisMachine(const QMap<QString, QString>& map);

// Reads, decrypts and parses the file at path into map. A missing file leaves map untouched; a
// file that cannot be read or does not parse as a record leaves map empty. Later entries with a
// repeated key replace earlier ones.
void readSecureRecord(QMap<QString, QString>& map, const QString& path, const QString& keyText);
