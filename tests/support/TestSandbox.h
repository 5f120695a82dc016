#pragma once

#include <QString>
#include <QTemporaryDir>

// Points HOME, the XDG folders and the working directory at a new temporary folder for the
// lifetime of the object, so tests never see or change the user's real data, and the D-Bus
// session and system buses at nothing. Create it before the QApplication.
class TestSandbox
{
public:
    TestSandbox();
    ~TestSandbox();
    TestSandbox(const TestSandbox&) = delete;
    TestSandbox& operator=(const TestSandbox&) = delete;

    QString home() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QString previousWorkingDirectory;
};
