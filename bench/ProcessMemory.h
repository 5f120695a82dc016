#pragma once

// Memory figures of the running benchmark, from /proc/self (Linux).

#include <QByteArray>
#include <QFile>

// A kB figure ("VmRSS", "VmHWM") of /proc/self/status; -1 when it cannot be read.
inline long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

inline double statusMegabytes(const char* field)
{
    const long kb = statusKb(field);
    return kb < 0 ? -1 : kb / 1024.0;
}

// Starts the peak (VmHWM) again from what is resident now.
inline void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
