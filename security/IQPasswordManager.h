#pragma once

#include <QObject>
#include <QString>

// Holds the vault password of the running program and answers whether a typed password is right.
//
// The password lives in the encrypted record "com.lumencache.UD" next to the account name it
// belongs to, a vendor tag and the machine fingerprint; a record failing any of those checks is
// treated as absent. Neither the record nor this object keeps the password itself: both hold a
// salted slow hash (see IQPasswordHash.h). A record from an older version that stores the
// password as plain text is still accepted and is rewritten with a hash after the next
// successful verify. The password only gates the user interface; it is not a vault key.
//
// One instance exists, gPasswordManager, used from the user-interface thread only.
class IQPasswordManager : public QObject
{
    Q_OBJECT

public:
    explicit IQPasswordManager(QObject* parent = nullptr);

    // Reads and checks the record for userName. No record: forgets any password and returns
    // false. A record that is not accepted changes nothing and returns whether one was loaded.
    bool load(const QString& userName);
    // Writes a record for userName with a new hash of password; the fields stay as they are.
    // Returns whether the record was written (callers may ignore it).
    bool save(const QString& userName, const QString& password);
    // Writes the record for userName and password and, only if that succeeded, puts them in
    // force at once. Returns whether the record was written; on false nothing has changed.
    bool setCredentials(const QString& userName, const QString& password);
    // True exactly when a password is loaded or set, userName matches and password matches,
    // compared exactly (case-sensitive, no trimming).
    bool verify(const QString& userName, const QString& password);

    // The one rule on blanks for a new password, at first start and at a change: one made of
    // blanks only (or empty) is refused. Any other is taken exactly as typed, blanks at its ends
    // included, because every prompt compares exactly what is typed.
    static bool isOnlyBlanks(const QString& password);

private:
    bool writeRecord(const QString& userName, const QString& passwordHash);

    QString password; // the hash, never the password itself
    QString userName;
    bool loaded = false;
    // The record on disk is plain or uses weaker hash parameters: rewrite it once verified.
    bool rewritePending = false;

    friend class TestSecurityManagers;
};

// The process-wide instance, created during static initialisation and never destroyed.
extern IQPasswordManager* const gPasswordManager;
