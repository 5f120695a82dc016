<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Copia de seguridad de la bóveda</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Elija una contraseña para esta copia de seguridad. Sin ella no se podrá abrir: no es la contraseña de su bóveda, no se guarda en ningún sitio y nadie puede recuperarla.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Escriba la contraseña con la que se hizo esta copia de seguridad.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Escriba la contraseña de la copia de seguridad.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Escriba la contraseña en ambos campos.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>No se puede usar una contraseña formada solo por espacios.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>La contraseña de la copia de seguridad debe tener al menos %1 caracteres.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>No se pudo escribir el archivo de copia de seguridad: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>No se pudo componer la copia de seguridad.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>No se puede escribir ningún archivo en %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>No había memoria suficiente para derivar la clave de la copia de seguridad.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>No se pudo copiar el catálogo: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>No se pudo crear una copia de trabajo del catálogo en la carpeta de datos.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>Los archivos guardados de «%1» faltan, están dañados o no se pueden leer.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Al volver a leer la copia de seguridad, no coincidía con lo escrito, por lo que no se conservó. Es posible que el disco esté fallando.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>La bóveda está bloqueada. Desbloquéela con su contraseña y vuelva a hacer la copia de seguridad; no se hizo ninguna copia.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Contraseña actual:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Confirmar nueva contraseña:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Introduzca su contraseña.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>No se pudo guardar la nueva contraseña.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Una contraseña no puede estar formada solo por espacios.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>El catálogo está siendo utilizado por otro programa.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>El catálogo es de solo lectura.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>No se pudo escribir en el catálogo. Es posible que el disco esté lleno.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>El catálogo está dañado. Reinicie LumenCache para repararlo.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>El catálogo notificó un error: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>La foto guardada no está en la bóveda.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>La foto guardada está dañada.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>No se pudo escribir el archivo en la carpeta elegida.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>La foto guardada está dañada: su contenido ya no coincide con lo que se importó, por lo que no se exportó.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Todas las fotos de %1 y de sus subcarpetas se cifrarán y se importarán a la biblioteca. Se omiten los archivos ocultos y los que no son imágenes.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Crear un álbum por cada carpeta</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Cada foto va a un álbum con el nombre de su carpeta; si ya existe un álbum con ese nombre, se añade a él.</translation>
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
        <translation>Atrás</translation>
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
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Este archivo no se puede mostrar: no es una imagen, o la imagen está dañada o es demasiado grande para abrirla. Expórtelo desde la biblioteca para recuperar el archivo exactamente como se importó.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Quitar fotos de la Papelera después de</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Las fotos que elimina esperan en la Papelera, donde puede restaurarlas. Se borran definitivamente en el primer inicio tras este plazo.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 días</translation>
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
        <translation>El archivo es demasiado grande para guardarlo.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>No se pudo escribir la foto en la bóveda.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>ya está en la biblioteca (en la Papelera; restáurelo desde allí)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>igual que un archivo anterior de esta importación</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>ya está en la biblioteca</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>No se pudo leer la carpeta.</translation>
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
        <translation>Deteniendo después de la foto actual…</translation>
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
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Eliminar</translation>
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
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Nuevo álbum</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 foto(s)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 álbum(es)</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Quitar del álbum</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>¿Está seguro de que desea eliminar permanentemente las fotos seleccionadas de la biblioteca?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>¿Está seguro de que desea quitar las fotos seleccionadas de favoritos?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>Se han cifrado e importado %1 foto(s) en la biblioteca.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>No se pudieron importar %1 archivo(s):</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>No se pudieron exportar %1 foto(s):</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Eliminar álbum</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Introduzca un nombre para el álbum.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Ya existe un álbum con este nombre en la biblioteca.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Nuevo álbum</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Introduzca el nombre del álbum:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>¿Está seguro de que desea eliminar este álbum de la biblioteca?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>¿Está seguro de que desea eliminar los álbumes seleccionados de la biblioteca?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>¿Está seguro de que desea quitar las fotos seleccionadas del álbum?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Añadir al álbum</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>No se pudieron leer las fotos del catálogo.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>No se ha modificado nada porque no se pudo escribir en el catálogo.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>no se pudieron eliminar sus archivos de la bóveda</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>Se eliminaron %1 foto(s) de la biblioteca, pero sus archivos se han quedado en la bóveda:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>No se importó ninguna foto: no se pudieron añadir las %1 foto(s) al catálogo.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Todavía se están importando fotos. ¿Desea detener la importación y salir? Las fotos importadas hasta ahora se conservan.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Todavía se están exportando fotos. ¿Desea detener la exportación y salir? Los archivos exportados hasta ahora se conservan.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>Se canceló la importación: no se importaron %1 archivo(s).</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Se canceló la exportación: se exportaron %1 foto(s) y %2 no.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Buscar por nombre</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Por fecha de adición</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Por fecha del archivo</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Por tamaño</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 de %2 fotos</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 de %2 álbumes</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Su biblioteca está vacía.
Importe fotos con Archivo › Importar... (Ctrl+O) o arrástrelas a esta ventana.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>Se exportaron %1 foto(s) a %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Cambiar nombre del álbum</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Vaciar Papelera</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Cargando fotos…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Por fecha de captura</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Eliminar permanentemente</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>La Papelera está vacía.
Las fotos eliminadas esperan aquí %1 días y luego se borran definitivamente.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>La Papelera está vacía.
Las fotos eliminadas esperan aquí hasta que vacíe la Papelera.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>¿Seguro que desea eliminar permanentemente las %1 foto(s) de la Papelera?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>No se pudieron quitar las fotos que llevan en la Papelera más tiempo del que permite la configuración. Siguen en la Papelera; en el próximo inicio se volverá a intentar.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>Copia de seguridad de LumenCache %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Copia de seguridad de la bóveda</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>Copias de seguridad de LumenCache (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Haciendo copia de seguridad de la bóveda</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Comprobando las fotos de la biblioteca</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Restaurando desde la copia de seguridad</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Abriendo la copia de seguridad</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>No se hizo ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Se canceló la copia de seguridad; no se escribió ningún archivo de copia.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>Se guardaron %1 foto(s) en la copia de seguridad %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 entrada(s) del catálogo no correspondían a ningún archivo de la bóveda y se omitieron.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>No se restauró nada; la biblioteca sigue como estaba.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Se canceló la restauración; la biblioteca sigue como estaba.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>Se restauraron %1 foto(s); %2 ya estaban en la biblioteca.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Se está escribiendo una copia de seguridad. ¿Desea detenerla y salir? No se conservará ningún archivo de copia.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>Se está restaurando una copia de seguridad. ¿Desea detenerla y salir? La biblioteca seguirá como estaba.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Nada nuevo que importar: los %1 archivo(s) ya están en la biblioteca:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 archivo(s) ya están en la biblioteca:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>No se pudieron buscar estos archivos en la biblioteca, por lo que algunos podrían estar ahora duplicados en ella: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Importar carpeta</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Buscando fotos…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Comprobando la bóveda</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Todavía se está comprobando la bóveda. ¿Desea detener la comprobación y salir?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>Se canceló la importación antes de terminar de recorrer las carpetas.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>Se omitieron %1 archivo(s) que no son imágenes.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hola, %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache está bloqueado.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Demasiadas contraseñas incorrectas. Vuelva a intentarlo en %1 s.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Abriendo la bóveda…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>La contraseña se aceptó, pero no abre la clave de la bóveda: las dos se cambiaron por separado. Escriba su clave de recuperación para abrir la bóveda; después, la clave de la bóveda quedará sellada con esta contraseña.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Clave de recuperación:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Esta clave de recuperación no abre la bóveda. Compruébela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Esto no es una clave de recuperación: hay un carácter mal escrito o falta uno.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>El archivo de clave de la bóveda está dañado o es de una versión posterior:
%1
Sin él no se pueden abrir las fotos protegidas. Restaure el archivo desde una copia o use una copia de seguridad.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>No se pudo leer el archivo de clave de la bóveda:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Fecha del archivo</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Álbumes</translation>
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
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>Cámara</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>Su clave de recuperación</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Anote esta clave y guárdela lejos de este equipo. Abre sus fotos si alguna vez pierde la contraseña o esta deja de coincidir. Solo se muestra ahora y no se guarda en ningún sitio.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Escriba la clave para demostrar que la tiene:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Esta no es la clave mostrada arriba.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>No se pudo leer la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>La copia de seguridad está dañada o incompleta.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Este archivo no es una copia de seguridad de LumenCache.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Esta copia de seguridad se hizo con una versión más reciente de LumenCache, o su encabezado está dañado.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>La contraseña no es la que se usó para hacer esta copia de seguridad.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>El catálogo no pudo incorporar las fotos restauradas: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>No se pudo crear un espacio de trabajo en la carpeta de datos.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>No se pudieron escribir las fotos en la bóveda: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>La bóveda está bloqueada. Desbloquéela con su contraseña y vuelva a restaurar la copia de seguridad; no se cambió nada.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Nivel de seguridad:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Bloquear LumenCache al minimizar</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Nivel estándar</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>En este nivel, debe volver a introducir la contraseña para exportar o abrir la configuración.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Bloqueo automático tras:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Desactivado</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>No se pudo guardar la configuración de seguridad. Se mantiene la configuración anterior.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>No se pudo guardar la configuración general. Se mantiene la configuración anterior.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Cambiar contraseña...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Ruta de almacenamiento:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Aquí se almacenan sus fotos privadas.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Su contraseña se ha cambiado.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Fotos cifradas con su contraseña</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Fotos bajo la clave del programa</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Sus fotos están cifradas con una clave que solo su contraseña o su clave de recuperación pueden abrir.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Sus fotos están cifradas con la clave propia del programa: la contraseña bloquea la ventana, no los archivos.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Desactivar…</translation>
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
        <translation>Comprobando la bóveda…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>El catálogo estaba dañado y no se pudo leer. Se ha conservado como %1 y se ha creado un catálogo nuevo.

Se recuperaron %2 foto(s) de la bóveda en el álbum &quot;%3&quot;. No se pudieron recuperar sus nombres.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>Se encontraron %1 foto(s) en la bóveda sin ninguna entrada en el catálogo. Están en el álbum &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>No se pudo comprobar la bóveda por completo:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>No se pudo eliminar %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>No se pudo apartar el catálogo dañado, por lo que se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>No se pudo crear un catálogo nuevo.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>No se pudo escribir %1.</translation>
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
        <translation>%1 foto(s) cuyo archivo falta en la bóveda</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 foto(s) cuyo archivo está truncado</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 foto(s) cuyo archivo no tiene el tamaño de la foto</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 foto(s) cuya entrada apunta a un archivo fuera de la bóveda</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 foto(s) cuyo contenido ya no coincide con la suma de comprobación tomada al importar</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 foto(s) sin miniatura</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 archivo(s) en la bóveda sin entrada en la biblioteca</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 miniatura(s) sin su foto (se eliminarán en el próximo inicio)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>El catálogo está dañado. Salga y vuelva a iniciar el programa: al iniciarse, el catálogo dañado se aparta y se recuperan todas las fotos de la bóveda.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>No se pudo comprobar la bóveda por completo:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>No se encontraron problemas.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>La comprobación encontró problemas:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>Se comprobaron %1 entradas de fotos y %2 archivos de la bóveda.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Se comparó el contenido de %1 foto(s) con sus sumas de comprobación.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>Se detuvo la comprobación: se comparó el contenido de %1 de %2 foto(s).</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>¿Recuperar en el álbum &quot;%2&quot; los %1 archivo(s) sin entrada? Sus nombres se han perdido: se llamarán &quot;Recuperada 0001&quot;, etc.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>¿Quitar de la biblioteca las %1 foto(s) cuyos archivos faltan? Sus miniaturas se eliminan con ellas.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>No se pudieron recuperar todos los archivos:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>la nueva copia no se leyó igual que se escribió</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>La bóveda se bloqueó durante la conversión. Desbloquéela con su contraseña y vuelva a empezar: la conversión continúa donde se detuvo y no se perdió nada.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>La conversión se detuvo. %1 No se perdió nada; vuelva a empezar más tarde y continuará donde se detuvo.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 foto(s) dañada(s) se dejaron exactamente como están, así que la conversión no ha terminado: %2. Exporte lo que aún se pueda leer o elimínelas y vuelva a iniciar la conversión.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>No se pudo leer el nombre de un álbum (número %1), así que la conversión no ha terminado. No se perdió nada.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>No se pudo registrar la conversión en %1 (%2). No se cambió nada.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>No se pudo eliminar %1 (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 cambió continuamente mientras se convertía. Vuelva a empezar: la conversión continúa donde se detuvo.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>No se pudo reescribir %1 (%2). Se conserva como estaba. Libere algo de espacio en disco y vuelva a empezar: la conversión continúa donde se detuvo.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Escriba su contraseña:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La contraseña es incorrecta.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Proteger la bóveda vuelve a cifrar cada foto, miniatura y nombre con una clave que solo su contraseña o su clave de recuperación pueden abrir. Si pierde ambas, nadie podrá volver a abrir sus fotos, ni siquiera con este programa.

Todas las fotos se convierten ahora; en una biblioteca grande esto lleva un rato. ¿Proteger la bóveda?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>No se pudo escribir el archivo de clave de la bóveda:
%1
No se cambió nada.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Al desactivar la protección, todas las fotos vuelven a convertirse a la clave propia del programa: cualquiera con este programa y una copia de sus archivos podría abrirlas. ¿Desactivar la protección?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>La clave de la bóveda no está abierta. Bloquee la ventana, desbloquéela de nuevo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Protegiendo las fotos…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Revirtiendo la conversión de las fotos…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>La bóveda está protegida con su contraseña.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>La bóveda ya no está protegida con su contraseña.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Detenido. Las fotos ya convertidas se quedan como están; el resto se convertirá en el próximo desbloqueo.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hola, %1. Le damos la bienvenida a %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Establezca su contraseña</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Una contraseña no puede estar formada solo por espacios.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>No se pudo guardar la contraseña. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Alejar</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Todos los derechos reservados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Intervalo de la presentación</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Hacer copia de seguridad de la bóveda…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Restaurar desde copia de seguridad…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Importar carpeta...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Comprobar bóveda...</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
</TS>
