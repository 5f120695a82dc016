#pragma once

#include <QString>

// Where backups and restores keep their working files (a copy of a catalogue, the restore's
// bookkeeping): DATA/staging, owner-only like DATA itself, since those copies name every photo.
// Nothing there outlives its job; what a killed job left behind is removed by the next backup or
// restore and at the next start.
class IQBackupStaging
{
public:
    // The folder, made when missing; empty when it cannot be made.
    static QString directory();
    // A path in the folder that nothing has yet, beginning with prefix; empty without a folder.
    static QString newPath(const QString& prefix);
    // Removes every file in the folder; false when one stays.
    static bool clear();
};
