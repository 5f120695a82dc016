/*
 * Prefixes a right-to-left mark (U+200F) to non-empty text in right-to-left layouts.
 */
#include "app/IQTextDirection.h"

#include <QGuiApplication>

QString IQTextDirection::followInterface(const QString& text)
{
    if (!QGuiApplication::isRightToLeft() || text.isEmpty())
        return text;
    return QChar(0x200F) + text;
}
