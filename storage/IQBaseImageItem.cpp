#include "storage/IQBaseImageItem.h"

namespace {

// Unique within the process, which is all the identity needs. A random uuid per item drew on the
// processor's random source for every row of a list read, a fifth of the read of 100,000.
QString nextIdentity()
{
    static std::atomic<quint64> next{0};
    return QStringLiteral("{item %1}").arg(++next);
}

} // namespace

IQBaseImageItem::IQBaseImageItem() : uuid(nextIdentity()) {}

IQBaseImageItem::~IQBaseImageItem() = default;

QImage IQBaseImageItem::image()
{
    return QImage();
}

QImage IQBaseImageItem::viewImage(const QSize& box, QSize* fullSize, const std::atomic_bool* stop)
{
    Q_UNUSED(box)
    Q_UNUSED(stop)
    const QImage full = image();
    if (fullSize)
        *fullSize = full.isNull() ? QSize() : full.size();
    return full;
}

QString IQBaseImageItem::thumbnailKey()
{
    return uuid;
}
