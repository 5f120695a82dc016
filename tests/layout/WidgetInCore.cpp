// Compiled with the core's include paths only; it must fail at the include below.
#include <QWidget>

int widgetInCore()
{
    return sizeof(QWidget);
}
