#pragma once

#include "platform/Platform.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class QDirIterator;

// Walks every file below a folder, one entry at a time, without listing the tree first: it holds
// the folder it reads and the folders still to visit, never the files. Meant for one thread.
//
// - Hidden files and folders (a name that starts with ".") are left out, and so is anything
//   that is neither a regular file nor a folder (devices, pipes, sockets).
// - A symbolic link is followed only when what it leads to lies inside the walked folder; links
//   that lead out of it, and dangling ones, are left out.
// - Every folder and every file is given once, however many names lead to it (links, hard
//   links): they are told apart by identity, not by name, so a link loop ends.
// - Each file comes with the name of the folder it was found in, as the walk reached it (a
//   folder reached through a link has the link's name); the files directly in the walked folder
//   have that folder's own name.
// - A folder that cannot be read is given as an entry of its own and not walked further.
class IQFolderWalk
{
public:
    struct Entry
    {
        // File: a file to look at. UnreadableFolder: a folder whose entries could not be read.
        enum Kind
        {
            File,
            UnreadableFolder,
        };
        Kind kind = File;
        QString path;
        QString folderName;
    };

    explicit IQFolderWalk(const QString& folder);
    ~IQFolderWalk();
    IQFolderWalk(const IQFolderWalk&) = delete;
    IQFolderWalk& operator=(const IQFolderWalk&) = delete;

    // The next entry; false once the walk is over.
    bool next(Entry& entry);

    // The name a folder's album is given: its last path component, the path itself for a root.
    static QString folderName(const QString& path);

private:
    struct Folder
    {
        QString path;
        QString name;
    };

    // Whether canonical, a path with every link resolved, lies inside the walked folder.
    bool isInside(const QString& canonical) const;
    // Queues the folder at path (reached under name) unless it was met before.
    void enter(const QString& path);
    // Whether the file at path was not given before (and remembers it).
    bool isNewFile(const QString& path);

    QString rootPrefix;
    QVector<Folder> pending;
    std::unique_ptr<QDirIterator> reading;
    QString readingName;
    QSet<FileIdentity> folders;
    QSet<FileIdentity> files;
};
