/*
 * Gives an album its item behaviour: the fixed album icon as thumbnail, whatever the size asked,
 * and its name as display name.
 */
#include "storage/IQEncryptedAlbum.h"

IQEncryptedAlbum::IQEncryptedAlbum() = default;

IQEncryptedAlbum::~IQEncryptedAlbum() = default;

QImage IQEncryptedAlbum::thumbnail(int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    return QImage(QStringLiteral(":/qlc/icon/icon_album_thumbnail.png"));
}

QString IQEncryptedAlbum::displayName()
{
    return albumName;
}
