#pragma once

#include <QString>

// A line of text takes its direction from its first letter. In a right-to-left interface (Arabic)
// a line that begins with a file name, a camera or a size in Latin letters is therefore laid out
// left to right: aligned to the wrong side of its box, its words in the wrong order. Lines the
// program puts together from such data pass through here.
class IQTextDirection
{
public:
    // text after a right-to-left mark while the application is laid out right to left, so that
    // it reads and aligns as the interface around it; text as it is otherwise.
    static QString followInterface(const QString& text);
};
