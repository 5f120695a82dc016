#include "security/IQMachineFingerprint.h"

#include "platform/Platform.h"

#include <QBuffer>

#include <cstdio>
#include <functional>

namespace {

// The seed std::hash<std::string> passes to std::_Hash_bytes in libstdc++.
constexpr std::size_t hashSeed = 0xc70f6907UL;

bool isHeader(const QByteArray& line)
{
    return line.startsWith("UUID") || line.startsWith("ProcessorId") ||
           line.startsWith("SerialNumber");
}

// Firmware that has no UUID reports this placeholder, which many machines share.
bool isPlaceholderUuid(const QByteArray& line)
{
    return line.trimmed().toUpper() == "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF";
}

QByteArray firstValueLine(const QByteArray& output)
{
    QList<QByteArray> lines;
    return queryWmic(output, lines) ? lines.first() : QByteArray();
}

} // namespace

bool queryWmic(QIODevice& output, QList<QByteArray>& lines)
{
    if (!output.isOpen() && !output.open(QIODevice::ReadOnly))
        return false;
    bool headerSeen = false;
    bool collected = false;
    // Like fgets with a 128-byte buffer: at most 127 bytes per piece, a long line comes in
    // several pieces and each piece counts as a line.
    char buffer[128];
    for (;;) {
        const qint64 length = output.readLine(buffer, sizeof buffer);
        if (length <= 0)
            break;
        const QByteArray line(buffer, int(length));
        if (isHeader(line)) {
            headerSeen = true;
            continue;
        }
        if (!headerSeen || line == "\r\n")
            continue;
        lines.append(line);
        collected = true;
    }
    return collected;
}

bool queryWmic(const QByteArray& output, QList<QByteArray>& lines)
{
    QByteArray copy = output;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return queryWmic(buffer, lines);
}

QByteArray fingerprintSourceText(const QByteArray& uuidOutput,
                                 const QList<QByteArray>& fallbackOutputs)
{
    const QByteArray uuid = firstValueLine(uuidOutput);
    if (!uuid.isEmpty() && !isPlaceholderUuid(uuid))
        return uuid;
    QByteArray source;
    for (const QByteArray& output : fallbackOutputs)
        source += firstValueLine(output);
    return source;
}

QByteArray fingerprintFromSourceText(const QByteArray& source)
{
    const std::size_t hash =
        std::_Hash_bytes(source.constData(), std::size_t(source.size()), hashSeed);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(hash & 0xffffffffU));
    return QByteArray(digits);
}

QByteArray machineFingerprint()
{
    const QByteArray identifier = machineIdentifierText();
    // Presented as the output of the UUID query so the same line rules apply on every platform.
    const QByteArray uuidOutput =
        identifier.isEmpty() ? QByteArray() : QByteArray("UUID\n") + identifier + '\n';
    return fingerprintFromSourceText(fingerprintSourceText(uuidOutput, {}));
}
