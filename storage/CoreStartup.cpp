#include "storage/CoreStartup.h"

#include "storage/IQItemLists.h"
#include "storage/IQVaultCheckThread.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function in the enclosing namespace, so it is used
// at global scope, as Qt requires.
void registerResources()
{
    Q_INIT_RESOURCE(lumencache);
    Q_INIT_RESOURCE(translations);
}

void registerMetaTypes()
{
    // Registered under the normalised names moc uses and under the exact spellings below.
    qRegisterMetaType<IQEncryptedFileList>();
    qRegisterMetaType<IQItemList>();
    qRegisterMetaType<IQItemPointer>();
    qRegisterMetaType<IQEncryptedFileList>("QList<std::shared_ptr<IQEncryptedFile>>");
    qRegisterMetaType<IQItemList>("QList<std::shared_ptr<IQBaseImageItem>>");
    qRegisterMetaType<IQItemPointer>("std::shared_ptr<IQBaseImageItem>");
    qRegisterMetaType<IQVaultCheck::Findings>();
    qRegisterMetaType<IQVaultCheck::Findings>("IQVaultCheck::Findings");
}
