#pragma once

#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"

#include <QDir>
#include <QStringList>

// Every file in the vault's two folders (temporaries included), sorted.
inline QStringList vaultFiles()
{
    QStringList files;
    for (const char* folder : {"TFO", "TFT"}) {
        const QDir dir(IQEncryptedFile::vaultPath() + QLatin1Char('/') + QLatin1String(folder));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            files << dir.filePath(name);
    }
    files.sort();
    return files;
}

// The vault files the catalogue's photos own, sorted.
inline QStringList cataloguedVaultFiles()
{
    QStringList files;
    for (const auto& photo : IQDatabaseMgr::instance()->allFiles())
        files << photo->filePath << photo->fileThumbnail;
    files.sort();
    return files;
}
