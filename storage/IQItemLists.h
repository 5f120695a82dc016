#pragma once

#include <QList>
#include <QMetaType>

#include <memory>

class IQBaseImageItem;
class IQEncryptedFile;

// The item lists that frames, thumbnail lists and workers pass around, also through queued
// signals (hence the meta-type declarations; registerMetaTypes() registers them at start-up).
using IQItemPointer = std::shared_ptr<IQBaseImageItem>;
using IQItemList = QList<std::shared_ptr<IQBaseImageItem>>;
using IQEncryptedFileList = QList<std::shared_ptr<IQEncryptedFile>>;

Q_DECLARE_METATYPE(std::shared_ptr<IQBaseImageItem>)
Q_DECLARE_METATYPE(QList<std::shared_ptr<IQBaseImageItem>>)
Q_DECLARE_METATYPE(QList<std::shared_ptr<IQEncryptedFile>>)
