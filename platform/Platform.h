#pragma once

#include <QByteArray>
#include <QString>

// The operating-system layer: every call that differs between platforms stays behind these
// functions so the rest of the program is portable.

// Login name of the effective user; empty when it cannot be determined.
QString currentUserName();

// Stable, machine-specific text readable without privileges (machine-id, then the DMI product
// uuid). Empty when none of the sources can be read.
QByteArray machineIdentifierText();

// Creates path with all missing parents and restricts the final directory to its owner (0700).
// Returns true when the directory exists afterwards.
bool makeOwnerOnlyDirectory(const QString& path);

// Restricts an existing file to read and write by its owner (0600).
bool makeOwnerOnlyFile(const QString& path);
