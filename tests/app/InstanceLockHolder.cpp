#include "app/IQInstanceLock.h"
#include "app/Startup.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

// Another running copy, for the instance-lock tests. With a directory alone: takes its lock, says
// whether it got it, and keeps it until its standard input closes or it is killed. With
// "--second-start" before the directory: starts as the program does when another copy holds the
// lock, and ends with the program's exit code.
int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--second-start") == 0) {
        QApplication app(argc, argv);
        const QString directory = QString::fromLocal8Bit(argv[2]);
        IQInstanceLock lock(directory);
        if (lock.tryLock() || !lock.heldElsewhere())
            return 3;
        return handOverToRunningCopy(directory);
    }
    if (argc != 2)
        return 2;
    IQInstanceLock lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.tryLock()) {
        std::puts("refused");
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
