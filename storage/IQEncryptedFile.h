#pragma once

#include "storage/IQBaseImageItem.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <memory>

// A photo in the vault: its encrypted photo file (.TFO), its encrypted thumbnail (.TFT) and what
// the catalogue knows of the source file. The static operations own the vault's layout on disk.
class IQEncryptedFile : public IQBaseImageItem, public QObject
{
public:
    IQEncryptedFile();
    ~IQEncryptedFile() override;

    QImage thumbnail(int width, int height) override;
    QString displayName() override;
    QImage image() override;

    int id = 0;
    QDateTime fileModificationDate;
    int fileRating = 0;
    qint64 fileSize = 0;
    QString fileThumbnail;
    QString fileDisplayName;
    QString fileUTI;
    QString filePath;
};
