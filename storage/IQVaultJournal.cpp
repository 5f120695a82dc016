#include "storage/IQVaultJournal.h"

#include "platform/Platform.h"
#include "security/IQSecureRecord.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>

#include <array>

namespace {

QMutex journalMutex;

constexpr int nameLength = 38;
// A line longer than a name is damage; reading stops caring after this many bytes of it.
constexpr qint64 maxLineBytes = 256;

QStringList readNames(const QString& path, bool* ok = nullptr)
{
    QStringList names;
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened)
        return names;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(maxLineBytes).trimmed();
        const QString name = QString::fromLatin1(line);
        if (IQVaultJournal::isName(name))
            names.append(name);
    }
    return names;
}

} // namespace

QString IQVaultJournal::path()
{
    const QString data = appDataDirectory();
    return data.isEmpty() ? QString() : data + QStringLiteral("/lumencache.journal");
}

bool IQVaultJournal::add(const QStringList& names)
{
    if (names.isEmpty())
        return true;
    QByteArray lines;
    for (const QString& name : names)
        lines += name.toLatin1() + '\n';
    QMutexLocker locker(&journalMutex);
    const QString journal = path();
    QFile file(journal);
    if (journal.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qDebug() << "journal: cannot open" << journal << file.errorString();
        return false;
    }
    makeOwnerOnlyFile(journal);
    if (file.write(lines) != lines.size() || !file.flush()) {
        qDebug() << "journal: cannot write" << journal << file.errorString();
        // A half line is skipped when read; the names were not recorded.
        return false;
    }
    return true;
}

bool IQVaultJournal::forget(const QStringList& names)
{
    if (names.isEmpty())
        return true;
    QMutexLocker locker(&journalMutex);
    const QString journal = path();
    if (journal.isEmpty() || !QFileInfo::exists(journal))
        return true;
    const QSet<QString> dropped(names.begin(), names.end());
    bool readable = false;
    const QStringList listed = readNames(journal, &readable);
    if (!readable)
        return false;
    QByteArray kept;
    for (const QString& name : listed) {
        if (!dropped.contains(name))
            kept += name.toLatin1() + '\n';
    }
    if (kept.isEmpty())
        return QFile::remove(journal);
    QSaveFile file(journal);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "journal: cannot rewrite" << journal << file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Flushed first: QSaveFile::commit() does not notice when its own last flush fails (a full
    // disk), and would put a cut journal in place.
    if (file.write(kept) != kept.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool IQVaultJournal::reset()
{
    QMutexLocker locker(&journalMutex);
    const QString journal = path();
    return journal.isEmpty() || !QFileInfo::exists(journal) || QFile::remove(journal);
}

QStringList IQVaultJournal::names()
{
    QMutexLocker locker(&journalMutex);
    return readNames(path());
}

namespace {

// Whether the nameLength characters at c are a vault name: "{", lower-case hex digits in groups
// of 8-4-4-4-12 parted by '-', "}". Asked twice for every row of a list: the fixed characters
// come from a table, and nothing stops the loop early.
bool isNameAt(const ushort* c)
{
    static const auto pattern = [] {
        // 0: a hex digit, else the character itself.
        std::array<char, nameLength> expected{};
        expected[0] = '{';
        expected[nameLength - 1] = '}';
        for (int i : {9, 14, 19, 24})
            expected[size_t(i)] = '-';
        return expected;
    }();
    bool ok = true;
    for (int i = 0; i < nameLength; ++i) {
        const ushort unit = c[i];
        const char want = pattern[size_t(i)];
        ok &= want ? unit == ushort(want)
                   : (unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'f');
    }
    return ok;
}

} // namespace

QString IQVaultJournal::nameOf(const QString& vaultFilePath)
{
    // Asked for every row of a list: the name is found at its fixed place from the end, after
    // the last '/' (or as the whole path), without scanning or a QFileInfo.
    constexpr int fileNameLength = nameLength + 4;
    const int start = vaultFilePath.size() - fileNameLength;
    if (start < 0 || (start > 0 && vaultFilePath.at(start - 1) != QLatin1Char('/')))
        return QString();
    const QStringRef extension = vaultFilePath.midRef(start + nameLength);
    if (extension != QLatin1String(".TFO") && extension != QLatin1String(".TFT"))
        return QString();
    return isNameAt(vaultFilePath.utf16() + start) ? vaultFilePath.mid(start, nameLength)
                                                   : QString();
}

bool IQVaultJournal::isName(const QString& text)
{
    return text.size() == nameLength && isNameAt(text.utf16());
}
