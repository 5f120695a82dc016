<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Backup della cassaforte</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Scegli una password per questo backup. Senza di essa il backup non può essere aperto: non è la password della cassaforte, non viene conservata da nessuna parte e nessuno può recuperarla.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Digita la password con cui è stato creato questo backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Ripeti:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Digita la password del backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Digita la password in entrambi i campi.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Non è possibile usare una password composta solo da spazi.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>La password del backup deve contenere almeno %1 caratteri.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>Le due password non coincidono.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Impossibile scrivere il file di backup: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Impossibile comporre il backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>Impossibile scrivere file in %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Memoria insufficiente per derivare la chiave del backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Impossibile copiare il catalogo: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Impossibile creare una copia di lavoro del catalogo nella cartella dei dati.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>I file archiviati di «%1» sono mancanti, danneggiati o illeggibili.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Alla rilettura il backup è risultato diverso da quanto scritto, quindi non è stato conservato. Il disco potrebbe essere guasto.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>La cassaforte è bloccata. Sbloccala con la sua password e ripeti il backup; non è stato creato alcun backup.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Conferma nuova password:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Impossibile salvare la nuova password.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Una password non può essere composta solo da spazi.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Il catalogo è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Il catalogo è di sola lettura.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Impossibile scrivere il catalogo. Il disco potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Il catalogo è danneggiato. Riavvia LumenCache per ripararlo.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Il catalogo ha segnalato un errore: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>La foto archiviata non è presente nella cassaforte.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>La foto archiviata è danneggiata.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Impossibile scrivere il file nella cartella scelta.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>La foto archiviata è danneggiata: il suo contenuto non corrisponde più a quello importato, quindi non è stata esportata.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Tutte le foto in %1 e nelle sue sottocartelle verranno crittografate e importate nella libreria. I file nascosti e quelli che non sono immagini vengono esclusi.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Crea un album per ogni cartella</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Ogni foto va in un album con il nome della sua cartella; se esiste già un album con quel nome, la foto vi viene aggiunta.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Impossibile visualizzare questo file: non è un&apos;immagine, oppure l&apos;immagine è danneggiata o troppo grande per essere aperta. Esportalo dalla libreria per riavere il file esattamente com&apos;era quando è stato importato.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Rimuovi le foto dal Cestino dopo</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Le foto che elimini restano nel Cestino, da cui puoi ripristinarle. Vengono rimosse definitivamente al primo avvio dopo questo periodo.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Mai</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Il file è troppo grande per essere archiviato.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Impossibile scrivere la foto nella cassaforte.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>già presente nella libreria (nel Cestino; ripristinalo da lì)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>uguale a un file precedente di questa importazione</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>già presente nella libreria</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Impossibile leggere la cartella.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Interruzione dopo la foto corrente…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Nuovo album</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>Foto: %1</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 album</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Rimuovi dall&apos;album</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Vuoi davvero eliminare definitivamente le foto selezionate dalla libreria?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Vuoi davvero rimuovere le foto selezionate dai preferiti?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Importazione in corso</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>Foto crittografate e importate nella libreria: %1.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>Impossibile importare %1 file:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>Impossibile esportare %1 foto:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Rimuovi album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Inserisci un nome per l&apos;album.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Nella libreria esiste già un album con questo nome.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Nuovo album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Inserisci il nome dell&apos;album:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Vuoi davvero rimuovere questo album dalla libreria?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Vuoi davvero rimuovere gli album selezionati dalla libreria?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Vuoi davvero rimuovere le foto selezionate dall&apos;album?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Aggiungi all&apos;album</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Impossibile leggere le foto dal catalogo.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Non è stato modificato nulla perché non è stato possibile scrivere il catalogo.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>non è stato possibile rimuovere i relativi file dalla cassaforte</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>Foto rimosse dalla libreria: %1. I relativi file sono però rimasti nella cassaforte:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Nessuna foto importata: impossibile aggiungere al catalogo le %1 foto.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>L&apos;importazione delle foto è ancora in corso. Vuoi interrompere l&apos;importazione e uscire? Le foto importate finora vengono conservate.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>L&apos;esportazione delle foto è ancora in corso. Vuoi interrompere l&apos;esportazione e uscire? I file esportati finora vengono conservati.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>L&apos;importazione è stata annullata. File non importati: %1.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>L&apos;esportazione è stata annullata. Foto esportate: %1. Foto non esportate: %2.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Cerca per nome</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Per data di aggiunta</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Per data file</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Per dimensione</translation>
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
        <translation>%1 di %2 foto</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 di %2 album</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>La libreria è vuota.
Importa le foto con File › Importa... (Ctrl+O) oppure trascinale in questa finestra.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>Foto esportate in %2: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Rinomina album</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Svuota Cestino</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Caricamento delle foto…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Per data di scatto</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>Il Cestino è vuoto.
Le foto eliminate restano qui per %1 giorni, poi vengono rimosse definitivamente.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>Il Cestino è vuoto.
Le foto eliminate restano qui finché non svuoti il Cestino.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Vuoi davvero eliminare definitivamente tutte le foto nel Cestino (%1)?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Impossibile rimuovere le foto che si trovano nel Cestino da più tempo di quanto consentito dalle impostazioni. Restano nel Cestino; al prossimo avvio verrà effettuato un nuovo tentativo.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>Backup LumenCache %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Backup della cassaforte</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>Backup di LumenCache (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Backup della cassaforte in corso</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Verifica delle foto della libreria</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Ripristino dal backup in corso</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Apertura del backup</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Non è stato creato alcun backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Il backup è stato annullato; non è stato scritto alcun file di backup.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>Foto salvate nel backup %2: %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>Voci del catalogo escluse perché non indicavano alcun file della cassaforte: %1.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Non è stato ripristinato nulla; la libreria è rimasta invariata.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Il ripristino è stato annullato; la libreria è rimasta invariata.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>Foto ripristinate: %1. Già presenti nella libreria: %2.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>È in corso la scrittura di un backup. Vuoi interromperla e uscire? Non verrà conservato alcun file di backup.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>È in corso il ripristino di un backup. Vuoi interromperlo e uscire? La libreria resterà invariata.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Niente di nuovo da importare: tutti i %1 file sono già presenti nella libreria:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 file già presenti nella libreria:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Impossibile cercare questi file nella libreria, quindi alcuni potrebbero ora esservi presenti due volte: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Importa cartella</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Ricerca delle foto…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Verifica della cassaforte</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>La verifica della cassaforte è ancora in corso. Vuoi interromperla e uscire?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>L&apos;importazione è stata annullata prima che le cartelle fossero esaminate.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>File esclusi perché non sono immagini: %1.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Ciao %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache è ora bloccato.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Troppe password errate. Riprova tra %1 s.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Apertura della cassaforte…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>La password è stata accettata, ma la chiave della cassaforte non si apre con essa: le due sono state modificate separatamente. Digita la chiave di recupero per aprire la cassaforte; la sua chiave verrà poi sigillata con questa password.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Chiave di recupero:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Questa chiave di recupero non apre la cassaforte. Controllala e riprova.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Questa non è una chiave di recupero: un carattere è errato o manca.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Il file della chiave della cassaforte è danneggiato o di una versione più recente:
%1
Senza di esso le foto protette non possono essere aperte. Ripristina il file da una copia o usa un backup.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Impossibile leggere il file della chiave della cassaforte:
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
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_INFO_BYTES</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>IDS_INFO_DATE_TAKEN</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>Fotocamera</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>La tua chiave di recupero</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Annota questa chiave e conservala lontano da questo computer. Apre le tue foto se la password va persa o non corrisponde più. Viene mostrata solo ora e non è conservata da nessuna parte.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Digita la chiave per dimostrare di averla:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Questa non è la chiave mostrata sopra.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Impossibile leggere il backup: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>Il backup è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Questo file non è un backup di LumenCache.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Questo backup è stato creato da una versione più recente di LumenCache, oppure la sua intestazione è danneggiata.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>La password non è quella con cui è stato creato questo backup.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Impossibile aggiungere al catalogo le foto ripristinate: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Impossibile creare uno spazio di lavoro nella cartella dei dati.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Impossibile scrivere le foto nella cassaforte: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>La cassaforte è bloccata. Sbloccala con la sua password e ripeti il ripristino del backup; non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Livello di sicurezza:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Blocca LumenCache quando viene ridotto a icona</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Livello standard</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>A questo livello è necessario inserire di nuovo la password per esportare o aprire le impostazioni.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Blocco automatico dopo:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Disattivato</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Impossibile salvare le impostazioni di sicurezza. Restano in vigore le impostazioni precedenti.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>Impossibile salvare le impostazioni generali. Restano in vigore le impostazioni precedenti.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Cambia password...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Percorso di archiviazione:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Le tue foto private sono archiviate qui.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>La password è stata modificata.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Foto protette dalla tua password</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Foto sotto la chiave del programma</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Le tue foto sono crittografate con una chiave che solo la tua password o la tua chiave di recupero possono aprire.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Le tue foto sono crittografate con la chiave propria del programma: la password blocca la finestra, non i file.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Disattiva…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Proteggi…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Verifica della cassaforte in corso…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Il catalogo era danneggiato e non è stato possibile leggerlo. È stato conservato come %1 ed è stato creato un nuovo catalogo.

Foto recuperate dalla cassaforte nell&apos;album &quot;%3&quot;: %2. Non è stato possibile recuperarne i nomi.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>Foto trovate nella cassaforte senza una voce nel catalogo: %1. Si trovano nell&apos;album &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Impossibile verificare completamente la cassaforte:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Impossibile spostare il catalogo danneggiato, che è stato quindi lasciato invariato.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Impossibile creare un nuovo catalogo.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Recuperata %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Recuperate</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>Foto il cui file manca nella cassaforte: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>Foto il cui file è troncato: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>Foto il cui file non ha le dimensioni della foto: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>Foto la cui voce indica un file esterno alla cassaforte: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>Foto il cui contenuto non corrisponde più al checksum calcolato all&apos;importazione: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>Foto senza miniatura: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>File nella cassaforte senza una voce nella libreria: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>Miniature senza la relativa foto (verranno rimosse al prossimo avvio): %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Il catalogo è danneggiato. Esci e riavvia il programma: all&apos;avvio il catalogo danneggiato viene messo da parte e tutte le foto della cassaforte vengono recuperate.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Impossibile verificare completamente la cassaforte:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Nessun problema rilevato.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>La verifica ha rilevato dei problemi:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>Voci di foto verificate: %1. File della cassaforte verificati: %2.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Foto il cui contenuto è stato confrontato con il checksum: %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>La verifica è stata interrotta: è stato confrontato il contenuto di %1 foto su %2.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Recuperare nell&apos;album &quot;%2&quot; i file senza voce (%1)? I loro nomi sono andati persi: verranno chiamati &quot;Recuperata 0001&quot; e così via.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Rimuovere dalla libreria le foto i cui file mancano (%1)? Le relative miniature verranno rimosse insieme a esse.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Non è stato possibile recuperare tutti i file:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>la nuova copia non è stata riletta così come era stata scritta</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>La cassaforte è stata bloccata durante la conversione. Sbloccala con la tua password e ricomincia: la conversione riprende da dove si era fermata e non è andato perso nulla.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>La conversione si è interrotta. %1 Non è andato perso nulla; ricomincia più tardi e riprenderà da dove si era fermata.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>e altre %1</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>Le foto danneggiate (%1) sono state lasciate esattamente come sono, quindi la conversione non è terminata: %2. Esporta ciò che è ancora leggibile o eliminale, poi avvia di nuovo la conversione.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Impossibile leggere il nome di un album (numero %1), quindi la conversione non è terminata. Non è andato perso nulla.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Impossibile registrare la conversione in %1 (%2). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>Impossibile rimuovere %1 (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 ha continuato a cambiare durante la conversione. Ricomincia: la conversione riprende da dove si era fermata.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>Impossibile riscrivere %1 (%2). Il file è rimasto com&apos;era. Libera un po&apos; di spazio su disco e ricomincia: la conversione riprende da dove si era fermata.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Digita la password:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Proteggere la cassaforte crittografa di nuovo ogni foto, miniatura e nome con una chiave che solo la tua password o la tua chiave di recupero possono aprire. Se le perdi entrambe, nessuno potrà più aprire le tue foto, nemmeno con questo programma.

Tutte le foto vengono convertite ora; con una libreria grande ci vuole un po&apos; di tempo. Proteggere la cassaforte?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Impossibile scrivere il file della chiave della cassaforte:
%1
Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Disattivando la protezione, ogni foto viene riconvertita con la chiave propria del programma: chiunque abbia questo programma e una copia dei tuoi file potrebbe aprirle. Disattivare la protezione?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>La chiave della cassaforte non è aperta. Blocca la finestra, sbloccala di nuovo e riprova.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Protezione delle foto…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Riconversione delle foto…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>La cassaforte è protetta dalla tua password.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>La cassaforte non è più protetta dalla tua password.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Interrotto. Le foto già convertite restano come sono; le altre verranno convertite al prossimo sblocco.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Ciao %1, ti diamo il benvenuto in %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Imposta la password</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Una password non può essere composta solo da spazi.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Impossibile salvare la password. Riprova.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Dimensioni effettive</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatta l&apos;assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Tutti i diritti riservati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Informazioni sulla foto</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Intervallo della presentazione</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Backup della cassaforte…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Ripristina da backup…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Importa cartella...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Verifica cassaforte...</translation>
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
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache è già in esecuzione.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
</TS>
