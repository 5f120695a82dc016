#include "storage/IQEncryptedFile.h"

IQEncryptedFile::IQEncryptedFile() = default;

IQEncryptedFile::~IQEncryptedFile() = default;

QImage IQEncryptedFile::thumbnail(int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    return QImage();
}

QString IQEncryptedFile::displayName()
{
    return fileDisplayName;
}

QImage IQEncryptedFile::image()
{
    return QImage();
}
