#pragma once

#include "storage/IQBaseImageItem.h"

#include <QDateTime>
#include <QString>

// An album of the catalogue. It carries no files of its own; its thumbnail is the album icon.
class IQEncryptedAlbum : public IQBaseImageItem
{
public:
    IQEncryptedAlbum();
    ~IQEncryptedAlbum() override;

    QImage thumbnail(int width, int height) override;
    QString displayName() override;

    int id = 0;
    QString albumName;
    QDateTime albumCreationDate;
    // Always empty: nothing sets or checks it.
    QString albumPassword;
};
