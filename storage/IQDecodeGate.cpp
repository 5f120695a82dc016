/*
 * Serialises big decodes through one process-wide mutex and counts the threads still blocked on
 * it.
 */
#include "storage/IQDecodeGate.h"

#include <QAtomicInt>
#include <QMutex>

namespace {

QMutex& bigDecodeMutex()
{
    static QMutex mutex;
    return mutex;
}

QAtomicInt waitingCount;

} // namespace

IQDecodeGate::IQDecodeGate(qint64 pixels) : held(pixels > bigPixels)
{
    if (!held)
        return;
    // Counted only while lock() blocks, so waiting() never includes the decode that holds the
    // gate.
    waitingCount.ref();
    bigDecodeMutex().lock();
    waitingCount.deref();
}

IQDecodeGate::~IQDecodeGate()
{
    if (held)
        bigDecodeMutex().unlock();
}

int IQDecodeGate::waiting()
{
    return waitingCount.loadAcquire();
}
