#include "library/IQThumbnailCache.h"

namespace {
// What a cache entry costs beyond its pixels: the key, the QImage and the cache's node.
constexpr int entryOverhead = 256;
} // namespace

IQThumbnailCache& IQThumbnailCache::instance()
{
    static IQThumbnailCache cache;
    return cache;
}

IQThumbnailCache::IQThumbnailCache() : images(defaultMaxBytes) {}

const QImage* IQThumbnailCache::find(const QString& key)
{
    return images.object(key);
}

bool IQThumbnailCache::contains(const QString& key) const
{
    return images.contains(key);
}

void IQThumbnailCache::insert(const QString& key, const QImage& image)
{
    // An image larger than the whole bound is refused by the cache, which deletes it.
    images.insert(key, new QImage(image), costOf(image));
}

bool IQThumbnailCache::isPending(const QString& key) const
{
    return pending.contains(key);
}

void IQThumbnailCache::setPending(const QString& key)
{
    pending.insert(key);
}

void IQThumbnailCache::deliver(const QString& key, const QImage& image, int generation)
{
    if (generation != currentGeneration)
        return;
    pending.remove(key);
    insert(key, image);
    emit thumbnailReady(key);
}

void IQThumbnailCache::setMaxBytes(int bytes)
{
    images.setMaxCost(bytes);
}

int IQThumbnailCache::maxBytes() const
{
    return images.maxCost();
}

int IQThumbnailCache::totalBytes() const
{
    return images.totalCost();
}

int IQThumbnailCache::count() const
{
    return images.count();
}

void IQThumbnailCache::clear()
{
    images.clear();
    pending.clear();
    ++currentGeneration;
}

int IQThumbnailCache::costOf(const QImage& image)
{
    return int(qMin<qsizetype>(image.sizeInBytes(), std::numeric_limits<int>::max() / 2)) +
           entryOverhead;
}
