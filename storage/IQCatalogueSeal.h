#pragma once

#include "security/IQFieldCipher.h"
#include "security/IQVaultKey.h"

#include <QString>
#include <QVariant>

// Catalogue values of photos as the session's vault stores them: plain in an unprotected vault,
// sealed one by one under the vault key (IQFieldCipher) in a protected one. Reading takes either
// form, row by row, so a catalogue half way through a change of vault kind reads whole.
//
// The row a value belongs to is the photo's vault name ("{uuid}", from its file path): a sealed
// value moved to another photo's row does not open. What does not open (damaged, another key, or
// no key open) reads as ok = false and an empty value, never as the sealed text.
class IQCatalogueSeal
{
public:
    // The value to bind for column of the photo named row.
    static QVariant text(const QString& column, const QString& value, const QString& row);
    static QVariant integer(const QString& column, qint64 value, const QString& row);
    // A value as stored; ok, when given, is false when a sealed value did not open.
    static QString openText(const QString& column, const QVariant& stored, const QString& row,
                            bool* ok = nullptr);
    static qint64 openInteger(const QString& column, const QVariant& stored, const QString& row,
                              bool* ok = nullptr);
    // The same under an explicit key (null: plain), for work that must not follow the session: a
    // backup's catalogue sealed under its own vault's key, or a restore that began with the
    // vault protected and must not write plain values should the window lock meanwhile.
    static QVariant textWith(const IQVaultKey* key, const QString& column, const QString& value,
                             const QString& row);
    static QVariant integerWith(const IQVaultKey* key, const QString& column, qint64 value,
                                const QString& row);
    static QString openTextWith(const IQVaultKey* key, const QString& column,
                                const QVariant& stored, const QString& row, bool* ok = nullptr);
    static qint64 openIntegerWith(const IQVaultKey* key, const QString& column,
                                  const QVariant& stored, const QString& row, bool* ok = nullptr);
    // The same with an opener that holds the key for a list of rows (null: no key, so a sealed
    // value does not open). withSessionOpener() lends one under the session's key.
    static QString openTextBy(const IQFieldCipher::Opener* opener, const QString& column,
                              const QVariant& stored, const QString& row, bool* ok = nullptr);
    static qint64 openIntegerBy(const IQFieldCipher::Opener* opener, const QString& column,
                                const QVariant& stored, const QString& row, bool* ok = nullptr);
    static void withSessionOpener(const std::function<void(const IQFieldCipher::Opener*)>& work);
    // Whether a stored value is sealed.
    static bool isSealed(const QVariant& stored);
    // The row name of a photo by its stored photo path.
    static QString rowOf(const QString& filePath);
};
