#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

// The decoded thumbnails of the whole program, shared by every thumbnail list (the library grid,
// the viewer's strip) and every view, keyed by IQBaseImageItem::thumbnailKey (the stored
// thumbnail's path). Bounded by bytes: the least recently painted thumbnails go first, so memory
// stays the same whether a library holds a thousand photos or a hundred thousand. A thumbnail is
// decoded once while it stays here; the keys being decoded are marked pending, so that a second
// list waits for the first list's decode instead of starting its own.
//
// Interface thread only. Decoders on other threads hand their results over with a queued call to
// deliver; this object lives as long as the process, so such a call always has a receiver.
class IQThumbnailCache : public QObject
{
    Q_OBJECT

public:
    static IQThumbnailCache& instance();

    // A few hundred screens' worth of cells, far below what a large library would take whole.
    static constexpr int defaultMaxBytes = 48 * 1024 * 1024;

    // The thumbnail (a null image when it could not be decoded), or nullptr when it is not
    // here. Counts as a use: recently painted thumbnails are the last to go.
    const QImage* find(const QString& key);
    bool contains(const QString& key) const;
    void insert(const QString& key, const QImage& image);

    // Whether some list has started decoding key and its result has not come back yet.
    bool isPending(const QString& key) const;
    void setPending(const QString& key);
    // A decode has finished: key is no longer pending, the image is kept, thumbnailReady tells.
    // generation is the one the decode started in: a result from before the last clear() is
    // dropped, so nothing decoded before a lock comes back after it.
    void deliver(const QString& key, const QImage& image, int generation);
    // Counts the clear() calls.
    int generation() const { return currentGeneration; }

    void setMaxBytes(int bytes);
    int maxBytes() const;
    int totalBytes() const;
    int count() const;
    // Drops every thumbnail and forgets the decodes in flight (their results are dropped).
    void clear();

    // What an image costs here: its pixels, with a floor for null and tiny images.
    static int costOf(const QImage& image);

signals:
    void thumbnailReady(const QString& key);

private:
    IQThumbnailCache();

    QCache<QString, QImage> images;
    QSet<QString> pending;
    int currentGeneration = 0;
};
