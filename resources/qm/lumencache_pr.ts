<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Fazer backup do cofre</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Restaurar de um backup</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Escolha uma senha para este backup. Sem ela, o backup não pode ser aberto: ela não é a senha do seu cofre, não fica guardada em lugar nenhum e ninguém pode recuperá-la.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Digite a senha com a qual este backup foi feito.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Digite a senha do backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Digite a senha nos dois campos.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Não é possível usar uma senha composta apenas por espaços.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>A senha do backup deve ter pelo menos %1 caracteres.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>As duas senhas não são iguais.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Não foi possível gravar o arquivo de backup: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Não foi possível montar o backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>Não é possível gravar arquivos em %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Não havia memória suficiente para derivar a chave do backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Não foi possível copiar o catálogo: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Não foi possível criar uma cópia de trabalho do catálogo na pasta de dados.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>Os arquivos armazenados de “%1” estão ausentes, danificados ou não podem ser lidos.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Ao ser lido de volta, o backup estava diferente do que foi gravado, por isso não foi mantido. O disco pode estar falhando.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>O cofre está bloqueado. Desbloqueie-o com a senha dele e faça o backup novamente; nenhum backup foi feito.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Senha atual:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Confirmar nova senha:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Digite sua senha.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>A senha está incorreta.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>A senha deve ter pelo menos 6 caracteres.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Não foi possível salvar a nova senha.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Uma senha não pode ser composta apenas por espaços.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>O catálogo está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>O catálogo é somente leitura.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Não foi possível gravar o catálogo. O disco pode estar cheio.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>O catálogo está danificado. Reinicie o LumenCache para repará-lo.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>O catálogo relatou um erro: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>A foto armazenada não está no cofre.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>A foto armazenada está danificada.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Não foi possível gravar o arquivo na pasta escolhida.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>A foto armazenada está danificada: o conteúdo dela não corresponde mais ao que foi importado, por isso ela não foi exportada.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Todas as fotos em %1 e nas subpastas serão criptografadas e importadas para a biblioteca. Arquivos ocultos e arquivos que não são imagens são deixados de fora.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Criar um álbum para cada pasta</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Cada foto vai para um álbum com o nome da sua pasta; se já existir um álbum com esse nome, ela é adicionada a ele.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>A senha está incorreta.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Não é possível exibir este arquivo: ele não é uma imagem, ou a imagem está danificada ou é grande demais para ser aberta. Exporte-o da biblioteca para recuperar o arquivo exatamente como foi importado.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Remover fotos da Lixeira após</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>As fotos que você exclui ficam na Lixeira, de onde podem ser restauradas. Elas são removidas definitivamente na primeira inicialização após esse período.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Nunca</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>O arquivo é grande demais para ser armazenado.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Não foi possível gravar a foto no cofre.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>já está na biblioteca (na Lixeira; restaure-o de lá)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>igual a um arquivo anterior desta importação</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>já está na biblioteca</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Não foi possível ler a pasta.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Parando após a foto atual…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Álbuns</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Novo álbum</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 foto(s)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 álbum(ns)</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Remover do álbum</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Tem certeza de que deseja excluir permanentemente as fotos selecionadas da biblioteca?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Tem certeza de que deseja remover as fotos selecionadas dos favoritos?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>A senha está incorreta.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 foto(s) criptografada(s) e importada(s) para a biblioteca.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>Não foi possível importar %1 arquivo(s):</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>Não foi possível exportar %1 foto(s):</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Remover álbum</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Digite um nome para o álbum.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Já existe um álbum com esse nome na biblioteca.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Novo álbum</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Digite o nome do álbum:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Tem certeza de que deseja remover este álbum da biblioteca?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Tem certeza de que deseja remover os álbuns selecionados da biblioteca?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Tem certeza de que deseja remover as fotos selecionadas do álbum?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Adicionar ao álbum</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Não foi possível ler as fotos do catálogo.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Nada foi alterado, pois não foi possível gravar o catálogo.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>não foi possível remover os arquivos dela do cofre</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 foto(s) foram removidas da biblioteca, mas os arquivos delas permaneceram no cofre:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Nenhuma foto foi importada: não foi possível adicionar as %1 foto(s) ao catálogo.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Ainda há fotos sendo importadas. Deseja parar a importação e sair? As fotos importadas até agora são mantidas.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Ainda há fotos sendo exportadas. Deseja parar a exportação e sair? Os arquivos exportados até agora são mantidos.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>A importação foi cancelada: %1 arquivo(s) não foram importados.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>A exportação foi cancelada: %1 foto(s) foram exportadas, %2 não.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Pesquisar por nome</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Por nome</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Por data de adição</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Por data do arquivo</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Por tamanho</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 de %2 fotos</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 de %2 álbuns</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Sua biblioteca está vazia.
Importe fotos com Arquivo › Importar... (Ctrl+O) ou arraste-as para esta janela.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>%1 foto(s) exportada(s) para %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Renomear álbum</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Esvaziar Lixeira</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Carregando fotos…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Por data de captura</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>A Lixeira está vazia.
As fotos excluídas ficam aqui por %1 dias e depois são removidas definitivamente.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>A Lixeira está vazia.
As fotos excluídas ficam aqui até você esvaziar a Lixeira.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Tem certeza de que deseja excluir permanentemente todas as %1 foto(s) da Lixeira?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Não foi possível remover as fotos que estão na Lixeira há mais tempo do que as configurações permitem. Elas continuam na Lixeira; a próxima inicialização tentará novamente.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>Backup do LumenCache %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Fazer backup do cofre</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>Backups do LumenCache (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Fazendo backup do cofre</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Restaurar de um backup</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Verificando as fotos da biblioteca</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Restaurando do backup</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Abrindo o backup</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Nenhum backup foi feito.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>O backup foi cancelado; nenhum arquivo de backup foi gravado.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>Foi feito backup de %1 foto(s) em %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 registro(s) do catálogo não indicavam nenhum arquivo do cofre e foram deixados de fora.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Nada foi restaurado; a biblioteca continua como estava.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>A restauração foi cancelada; a biblioteca continua como estava.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 foto(s) restaurada(s), %2 já estavam na biblioteca.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Um backup está sendo gravado. Deseja pará-lo e sair? Nenhum arquivo de backup será mantido.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>Um backup está sendo restaurado. Deseja pará-lo e sair? A biblioteca continuará como estava.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Nada novo para importar: todos os %1 arquivo(s) já estão na biblioteca:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 arquivo(s) já estão na biblioteca:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Não foi possível procurar esses arquivos na biblioteca, então alguns deles podem estar duplicados nela agora: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Importar pasta</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Procurando fotos…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Verificando o cofre</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>O cofre ainda está sendo verificado. Deseja parar a verificação e sair?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>A importação foi cancelada antes que as pastas fossem percorridas.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>%1 arquivo(s) que não são imagens foram deixados de fora.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Olá, %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>O LumenCache está bloqueado.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>A senha deve ter pelo menos 6 caracteres.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>A senha está incorreta.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Muitas senhas incorretas. Tente novamente em %1 s.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Abrindo o cofre…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>A senha foi aceita, mas a chave do cofre não abre com ela: as duas foram alteradas separadamente. Digite sua chave de recuperação para abrir o cofre; depois disso, a chave do cofre será selada com esta senha.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Chave de recuperação:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Esta chave de recuperação não abre o cofre. Verifique-a e tente novamente.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Isto não é uma chave de recuperação: há um caractere digitado errado ou faltando.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>O arquivo de chave do cofre está danificado ou é de uma versão mais recente:
%1
Sem ele, as fotos protegidas não podem ser abertas. Restaure o arquivo a partir de uma cópia ou use um backup.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Não foi possível ler o arquivo de chave do cofre:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Data do arquivo</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Álbuns</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_INFO_BYTES</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>IDS_INFO_DATE_TAKEN</source>
        <translation>Data de captura</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>Câmera</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>Sua chave de recuperação</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Anote esta chave e guarde-a longe deste computador. Ela abre suas fotos se a senha for perdida ou deixar de corresponder. Ela só é exibida agora e não fica guardada em lugar nenhum.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Digite a chave para mostrar que você a tem:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Esta não é a chave mostrada acima.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Não foi possível ler o backup: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>O backup está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Este arquivo não é um backup do LumenCache.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Este backup foi feito por uma versão mais recente do LumenCache, ou o cabeçalho dele está danificado.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>A senha não é a mesma com a qual este backup foi feito.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>O catálogo não pôde receber as fotos restauradas: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Não foi possível criar um espaço de trabalho na pasta de dados.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Não foi possível gravar as fotos no cofre: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>O cofre está bloqueado. Desbloqueie-o com a senha dele e restaure o backup novamente; nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Nível de segurança:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Bloquear o LumenCache ao minimizar</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Nível padrão</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>Neste nível, é necessário digitar a senha novamente para exportar ou abrir as configurações.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Bloquear automaticamente após:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_MINUTES</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>IQSettingsDialog</name>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Não foi possível salvar as configurações de segurança. As configurações anteriores continuam em vigor.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>Não foi possível salvar as configurações gerais. As configurações anteriores continuam em vigor.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Alterar senha...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Local de armazenamento:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Suas fotos particulares ficam armazenadas aqui.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Sua senha foi alterada.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Fotos protegidas pela sua senha</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Fotos sob a chave do programa</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Suas fotos são criptografadas com uma chave que só a sua senha ou a sua chave de recuperação abre.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Suas fotos são criptografadas com a chave própria do programa: a senha bloqueia a janela, não os arquivos.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Desativar…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Proteger…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Verificando o cofre…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>O catálogo estava danificado e não pôde ser lido. Ele foi mantido como %1 e um novo catálogo foi criado.

%2 foto(s) foram recuperadas do cofre no álbum &quot;%3&quot;. Não foi possível recuperar os nomes delas.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>%1 foto(s) foram encontradas no cofre sem registro no catálogo. Elas estão no álbum &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Não foi possível verificar o cofre por completo:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>Não foi possível remover %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Não foi possível mover o catálogo danificado para outro local, então ele foi mantido como estava.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Não foi possível criar um novo catálogo.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Recuperada %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Recuperadas</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>%1 foto(s) cujo arquivo está ausente do cofre</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 foto(s) cujo arquivo está truncado</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 foto(s) cujo arquivo não tem o tamanho da foto</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 foto(s) cujo registro aponta para um arquivo fora do cofre</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 foto(s) cujo conteúdo não corresponde mais à soma de verificação obtida na importação</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 foto(s) sem miniatura</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 arquivo(s) no cofre sem registro na biblioteca</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 miniatura(s) sem a foto correspondente (removidas na próxima inicialização)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>O catálogo está danificado. Saia e inicie o programa novamente: na inicialização, o catálogo danificado é deixado de lado e todas as fotos do cofre são recuperadas.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Não foi possível verificar o cofre por completo:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Nenhum problema encontrado.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>A verificação encontrou problemas:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 registros de fotos e %2 arquivos do cofre foram verificados.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>O conteúdo de %1 foto(s) foi comparado com as somas de verificação.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>A verificação foi interrompida: o conteúdo de %1 de %2 foto(s) foi comparado.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Recuperar para o álbum &quot;%2&quot; os %1 arquivo(s) sem registro? Os nomes deles foram perdidos: eles se chamarão &quot;Recuperada 0001&quot; e assim por diante.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Remover da biblioteca as %1 foto(s) cujos arquivos estão ausentes? As miniaturas delas também serão removidas.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Nem todos os arquivos puderam ser recuperados:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>a nova cópia não foi lida de volta como foi gravada</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>O cofre foi bloqueado durante a conversão. Desbloqueie-o com sua senha e comece de novo: a conversão continua de onde parou, e nada foi perdido.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>A conversão parou. %1 Nada foi perdido; comece de novo mais tarde e ela continuará de onde parou.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 foto(s) danificada(s) foram deixadas exatamente como estão, por isso a conversão não foi concluída: %2. Exporte o que ainda puder ser lido ou exclua-as e, depois, inicie a conversão novamente.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Não foi possível ler o nome de um álbum (número %1), por isso a conversão não foi concluída. Nada foi perdido.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Não foi possível registrar a conversão em %1 (%2). Nada foi alterado.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>Não foi possível remover %1 (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 mudou continuamente durante a conversão. Comece de novo: a conversão continua de onde parou.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>Não foi possível regravar %1 (%2). O arquivo foi mantido como estava. Libere espaço em disco e comece de novo: a conversão continua de onde parou.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Digite sua senha:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Senha incorreta.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Proteger o cofre criptografa novamente cada foto, miniatura e nome com uma chave que só a sua senha ou a sua chave de recuperação abre. Se você perder as duas, ninguém poderá abrir suas fotos novamente, nem mesmo com este programa.

Todas as fotos são convertidas agora; em uma biblioteca grande, isso leva algum tempo. Proteger o cofre?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Não foi possível gravar o arquivo de chave do cofre:
%1
Nada foi alterado.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Desativar a proteção converte cada foto de volta para a chave própria do programa: qualquer pessoa com este programa e uma cópia dos seus arquivos poderia então abri-las. Desativar a proteção?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>A chave do cofre não está aberta. Bloqueie a janela, desbloqueie-a novamente e tente outra vez.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Protegendo as fotos…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Convertendo as fotos de volta…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>O cofre está protegido pela sua senha.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>O cofre não está mais protegido pela sua senha.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Interrompido. As fotos já convertidas ficam como estão; as demais serão convertidas no próximo desbloqueio.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Olá, %1. Boas-vindas ao %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Defina sua senha</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Pelo menos 6 caracteres.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>A senha deve ter pelo menos 6 caracteres.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Uma senha não pode ser composta apenas por espaços.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Não foi possível salvar a senha. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatar o atendimento ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Todos os direitos reservados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>A senha está incorreta.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Apresentação de slides</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Intervalo da apresentação de slides</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Fazer backup do cofre…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Restaurar de um backup…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Importar pasta...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Verificar cofre...</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>O LumenCache já está em execução.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
</TS>
