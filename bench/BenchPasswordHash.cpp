// Time of one password verification (and of making a new hash) at the iteration count in use.
// The count is meant to keep a verification between 50 and 250 ms on the machines we ship to:
// slow enough to make guessing from a stolen record expensive, quick enough for an unlock.

#include "security/IQPasswordHash.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 9;

// Sorted milliseconds of rounds runs of work.
template <typename Work>
std::vector<double> timings(Work work)
{
    std::vector<double> milliseconds;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    return milliseconds;
}

void print(const char* what, const std::vector<double>& milliseconds)
{
    std::printf("%-22s min %7.1f ms   median %7.1f ms   max %7.1f ms\n", what, milliseconds.front(),
                milliseconds[milliseconds.size() / 2], milliseconds.back());
}

} // namespace

int main()
{
    const QString password = QStringLiteral("correct horse battery");
    const QString stored = hashPassword(password);
    bool allMatched = true;
    std::printf("PBKDF2-HMAC-SHA256, %d iterations, %d rounds\n", passwordHashIterations, rounds);
    print("verify (right)", timings([&] { allMatched &= verifyPasswordHash(password, stored); }));
    print("verify (wrong)",
          timings([&] { allMatched &= !verifyPasswordHash(password + 'x', stored); }));
    print("new hash", timings([&] { allMatched &= !hashPassword(password).isEmpty(); }));
    return allMatched ? 0 : 1;
}
