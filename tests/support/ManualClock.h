#pragma once

#include "security/IQUnlockThrottle.h"

#include <QtGlobal>

#include <functional>

// The unlock frame's clock, standing still until the test moves it on (now += ms), for the
// lifetime of the object; the real clock comes back after it.
class ManualClock
{
public:
    ManualClock() : previous(IQUnlockThrottle::clock)
    {
        IQUnlockThrottle::clock = [this] { return now; };
    }
    ~ManualClock() { IQUnlockThrottle::clock = previous; }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    qint64 now = 1000000;

private:
    std::function<qint64()> previous;
};
