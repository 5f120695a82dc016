#pragma once

#include <QString>

// How the program names the plain files it writes next to the user's own (exports).

// A path in folder, named after fileName, that does not exist yet: name.ext, name_1.ext, ...
// A name without a dot keeps no extension (README, README_1, ...).
QString uniqueFilePath(const QString& fileName, const QString& folder);

// The name uniqueFilePath tries for counter: fileName itself for 0, else name_counter.ext.
QString numberedFileName(const QString& fileName, int counter);
