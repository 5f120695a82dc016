#pragma once

#include <QObject>

// Holds the security settings of the running program: the level (0 Standard, 1 High: the
// password is asked again before the settings and before every export) and whether minimising
// the main window locks it. Both live in the encrypted record "com.lumencache.US", bound to this
// machine by its fingerprint; a record that is missing or not accepted leaves the fields as they
// are (Standard and off at start-up).
//
// One instance exists, gSecurityManager, used from the user-interface thread only. The fields are
// read directly by the windows that act on them.
class IQSecurityManager : public QObject
{
    Q_OBJECT

public:
    explicit IQSecurityManager(QObject* parent = nullptr);

    // Reads and checks the record; always returns true.
    bool load();
    // Writes the record and, only if that succeeded, puts both values in force. Returns whether
    // the record was written; on false the settings in force and on disk are the old ones.
    bool save(int securityLevel, bool lockOnMinimize);

    qint32 securityLevel = 0;
    qint32 lockOnMinimize = 0;
};

// The process-wide instance, created during static initialisation and never destroyed.
extern IQSecurityManager* const gSecurityManager;
