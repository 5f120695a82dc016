/*
 * Chooses the key for each catalogue value. Writes seal only when the session protects writes and
 * holds a key, and reads fetch the session key only for a value that is actually sealed. The
 * session calls pass into the With forms, which borrow an opener from IQFieldCipher for one value,
 * and these into the By forms, which do the opening. withSessionOpener lends one opener for a
 * whole list of rows. A sealed value with no key, or whose opener cannot be had, comes back empty
 * with ok false.
 */
#include "storage/IQCatalogueSeal.h"

#include "security/IQFieldCipher.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

namespace {

// Callers ignore the result and use key itself, which stays null when writes are not protected, so
// the value is bound plain.
bool sealing(std::shared_ptr<IQVaultKey>& key)
{
    if (!IQVaultSession::writesProtected())
        return false;
    key = IQVaultSession::key();
    return bool(key);
}

} // namespace

QVariant IQCatalogueSeal::text(const QString& column, const QString& value, const QString& row)
{
    std::shared_ptr<IQVaultKey> key;
    sealing(key);
    return textWith(key.get(), column, value, row);
}

QVariant IQCatalogueSeal::integer(const QString& column, qint64 value, const QString& row)
{
    std::shared_ptr<IQVaultKey> key;
    sealing(key);
    return integerWith(key.get(), column, value, row);
}

QString IQCatalogueSeal::openText(const QString& column, const QVariant& stored, const QString& row,
                                  bool* ok)
{
    // A plain value reads as stored with no key, so the session key is looked up only for a sealed
    // one.
    const std::shared_ptr<IQVaultKey> key = isSealed(stored) ? IQVaultSession::key() : nullptr;
    return openTextWith(key.get(), column, stored, row, ok);
}

qint64 IQCatalogueSeal::openInteger(const QString& column, const QVariant& stored,
                                    const QString& row, bool* ok)
{
    const std::shared_ptr<IQVaultKey> key = isSealed(stored) ? IQVaultSession::key() : nullptr;
    return openIntegerWith(key.get(), column, stored, row, ok);
}

QVariant IQCatalogueSeal::textWith(const IQVaultKey* key, const QString& column,
                                   const QString& value, const QString& row)
{
    if (!key)
        return value.isNull() ? QVariant(QVariant::String) : QVariant(value);
    return IQFieldCipher::sealText(*key, column, value, row);
}

QVariant IQCatalogueSeal::integerWith(const IQVaultKey* key, const QString& column, qint64 value,
                                      const QString& row)
{
    if (!key)
        return value;
    return IQFieldCipher::sealInteger(*key, column, value, row);
}

QString IQCatalogueSeal::openTextWith(const IQVaultKey* key, const QString& column,
                                      const QVariant& stored, const QString& row, bool* ok)
{
    if (!key || !isSealed(stored))
        return openTextBy(nullptr, column, stored, row, ok);
    QString value;
    if (!IQFieldCipher::withOpener(*key, [&](const IQFieldCipher::Opener& opener) {
            value = openTextBy(&opener, column, stored, row, ok);
        }))
        value = openTextBy(nullptr, column, stored, row, ok);
    return value;
}

qint64 IQCatalogueSeal::openIntegerWith(const IQVaultKey* key, const QString& column,
                                        const QVariant& stored, const QString& row, bool* ok)
{
    if (!key || !isSealed(stored))
        return openIntegerBy(nullptr, column, stored, row, ok);
    qint64 value = 0;
    if (!IQFieldCipher::withOpener(*key, [&](const IQFieldCipher::Opener& opener) {
            value = openIntegerBy(&opener, column, stored, row, ok);
        }))
        value = openIntegerBy(nullptr, column, stored, row, ok);
    return value;
}

QString IQCatalogueSeal::openTextBy(const IQFieldCipher::Opener* opener, const QString& column,
                                    const QVariant& stored, const QString& row, bool* ok)
{
    // ok starts true and is cleared only when a sealed value does not open; a plain value always
    // reads.
    if (ok)
        *ok = true;
    if (!isSealed(stored))
        return stored.toString();
    QString value;
    if (opener && opener->text(column, stored.toString(), value, row) == IQFieldCipher::Result::Ok)
        return value;
    if (ok)
        *ok = false;
    return QString();
}

qint64 IQCatalogueSeal::openIntegerBy(const IQFieldCipher::Opener* opener, const QString& column,
                                      const QVariant& stored, const QString& row, bool* ok)
{
    if (ok)
        *ok = true;
    if (!isSealed(stored))
        return stored.toLongLong();
    qint64 value = 0;
    if (opener &&
        opener->integer(column, stored.toString(), value, row) == IQFieldCipher::Result::Ok)
        return value;
    if (ok)
        *ok = false;
    return 0;
}

void IQCatalogueSeal::withSessionOpener(
    const std::function<void(const IQFieldCipher::Opener*)>& work)
{
    const std::shared_ptr<IQVaultKey> key = IQVaultSession::key();
    if (!key || !IQFieldCipher::withOpener(
                    *key, [&work](const IQFieldCipher::Opener& opener) { work(&opener); }))
        work(nullptr);
}

bool IQCatalogueSeal::isSealed(const QVariant& stored)
{
    // Integers and blobs are never sealed; only a text can be.
    return stored.type() == QVariant::String && IQFieldCipher::isSealed(stored.toString());
}

QString IQCatalogueSeal::rowOf(const QString& filePath)
{
    return IQVaultJournal::nameOf(filePath);
}
