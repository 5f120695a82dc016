#pragma once

#include <QMetaType>
#include <QString>

// A second connection to the catalogue file that holds a lock against the catalogue manager
// (the default connection) for as long as it lives:
// - Reading, a shared lock inside a read transaction: the manager's writes run, its commit fails;
// - Writing, a reserved lock: the manager's write statements fail, its reads still work;
// - Exclusive, an exclusive lock over a pending write: even the manager's reads fail.
// The manager stops waiting for locks meanwhile, so its failures come at once; the lock's
// transaction is rolled back at the end, leaving the catalogue as it was.
class CatalogueLock
{
public:
    enum Kind
    {
        Reading,
        Writing,
        Exclusive
    };

    explicit CatalogueLock(Kind kind);
    ~CatalogueLock();
    CatalogueLock(const CatalogueLock&) = delete;
    CatalogueLock& operator=(const CatalogueLock&) = delete;

    // Whether the lock was really taken; a test that relies on it checks this first.
    bool held = false;

private:
    static QString connectionName();
    int previousTimeout = 0;
};

Q_DECLARE_METATYPE(CatalogueLock::Kind)
