<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Säkerhetskopiera valvet</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Återställ från säkerhetskopia</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Välj ett lösenord för den här säkerhetskopian. Utan det går säkerhetskopian inte att öppna: det är inte lösenordet till ditt valv, det sparas ingenstans och ingen kan återställa det.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Ange lösenordet som den här säkerhetskopian gjordes med.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Upprepa:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Ange säkerhetskopians lösenord.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Ange lösenordet i båda fälten.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Ett lösenord med enbart blanksteg kan inte användas.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Säkerhetskopians lösenord måste ha minst %1 tecken.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>De två lösenorden är inte lika.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Säkerhetskopiefilen kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Säkerhetskopian kunde inte sättas samman.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>Inga filer kan skrivas i %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Det fanns inte tillräckligt med minne för att härleda säkerhetskopians nyckel.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Katalogen kunde inte kopieras: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Det gick inte att skapa en arbetskopia av katalogen i datamappen.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>De lagrade filerna för ”%1” saknas, är skadade eller kan inte läsas.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>När säkerhetskopian lästes tillbaka skilde den sig från det som skrevs, så den sparades inte. Disken kan vara på väg att gå sönder.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>Valvet är låst. Lås upp det med dess lösenord och säkerhetskopiera det igen; ingen säkerhetskopia gjordes.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Gammalt lösenord:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Nytt lösenord:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Bekräfta nytt lösenord:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Ange ditt lösenord.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Lösenordet måste innehålla minst 6 tecken.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Lösenorden matchar inte.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Det nya lösenordet kunde inte sparas.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Ett lösenord får inte bestå av enbart blanksteg.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Katalogen används av ett annat program.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Katalogen är skrivskyddad.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Katalogen kunde inte skrivas. Disken kan vara full.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Katalogen är skadad. Starta om LumenCache för att reparera den.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Katalogen rapporterade ett fel: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>Det lagrade fotot saknas i valvet.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>Det lagrade fotot är skadat.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Filen kunde inte skrivas till den valda mappen.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>Det lagrade fotot är skadat: innehållet stämmer inte längre med det som importerades, så det exporterades inte.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Alla bilder i %1 och i mapparna under den krypteras och importeras till biblioteket. Dolda filer och filer som inte är bilder utelämnas.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Skapa ett album av varje mapp</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Varje bild hamnar i ett album med samma namn som dess mapp; finns det redan ett album med det namnet läggs bilden till där.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Den här filen kan inte visas: den är inte en bild, eller så är bilden skadad eller för stor för att öppnas. Exportera den från biblioteket för att få tillbaka filen exakt som den importerades.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Papperskorg</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Ta bort bilder från papperskorgen efter</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Bilder du tar bort väntar i papperskorgen, där du kan återställa dem. De tas bort för gott vid första starten efter den här tiden.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 dagar</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Aldrig</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Filen är för stor för att lagras.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Fotot kunde inte skrivas till valvet.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Filen kunde inte läsas.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>finns redan i biblioteket (i papperskorgen; återställ den därifrån)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>samma som en tidigare fil i den här importen</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>finns redan i biblioteket</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Mappen kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Stoppar efter den aktuella bilden…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Lägg till i favoriter</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Nytt album</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 bild(er)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 album</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Ta bort från album</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Är du säker på att du vill ta bort de markerade bilderna permanent från biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Är du säker på att du vill ta bort de markerade bilderna från favoriter?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Importerar</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 bild(er) har krypterats och importerats till biblioteket.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>%1 fil(er) kunde inte importeras:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>%1 foto(n) kunde inte exporteras:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Ta bort album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Ange ett albumnamn.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Det finns redan ett album med det här namnet i biblioteket.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Nytt album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Ange ett namn på albumet:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Är du säker på att du vill ta bort det här albumet från biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Är du säker på att du vill ta bort de markerade albumen från biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Är du säker på att du vill ta bort de markerade bilderna från albumet?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Lägg till i album</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Bilderna kunde inte läsas från katalogen.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Ingenting ändrades eftersom katalogen inte kunde skrivas.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>dess filer i valvet kunde inte tas bort</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 bild(er) togs bort från biblioteket, men deras filer finns kvar i valvet:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Inga bilder importerades: %1 bild(er) kunde inte läggas till i katalogen.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Bilder importeras fortfarande. Vill du stoppa importen och avsluta? De bilder som har importerats hittills behålls.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Bilder exporteras fortfarande. Vill du stoppa exporten och avsluta? De filer som har exporterats hittills behålls.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>Importen avbröts: %1 fil(er) importerades inte.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Exporten avbröts: %1 bild(er) exporterades, %2 exporterades inte.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Sök efter namn</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Sortera</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Efter namn</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Efter datum tillagt</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Efter fildatum</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Efter storlek</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Fallande</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Stigande</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 av %2 bilder</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 av %2 album</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Biblioteket är tomt.
Importera bilder med Arkiv › Importera... (Ctrl+O) eller dra dem till det här fönstret.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>%1 bild(er) har exporterats till %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Byt namn...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Byt namn på album</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Töm papperskorgen</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Papperskorg</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Läser in bilder…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Efter fotodatum</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Ta bort permanent</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>Papperskorgen är tom.
Borttagna bilder väntar här i %1 dagar och tas sedan bort för gott.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>Papperskorgen är tom.
Borttagna bilder väntar här tills du tömmer papperskorgen.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Är du säker på att du vill ta bort alla %1 bild(er) i papperskorgen permanent?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Bilderna som har legat i papperskorgen längre än inställningarna tillåter kunde inte tas bort. De ligger kvar i papperskorgen; vid nästa start görs ett nytt försök.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>LumenCache-säkerhetskopia %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Säkerhetskopiera valvet</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>LumenCache-säkerhetskopior (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Säkerhetskopierar valvet</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Återställ från säkerhetskopia</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Kontrollerar bibliotekets bilder</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Återställer från säkerhetskopian</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Öppnar säkerhetskopian</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Ingen säkerhetskopia gjordes.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Säkerhetskopieringen avbröts; ingen säkerhetskopiefil skrevs.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>%1 bild(er) säkerhetskopierades till %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 katalogposter pekade inte på någon fil i valvet och utelämnades.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Ingenting återställdes; biblioteket är oförändrat.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Återställningen avbröts; biblioteket är oförändrat.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 bild(er) återställdes, %2 fanns redan i biblioteket.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>En säkerhetskopia skrivs. Vill du stoppa den och avsluta? Ingen säkerhetskopiefil sparas.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>En säkerhetskopia återställs. Vill du stoppa den och avsluta? Biblioteket förblir oförändrat.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Inget nytt att importera: alla %1 fil(er) finns redan i biblioteket:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 fil(er) finns redan i biblioteket:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Biblioteket kunde inte genomsökas efter de här filerna, så några av dem kan nu finnas där två gånger: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Importera mapp</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Söker efter bilder…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Kontrollerar valvet</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Valvet kontrolleras fortfarande. Vill du stoppa kontrollen och avsluta?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>Importen avbröts innan mapparna hade genomsökts.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>%1 fil(er) som inte är bilder utelämnades.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hej %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache är nu låst.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Lösenordet måste innehålla minst 6 tecken.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>För många felaktiga lösenord. Försök igen om %1 s.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Öppnar valvet…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Lösenordet godtogs, men valvets nyckel går inte att öppna med det: de två har ändrats var för sig. Skriv din återställningsnyckel för att öppna valvet; valvets nyckel förseglas sedan med det här lösenordet.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Återställningsnyckel:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Den här återställningsnyckeln öppnar inte valvet. Kontrollera den och försök igen.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Det här är ingen återställningsnyckel: ett tecken är felskrivet eller saknas.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Valvets nyckelfil är skadad eller från en senare version:
%1
Utan den går de skyddade bilderna inte att öppna. Återställ filen från en kopia eller använd en säkerhetskopia.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Valvets nyckelfil gick inte att läsa:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Dimensioner</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Fildatum</translation>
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
        <translation>Fotodatum</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>Din återställningsnyckel</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Skriv ner nyckeln och förvara den åtskild från den här datorn. Den öppnar dina bilder om lösenordet någon gång går förlorat eller inte längre stämmer. Den visas bara nu och sparas ingenstans.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Skriv nyckeln för att visa att du har den:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Det här är inte nyckeln som visas ovan.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Säkerhetskopian kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>Säkerhetskopian är skadad eller ofullständig.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Den här filen är inte en LumenCache-säkerhetskopia.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Den här säkerhetskopian gjordes av en nyare version av LumenCache, eller så är dess filhuvud skadat.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Lösenordet är inte det som den här säkerhetskopian gjordes med.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Katalogen kunde inte ta emot de återställda bilderna: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Det gick inte att skapa ett arbetsutrymme i datamappen.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Bilderna kunde inte skrivas till valvet: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>Valvet är låst. Lås upp det med dess lösenord och återställ säkerhetskopian igen; ingenting ändrades.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Säkerhetsnivå:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Lås LumenCache vid minimering</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Standardnivå</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>På den här nivån måste du ange lösenordet igen för att exportera eller öppna inställningarna.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Lås automatiskt efter:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Av</translation>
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
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Säkerhetsinställningarna kunde inte sparas. De tidigare inställningarna gäller fortfarande.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>De allmänna inställningarna kunde inte sparas. De tidigare inställningarna gäller fortfarande.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Byt lösenord...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Lagringsplats:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Här lagras dina privata bilder.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Ditt lösenord har ändrats.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Bilder låsta med ditt lösenord</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Bilder under programmets nyckel</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Dina bilder är krypterade med en nyckel som bara ditt lösenord eller din återställningsnyckel kan öppna.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Dina bilder är krypterade med programmets egen nyckel: lösenordet låser fönstret, inte filerna.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Stäng av…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Skydda…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Kontrollerar valvet…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Katalogen var skadad och kunde inte läsas. Den har sparats som %1 och en ny katalog har skapats.

%2 bild(er) återställdes från valvet till albumet &quot;%3&quot;. Deras namn kunde inte återställas.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>%1 bild(er) hittades i valvet utan någon post i katalogen. De finns i albumet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Valvet kunde inte kontrolleras fullständigt:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>%1 kunde inte tas bort.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Den skadade katalogen kunde inte flyttas undan, så den lämnades som den är.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Det gick inte att skapa en ny katalog.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>%1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>%1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Återställd %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Återställda</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>%1 bild(er) vars fil saknas i valvet</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 bild(er) vars fil är avkortad</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 bild(er) vars fil inte har bildens storlek</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 bild(er) vars post pekar på en fil utanför valvet</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 bild(er) vars innehåll inte längre stämmer med kontrollsumman från importen</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 bild(er) vars miniatyr saknas</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 fil(er) i valvet utan post i biblioteket</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 miniatyr(er) utan tillhörande bild (tas bort vid nästa start)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Katalogen är skadad. Avsluta och starta programmet igen: vid starten läggs den skadade katalogen undan och alla bilder i valvet återställs.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Valvet kunde inte kontrolleras fullständigt:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Inga problem hittades.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>Kontrollen hittade problem:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 bildposter och %2 filer i valvet kontrollerades.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Innehållet i %1 bild(er) jämfördes med kontrollsummorna.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>Kontrollen stoppades: innehållet i %1 av %2 bild(er) jämfördes.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Vill du återställa %1 fil(er) utan post till albumet &quot;%2&quot;? Deras namn har gått förlorade: de får namn som &quot;Återställd 0001&quot; osv.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Vill du ta bort %1 bild(er) med saknade filer från biblioteket? Deras miniatyrer tas också bort.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Alla filer kunde inte återställas:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>den nya kopian lästes inte tillbaka som den skrevs</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>Valvet låstes under konverteringen. Lås upp det med ditt lösenord och börja om: konverteringen fortsätter där den stannade, och ingenting gick förlorat.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>Konverteringen stannade. %1 Ingenting gick förlorat; börja om senare så fortsätter den där den stannade.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 skadad(e) bild(er) lämnades precis som de är, så konverteringen är inte klar: %2. Exportera det som fortfarande går att läsa eller ta bort dem, och starta sedan konverteringen igen.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Namnet på ett album (nummer %1) gick inte att läsa, så konverteringen är inte klar. Ingenting gick förlorat.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Konverteringen kunde inte registreras i %1 (%2). Ingenting ändrades.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>%1 kunde inte tas bort (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 ändrades hela tiden medan den konverterades. Börja om: konverteringen fortsätter där den stannade.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>%1 gick inte att skriva om (%2). Filen är kvar som den var. Frigör lite diskutrymme och börja om: konverteringen fortsätter där den stannade.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Skriv ditt lösenord:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>När valvet skyddas krypteras varje bild, miniatyr och namn på nytt med en nyckel som bara ditt lösenord eller din återställningsnyckel kan öppna. Om du förlorar båda kan ingen öppna dina bilder igen, inte ens med det här programmet.

Alla bilder konverteras nu; i ett stort bibliotek tar det en stund. Vill du skydda valvet?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Valvets nyckelfil gick inte att skriva:
%1
Ingenting ändrades.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>När skyddet stängs av konverteras varje bild tillbaka till programmets egen nyckel: alla som har det här programmet och en kopia av dina filer kan då öppna dem. Vill du stänga av skyddet?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>Valvets nyckel är inte öppen. Lås fönstret, lås upp det igen och försök sedan på nytt.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Skyddar bilderna…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Konverterar tillbaka bilderna…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>Valvet skyddas av ditt lösenord.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>Valvet skyddas inte längre av ditt lösenord.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Stoppat. De bilder som redan har konverterats förblir som de är; resten konverteras vid nästa upplåsning.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hej %1, välkommen till %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Ange ditt lösenord</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Bekräfta lösenord:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Minst 6 tecken.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Lösenordet måste innehålla minst 6 tecken.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Lösenorden matchar inte.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Ett lösenord får inte bestå av enbart blanksteg.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Lösenordet kunde inte sparas. Försök igen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importera...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Verklig storlek</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Anpassa till fönster</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjälp</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanliga frågor</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakta kundtjänst</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Med ensamrätt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Bildspel</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Intervall för bildspel</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 sekunder</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Säkerhetskopiera valvet…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Återställ från säkerhetskopia…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Importera mapp...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Kontrollera valvet...</translation>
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
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache körs redan.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Det går inte att skriva %1: %2</translation>
    </message>
</context>
</TS>
