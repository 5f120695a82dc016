#pragma once

#include <QCoreApplication>

class QWidget;

// Turning the vault's protection by the password on and off, and finishing a change that a
// previous run left half done. Each step asks or tells the user in plain words; the photos are
// converted one at a time behind a progress dialog (IQVaultConversionThread), and every step can
// be interrupted (cancel, a full disk, a kill) without losing a photo: the next unlock resumes.
class IQVaultProtection
{
    Q_DECLARE_TR_FUNCTIONS(IQVaultProtection)

public:
    // Whether the vault is protected (its key file is there), also while a change is unfinished.
    static bool isProtected();
    // Warns what protection means, asks for the password, makes the key file, shows the recovery
    // key once and takes it back typed, then converts every photo. True once all are protected.
    static bool protect(QWidget* parent);
    // Asks, checks the password, converts every photo back and removes the key file. True once
    // the vault is unprotected.
    static bool unprotect(QWidget* parent);
    // After an unlock: runs the change that an earlier run left unfinished, if any.
    static void resumePending(QWidget* parent);

private:
    static bool askPassword(QWidget* parent, QString& password);
    static bool convert(QWidget* parent, bool protecting);
};
