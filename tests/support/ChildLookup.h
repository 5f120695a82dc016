#pragma once

#include <QObject>

// The descendant of parent named name, of type T. A missing one ends the test run at once: every
// later step would only fail on a null pointer.
template <typename T>
T* child(QObject* parent, const char* name)
{
    T* object = parent->findChild<T*>(QLatin1String(name));
    if (!object)
        qFatal("no child %s", name);
    return object;
}
