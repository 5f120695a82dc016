/*
 * Builds export names: numberedFileName puts _counter before the last dot, and uniqueFilePath
 * tries counters from 1 upward until QFile::exists finds no file.
 */
#include "storage/FileNames.h"

#include <QFile>

QString numberedFileName(const QString& fileName, int counter)
{
    if (counter <= 0)
        return fileName;
    // The last dot counts, so "a.tar.gz" with 2 gives "a.tar_2.gz".
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QLatin1Char('_') + QString::number(counter);
    return dot < 0 ? fileName + suffix : fileName.left(dot) + suffix + fileName.mid(dot);
}

QString uniqueFilePath(const QString& fileName, const QString& folder)
{
    QString candidate = folder + QLatin1Char('/') + fileName;
    for (int counter = 1; QFile::exists(candidate); ++counter)
        candidate = folder + QLatin1Char('/') + numberedFileName(fileName, counter);
    return candidate;
}
