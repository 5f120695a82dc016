#pragma once

#include <QtGlobal>

// Lets one big decode at a time run in the whole process. A picture above bigPixels makes its
// decoder hold hundreds of megabytes; ten thumbnail workers each holding one would exhaust
// memory. A gate for a smaller decode passes at once and holds nothing. The gate is held from
// construction to destruction, so it wraps exactly the decode.
class IQDecodeGate
{
public:
    // About 50 megapixels: 200 MB of 32-bit pixels.
    static constexpr qint64 bigPixels = 50LL * 1000 * 1000;

    // Waits, when pixels is above bigPixels, until no other big decode runs.
    explicit IQDecodeGate(qint64 pixels);
    ~IQDecodeGate();
    IQDecodeGate(const IQDecodeGate&) = delete;
    IQDecodeGate& operator=(const IQDecodeGate&) = delete;

    // Whether this decode counts as big and so holds the gate.
    bool isHeld() const { return held; }

    // How many big decodes are waiting for the gate right now.
    static int waiting();

private:
    bool held;
};
