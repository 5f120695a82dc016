<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Sikkerhedskopiér boksen</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Gendan fra sikkerhedskopi</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Vælg en adgangskode til denne sikkerhedskopi. Uden den kan sikkerhedskopien ikke åbnes: den er ikke adgangskoden til din boks, den gemmes ingen steder, og ingen kan gendanne den.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Indtast den adgangskode, som denne sikkerhedskopi blev lavet med.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Gentag:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Indtast sikkerhedskopiens adgangskode.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Indtast adgangskoden i begge felter.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>En adgangskode, der kun består af mellemrum, kan ikke bruges.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Sikkerhedskopiens adgangskode skal have mindst %1 tegn.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>De to adgangskoder er ikke ens.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Sikkerhedskopifilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Sikkerhedskopien kunne ikke sammensættes.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>Der kan ikke skrives filer i %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Der var ikke nok hukommelse til at udlede sikkerhedskopiens nøgle.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Kataloget kunne ikke kopieres: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Der kunne ikke laves en arbejdskopi af kataloget i datamappen.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>De gemte filer for »%1« mangler, er beskadigede eller kan ikke læses.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Da sikkerhedskopien blev læst tilbage, afveg den fra det skrevne, så den blev ikke gemt. Disken er muligvis ved at svigte.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>Boksen er låst. Lås den op med dens adgangskode, og sikkerhedskopiér den igen; der blev ikke lavet nogen sikkerhedskopi.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Gammel adgangskode:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Ny adgangskode:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Bekræft ny adgangskode:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Indtast din adgangskode.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Adgangskoden skal være på mindst 6 tegn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Adgangskoderne stemmer ikke overens.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Den nye adgangskode kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>En adgangskode kan ikke kun bestå af mellemrum.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Kataloget bruges af et andet program.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Kataloget er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Kataloget kunne ikke skrives. Disken er muligvis fuld.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Kataloget er beskadiget. Genstart LumenCache for at reparere det.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Kataloget rapporterede en fejl: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>Det gemte foto mangler i boksen.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>Det gemte foto er beskadiget.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Filen kunne ikke skrives til den valgte mappe.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>Det gemte foto er beskadiget: dets indhold svarer ikke længere til det importerede, så det blev ikke eksporteret.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Alle fotos i %1 og i mapperne under den bliver krypteret og importeret til biblioteket. Skjulte filer og filer, der ikke er billeder, udelades.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Lav et album for hver mappe</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Hvert foto kommer i et album opkaldt efter dets mappe; findes der allerede et album med det navn, føjes fotoet til det.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Eksportér</translation>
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
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Denne fil kan ikke vises: den er ikke et billede, eller billedet er beskadiget eller for stort til at blive åbnet. Eksportér den fra biblioteket for at få filen tilbage præcis, som den blev importeret.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Fjern fotos fra papirkurven efter</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Fotos, du sletter, venter i papirkurven, hvor du kan gendanne dem. De fjernes for altid ved første start efter dette tidsrum.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 dage</translation>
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
        <translation>Filen er for stor til at blive gemt.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Fotoet kunne ikke skrives til boksen.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Filen kunne ikke læses.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>findes allerede i biblioteket (i papirkurven; gendan det derfra)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>magen til en tidligere fil i denne import</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>findes allerede i biblioteket</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Mappen kunne ikke læses.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Stopper efter det aktuelle foto…</translation>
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
        <translation>Føj til favoritter</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Nyt album</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 foto(s)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 album</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Fjern fra album</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Er du sikker på, at du vil slette de valgte fotos permanent fra biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Er du sikker på, at du vil fjerne de valgte fotos fra favoritter?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Importerer</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 foto(s) er krypteret og importeret til biblioteket.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>%1 fil(er) kunne ikke importeres:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>%1 foto(s) kunne ikke eksporteres:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>og %1 mere</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Fjern album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Angiv et albumnavn.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Der findes allerede et album med dette navn i biblioteket.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Nyt album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Angiv et navn til albummet:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Er du sikker på, at du vil fjerne dette album fra biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Er du sikker på, at du vil fjerne de valgte album fra biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Er du sikker på, at du vil fjerne de valgte fotos fra albummet?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Føj til album</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Fotoene kunne ikke læses fra kataloget.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Intet blev ændret, fordi kataloget ikke kunne skrives.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>dets filer i boksen kunne ikke fjernes</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 foto(s) blev fjernet fra biblioteket, men deres filer blev efterladt i boksen:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Ingen fotos blev importeret: de %1 foto(s) kunne ikke føjes til kataloget.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Der importeres stadig fotos. Vil du stoppe importen og afslutte? De fotos, der er importeret indtil nu, bevares.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Der eksporteres stadig fotos. Vil du stoppe eksporten og afslutte? De filer, der er eksporteret indtil nu, bevares.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>Importen blev annulleret: %1 fil(er) blev ikke importeret.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Eksporten blev annulleret: %1 foto(s) blev eksporteret, %2 blev ikke.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Søg efter navn</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Sortér</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Efter navn</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Efter tilføjelsesdato</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Efter fildato</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Efter størrelse</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Faldende</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Stigende</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 af %2 fotos</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 af %2 album</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Dit bibliotek er tomt.
Importér fotos med Filer › Importér... (Ctrl+O), eller træk dem over i dette vindue.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>%1 foto(s) er eksporteret til %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Omdøb...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Omdøb album</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Tøm papirkurven</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Papirkurv</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Indlæser fotos…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Efter optagelsesdato</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Slet permanent</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>Papirkurven er tom.
Slettede fotos venter her i %1 dage og fjernes derefter for altid.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>Papirkurven er tom.
Slettede fotos venter her, indtil du tømmer papirkurven.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Er du sikker på, at du vil slette alle %1 foto(s) i papirkurven permanent?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>De fotos, der har ligget i papirkurven længere end indstillingerne tillader, kunne ikke fjernes. De bliver i papirkurven; ved næste start forsøges igen.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>LumenCache-sikkerhedskopi %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Sikkerhedskopiér boksen</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>LumenCache-sikkerhedskopier (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Sikkerhedskopierer boksen</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Gendan fra sikkerhedskopi</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Kontrollerer bibliotekets fotos</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Gendanner fra sikkerhedskopien</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Åbner sikkerhedskopien</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Der blev ikke lavet nogen sikkerhedskopi.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Sikkerhedskopieringen blev annulleret; der blev ikke skrevet nogen sikkerhedskopifil.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>%1 foto(s) blev sikkerhedskopieret til %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 katalogposter henviste ikke til nogen fil i boksen og blev udeladt.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Intet blev gendannet; biblioteket er uændret.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Gendannelsen blev annulleret; biblioteket er uændret.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 foto(s) gendannet, %2 var allerede i biblioteket.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Der skrives en sikkerhedskopi. Vil du stoppe den og afslutte? Der gemmes ingen sikkerhedskopifil.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>En sikkerhedskopi gendannes. Vil du stoppe den og afslutte? Biblioteket forbliver uændret.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Intet nyt at importere: alle %1 fil(er) findes allerede i biblioteket:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 fil(er) findes allerede i biblioteket:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Biblioteket kunne ikke gennemsøges for disse filer, så nogle af dem findes nu muligvis to gange: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Importér mappe</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Søger efter fotos…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Kontrollerer boksen</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Boksen kontrolleres stadig. Vil du stoppe kontrollen og afslutte?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>Importen blev annulleret, før mapperne var gennemsøgt.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>%1 fil(er), der ikke er billeder, blev udeladt.</translation>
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
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache er nu låst.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Adgangskoden skal være på mindst 6 tegn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>For mange forkerte adgangskoder. Prøv igen om %1 s.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Åbner boksen…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Adgangskoden blev godkendt, men boksens nøgle kan ikke åbnes med den: de to er blevet ændret hver for sig. Skriv din gendannelsesnøgle for at åbne boksen; dens nøgle bliver derefter forseglet med denne adgangskode.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Gendannelsesnøgle:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Denne gendannelsesnøgle åbner ikke boksen. Kontrollér den, og prøv igen.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Dette er ikke en gendannelsesnøgle: et tegn er skrevet forkert eller mangler.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Boksens nøglefil er beskadiget eller fra en nyere version:
%1
Uden den kan de beskyttede fotos ikke åbnes. Gendan filen fra en kopi, eller brug en sikkerhedskopi.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Boksens nøglefil kunne ikke læses:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Dimensioner</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Fildato</translation>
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
        <translation>Optagelsesdato</translation>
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
        <translation>Din gendannelsesnøgle</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Skriv denne nøgle ned, og opbevar den adskilt fra denne computer. Den åbner dine fotos, hvis adgangskoden nogensinde går tabt eller ikke længere passer. Den vises kun nu og gemmes ingen steder.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Skriv nøglen for at vise, at du har den:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Dette er ikke nøglen, der vises ovenfor.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Sikkerhedskopien kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>Sikkerhedskopien er beskadiget eller ufuldstændig.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Denne fil er ikke en LumenCache-sikkerhedskopi.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Denne sikkerhedskopi er lavet med en nyere version af LumenCache, eller dens header er beskadiget.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Adgangskoden er ikke den, som denne sikkerhedskopi blev lavet med.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Kataloget kunne ikke optage de gendannede fotos: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Der kunne ikke oprettes et arbejdsområde i datamappen.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Fotoene kunne ikke skrives til boksen: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>Boksen er låst. Lås den op med dens adgangskode, og gendan sikkerhedskopien igen; intet blev ændret.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Sikkerhedsniveau:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Lås LumenCache ved minimering</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Standardniveau</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>På dette niveau skal du indtaste din adgangskode igen for at eksportere eller åbne indstillingerne.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Lås automatisk efter:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_MINUTES</source>
        <translation>%1 min.</translation>
    </message>
</context>
<context>
    <name>IQSettingsDialog</name>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Sikkerhedsindstillingerne kunne ikke gemmes. De tidligere indstillinger gælder fortsat.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>De generelle indstillinger kunne ikke gemmes. De tidligere indstillinger gælder fortsat.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Skift adgangskode...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Dine private fotos gemmes her.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Din adgangskode er blevet ændret.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Fotos låst med din adgangskode</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Fotos under programmets nøgle</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Dine fotos er krypteret med en nøgle, som kun din adgangskode eller din gendannelsesnøgle kan åbne.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Dine fotos er krypteret med programmets egen nøgle: adgangskoden låser vinduet, ikke filerne.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Slå fra…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Beskyt…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Kontrollerer boksen…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Kataloget var beskadiget og kunne ikke læses. Det er gemt som %1, og der er oprettet et nyt katalog.

%2 foto(s) blev gendannet fra boksen til albummet &quot;%3&quot;. Deres navne kunne ikke gendannes.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>%1 foto(s) blev fundet i boksen uden en post i kataloget. De ligger i albummet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>og %1 mere</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Boksen kunne ikke kontrolleres fuldstændigt:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>%1 kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Det beskadigede katalog kunne ikke flyttes til side, så det blev efterladt, som det er.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Der kunne ikke oprettes et nyt katalog.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>%1 kunne ikke læses.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>%1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Gendannet %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Gendannet</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>%1 foto(s), hvis fil mangler i boksen</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 foto(s), hvis fil er afkortet</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 foto(s), hvis fil ikke har fotoets størrelse</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 foto(s), hvis post henviser til en fil uden for boksen</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 foto(s), hvis indhold ikke længere svarer til kontrolsummen fra importen</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 foto(s), hvis miniature mangler</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 fil(er) i boksen uden en post i biblioteket</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 miniature(r) uden deres foto (fjernes ved næste start)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Kataloget er beskadiget. Afslut, og start programmet igen: ved starten lægges det beskadigede katalog til side, og alle fotos i boksen gendannes.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Boksen kunne ikke kontrolleres fuldstændigt:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Der blev ikke fundet nogen problemer.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>Kontrollen fandt problemer:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 fotoposter og %2 filer i boksen blev kontrolleret.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Indholdet af %1 foto(s) blev sammenlignet med deres kontrolsummer.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>Kontrollen blev stoppet: indholdet af %1 af %2 foto(s) blev sammenlignet.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>og %1 mere</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Vil du gendanne de %1 fil(er) uden en post til albummet &quot;%2&quot;? Deres navne er tabt: de kaldes &quot;Gendannet 0001&quot; osv.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Vil du fjerne de %1 foto(s), hvis filer mangler, fra biblioteket? Deres miniaturer fjernes også.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Ikke alle filer kunne gendannes:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>den nye kopi kunne ikke læses tilbage, som den blev skrevet</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>Boksen blev låst under konverteringen. Lås den op med din adgangskode, og start igen: konverteringen fortsætter, hvor den stoppede, og intet gik tabt.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>Konverteringen stoppede. %1 Intet gik tabt; start igen senere, så fortsætter den, hvor den stoppede.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>og %1 mere</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 beskadigede foto(s) blev efterladt præcis, som de er, så konverteringen er ikke færdig: %2. Eksportér det, der stadig kan læses, eller slet dem, og start derefter konverteringen igen.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Navnet på et album (nummer %1) kunne ikke læses, så konverteringen er ikke færdig. Intet gik tabt.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Konverteringen kunne ikke registreres i %1 (%2). Intet blev ændret.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>%1 kunne ikke fjernes (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 blev ved med at ændre sig under konverteringen. Start igen: konverteringen fortsætter, hvor den stoppede.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>%1 kunne ikke skrives igen (%2). Filen er bevaret, som den var. Frigør noget diskplads, og start igen: konverteringen fortsætter, hvor den stoppede.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Skriv din adgangskode:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Når boksen beskyttes, krypteres hvert foto, hver miniature og hvert navn igen med en nøgle, som kun din adgangskode eller din gendannelsesnøgle kan åbne. Hvis du mister begge, kan ingen åbne dine fotos igen, heller ikke med dette program.

Alle fotos konverteres nu; i et stort bibliotek tager det et stykke tid. Vil du beskytte boksen?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Boksens nøglefil kunne ikke skrives:
%1
Intet blev ændret.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Når beskyttelsen slås fra, konverteres hvert foto tilbage til programmets egen nøgle: alle med dette program og en kopi af dine filer vil så kunne åbne dem. Vil du slå beskyttelsen fra?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>Boksens nøgle er ikke åben. Lås vinduet, lås det op igen, og prøv så igen.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Beskytter fotoene…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Konverterer fotoene tilbage…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>Boksen er beskyttet med din adgangskode.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>Boksen er ikke længere beskyttet med din adgangskode.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Stoppet. De fotos, der allerede er konverteret, forbliver, som de er; resten konverteres ved næste oplåsning.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hej %1, velkommen til %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Angiv din adgangskode</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Bekræft adgangskode:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Mindst 6 tegn.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Adgangskoden skal være på mindst 6 tegn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Adgangskoderne stemmer ikke overens.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>En adgangskode kan ikke kun bestå af mellemrum.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Adgangskoden kunne ikke gemmes. Prøv igen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importér...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Tilpas til vindue</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom ud</translation>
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
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Alle rettigheder forbeholdes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Diasshow</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Interval for diasshow</translation>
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
        <translation>Sikkerhedskopiér boksen…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Gendan fra sikkerhedskopi…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Importér mappe...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Kontrollér boksen...</translation>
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
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache kører allerede.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
</context>
</TS>
