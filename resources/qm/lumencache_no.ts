<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Sikkerhetskopier hvelvet</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Gjenopprett fra sikkerhetskopi</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Velg et passord for denne sikkerhetskopien. Uten det kan sikkerhetskopien ikke åpnes: det er ikke passordet til hvelvet ditt, det lagres ingen steder, og ingen kan gjenopprette det.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Skriv inn passordet denne sikkerhetskopien ble laget med.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Gjenta:</translation>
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
        <translation>Skriv inn passordet til sikkerhetskopien.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Skriv inn passordet i begge feltene.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Et passord som bare består av mellomrom, kan ikke brukes.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Passordet til sikkerhetskopien må ha minst %1 tegn.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>De to passordene er ikke like.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Sikkerhetskopifilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Sikkerhetskopien kunne ikke settes sammen.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>Ingen filer kan skrives i %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Det var ikke nok minne til å utlede nøkkelen til sikkerhetskopien.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Katalogen kunne ikke kopieres: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Det kunne ikke lages en arbeidskopi av katalogen i datamappen.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>De lagrede filene for «%1» mangler, er skadet eller kan ikke leses.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Da sikkerhetskopien ble lest tilbake, var den forskjellig fra det som ble skrevet, så den ble ikke beholdt. Disken kan være i ferd med å svikte.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>Hvelvet er låst. Lås det opp med passordet og sikkerhetskopier det på nytt; ingen sikkerhetskopi ble laget.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Gammelt passord:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Nytt passord:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Bekreft nytt passord:</translation>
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
        <translation>Skriv inn passordet ditt.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Passordet må være på minst 6 tegn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Passordene samsvarer ikke.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Det nye passordet kunne ikke lagres.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Et passord kan ikke bestå av bare mellomrom.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Katalogen brukes av et annet program.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Katalogen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Katalogen kunne ikke skrives. Disken kan være full.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Katalogen er skadet. Start LumenCache på nytt for å reparere den.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Katalogen rapporterte en feil: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>Det lagrede bildet mangler i hvelvet.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>Det lagrede bildet er skadet.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Filen kunne ikke skrives til den valgte mappen.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>Det lagrede bildet er skadet: innholdet stemmer ikke lenger med det som ble importert, så det ble ikke eksportert.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Alle bilder i %1 og i mappene under den blir kryptert og importert til biblioteket. Skjulte filer og filer som ikke er bilder, utelates.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Lag et album av hver mappe</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Hvert bilde havner i et album oppkalt etter mappen sin; finnes det allerede et album med det navnet, legges bildet til der.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Importer</translation>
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
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Eksporter</translation>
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
        <translation>Passord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Denne filen kan ikke vises: den er ikke et bilde, eller bildet er skadet eller for stort til å åpnes. Eksporter den fra biblioteket for å få tilbake filen nøyaktig slik den ble importert.</translation>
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
        <translation>Fjern bilder fra papirkurven etter</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Bilder du sletter, venter i papirkurven, der du kan gjenopprette dem. De fjernes for godt ved første oppstart etter denne tiden.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 dager</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Aldri</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Filen er for stor til å lagres.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Bildet kunne ikke skrives til hvelvet.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Filen kunne ikke leses.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>finnes allerede i biblioteket (i papirkurven; gjenopprett det derfra)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>lik en tidligere fil i denne importen</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>finnes allerede i biblioteket</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Mappen kunne ikke leses.</translation>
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
        <translation>Stopper etter gjeldende bilde…</translation>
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
        <translation>Legg til i favoritter</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Bilder</translation>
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
        <translation>Nytt album</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 bilde(r)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 album</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Åpne</translation>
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
        <translation>Er du sikker på at du vil slette de valgte bildene permanent fra biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Er du sikker på at du vil fjerne de valgte bildene fra favoritter?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Importerer</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 bilde(r) er kryptert og importert til biblioteket.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>%1 fil(er) kunne ikke importeres:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>%1 bilde(r) kunne ikke eksporteres:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>og %1 til</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Fjern album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Skriv inn et albumnavn.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Det finnes allerede et album med dette navnet i biblioteket.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Nytt album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Skriv inn et navn på albumet:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Er du sikker på at du vil fjerne dette albumet fra biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Er du sikker på at du vil fjerne de valgte albumene fra biblioteket?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Er du sikker på at du vil fjerne de valgte bildene fra albumet?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Legg til i album</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Bildene kunne ikke leses fra katalogen.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Ingenting ble endret fordi katalogen ikke kunne skrives.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>filene i hvelvet kunne ikke fjernes</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 bilde(r) ble fjernet fra biblioteket, men filene deres ble liggende igjen i hvelvet:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Ingen bilder ble importert: %1 bilde(r) kunne ikke legges til i katalogen.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Bilder blir fortsatt importert. Vil du stoppe importen og avslutte? Bildene som er importert så langt, beholdes.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Bilder blir fortsatt eksportert. Vil du stoppe eksporten og avslutte? Filene som er eksportert så langt, beholdes.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>Importen ble avbrutt: %1 fil(er) ble ikke importert.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Eksporten ble avbrutt: %1 bilde(r) ble eksportert, %2 ble ikke eksportert.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Søk etter navn</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Sorter</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Etter navn</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Etter dato lagt til</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Etter fildato</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Etter størrelse</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Synkende</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Stigende</translation>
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
        <translation>Biblioteket ditt er tomt.
Importer bilder med Fil › Importer... (Ctrl+O), eller dra dem inn i dette vinduet.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>%1 bilde(r) er eksportert til %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Gi nytt navn...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Gi albumet nytt navn</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Gjenopprett</translation>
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
        <translation>Laster inn bilder…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Etter dato tatt</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Slett permanent</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>Papirkurven er tom.
Slettede bilder venter her i %1 dager og fjernes deretter for godt.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>Papirkurven er tom.
Slettede bilder venter her til du tømmer papirkurven.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Er du sikker på at du vil slette alle %1 bilde(r) i papirkurven permanent?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Bildene som har ligget i papirkurven lenger enn innstillingene tillater, kunne ikke fjernes. De blir liggende i papirkurven; ved neste oppstart prøves det igjen.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>LumenCache-sikkerhetskopi %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Sikkerhetskopier hvelvet</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>LumenCache-sikkerhetskopier (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Sikkerhetskopierer hvelvet</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Gjenopprett fra sikkerhetskopi</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Kontrollerer bildene i biblioteket</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Gjenoppretter fra sikkerhetskopien</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Åpner sikkerhetskopien</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Ingen sikkerhetskopi ble laget.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Sikkerhetskopieringen ble avbrutt; ingen sikkerhetskopifil ble skrevet.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>%1 bilde(r) ble sikkerhetskopiert til %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 katalogoppføringer viste ikke til noen fil i hvelvet og ble utelatt.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Ingenting ble gjenopprettet; biblioteket er uendret.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Gjenopprettingen ble avbrutt; biblioteket er uendret.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 bilde(r) gjenopprettet, %2 fantes allerede i biblioteket.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>En sikkerhetskopi skrives. Vil du stoppe den og avslutte? Ingen sikkerhetskopifil beholdes.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>En sikkerhetskopi gjenopprettes. Vil du stoppe den og avslutte? Biblioteket forblir uendret.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Ingenting nytt å importere: alle %1 fil(er) finnes allerede i biblioteket:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 fil(er) finnes allerede i biblioteket:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Biblioteket kunne ikke gjennomsøkes etter disse filene, så noen av dem kan nå ligge der to ganger: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Importer mappe</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Ser etter bilder…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Kontrollerer hvelvet</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Hvelvet kontrolleres fortsatt. Vil du stoppe kontrollen og avslutte?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>Importen ble avbrutt før mappene var gjennomsøkt.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>%1 fil(er) som ikke er bilder, ble utelatt.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hei %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache er nå låst.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Passordet må være på minst 6 tegn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>For mange feil passord. Prøv igjen om %1 s.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Åpner hvelvet…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Passordet ble godtatt, men hvelvets nøkkel kan ikke åpnes med det: de to ble endret hver for seg. Skriv inn gjenopprettingsnøkkelen for å åpne hvelvet; hvelvets nøkkel blir deretter forseglet med dette passordet.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Gjenopprettingsnøkkel:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Denne gjenopprettingsnøkkelen åpner ikke hvelvet. Kontroller den og prøv igjen.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Dette er ikke en gjenopprettingsnøkkel: et tegn er skrevet feil eller mangler.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Hvelvets nøkkelfil er skadet eller fra en nyere versjon:
%1
Uten den kan de beskyttede bildene ikke åpnes. Gjenopprett filen fra en kopi, eller bruk en sikkerhetskopi.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Hvelvets nøkkelfil kunne ikke leses:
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
        <translation>Dimensjoner</translation>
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
        <translation>Dato tatt</translation>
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
        <translation>Din gjenopprettingsnøkkel</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Skriv ned denne nøkkelen og oppbevar den atskilt fra denne datamaskinen. Den åpner bildene dine hvis passordet en gang går tapt eller ikke lenger passer. Den vises bare nå og lagres ingen steder.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Skriv inn nøkkelen for å vise at du har den:</translation>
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
        <translation>Dette er ikke nøkkelen som vises ovenfor.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Sikkerhetskopien kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>Sikkerhetskopien er skadet eller ufullstendig.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Denne filen er ikke en LumenCache-sikkerhetskopi.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Denne sikkerhetskopien ble laget av en nyere versjon av LumenCache, eller filhodet er skadet.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Passordet er ikke det som denne sikkerhetskopien ble laget med.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Katalogen kunne ikke ta imot de gjenopprettede bildene: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Det kunne ikke lages et arbeidsområde i datamappen.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Bildene kunne ikke skrives til hvelvet: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>Hvelvet er låst. Lås det opp med passordet og gjenopprett sikkerhetskopien på nytt; ingenting ble endret.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Sikkerhetsnivå:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Høy</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Lås LumenCache ved minimering</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Standardnivå</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>På dette nivået må du skrive inn passordet på nytt for å eksportere eller åpne innstillingene.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Lås automatisk etter:</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Sikkerhetsinnstillingene kunne ikke lagres. De forrige innstillingene gjelder fortsatt.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>De generelle innstillingene kunne ikke lagres. De forrige innstillingene gjelder fortsatt.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Endre passord...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Lagringsplassering:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* De private bildene dine lagres her.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Passordet ditt er endret.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Bilder låst med passordet ditt</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Bilder under programmets nøkkel</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Bildene dine er kryptert med en nøkkel som bare passordet ditt eller gjenopprettingsnøkkelen din kan åpne.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Bildene dine er kryptert med programmets egen nøkkel: passordet låser vinduet, ikke filene.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Slå av…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Beskytt…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Kontrollerer hvelvet…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Katalogen var skadet og kunne ikke leses. Den er tatt vare på som %1, og en ny katalog er opprettet.

%2 bilde(r) ble gjenopprettet fra hvelvet til albumet &quot;%3&quot;. Navnene deres kunne ikke gjenopprettes.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>%1 bilde(r) ble funnet i hvelvet uten en oppføring i katalogen. De ligger i albumet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>og %1 til</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Hvelvet kunne ikke kontrolleres fullstendig:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>%1 kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Den skadede katalogen kunne ikke flyttes til side, så den ble latt være som den er.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>En ny katalog kunne ikke opprettes.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>%1 kunne ikke leses.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>%1 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Gjenopprettet %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Gjenopprettet</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>%1 bilde(r) der filen mangler i hvelvet</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 bilde(r) der filen er avkortet</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 bilde(r) der filen ikke har bildets størrelse</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 bilde(r) der oppføringen viser til en fil utenfor hvelvet</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 bilde(r) der innholdet ikke lenger stemmer med kontrollsummen fra importen</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 bilde(r) der miniatyrbildet mangler</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 fil(er) i hvelvet uten en oppføring i biblioteket</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 miniatyrbilde(r) uten tilhørende bilde (fjernes ved neste oppstart)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Katalogen er skadet. Avslutt og start programmet på nytt: ved oppstart legges den skadede katalogen til side, og alle bildene i hvelvet gjenopprettes.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Hvelvet kunne ikke kontrolleres fullstendig:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Fant ingen problemer.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>Kontrollen fant problemer:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 bildeoppføringer og %2 filer i hvelvet ble kontrollert.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Innholdet i %1 bilde(r) ble sammenlignet med kontrollsummene.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>Kontrollen ble stoppet: innholdet i %1 av %2 bilde(r) ble sammenlignet.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>og %1 til</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Vil du gjenopprette %1 fil(er) uten oppføring til albumet &quot;%2&quot;? Navnene deres er tapt: de får navn som &quot;Gjenopprettet 0001&quot; osv.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Vil du fjerne %1 bilde(r) med manglende filer fra biblioteket? Miniatyrbildene deres fjernes også.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Ikke alle filene kunne gjenopprettes:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>den nye kopien ble ikke lest tilbake slik den ble skrevet</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>Hvelvet ble låst under konverteringen. Lås det opp med passordet ditt og start på nytt: konverteringen fortsetter der den stoppet, og ingenting gikk tapt.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>Konverteringen stoppet. %1 Ingenting gikk tapt; start på nytt senere, så fortsetter den der den stoppet.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>og %1 til</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 skadde bilde(r) ble latt være nøyaktig som de er, så konverteringen er ikke fullført: %2. Eksporter det som fortsatt kan leses, eller slett dem, og start deretter konverteringen på nytt.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Navnet på et album (nummer %1) kunne ikke leses, så konverteringen er ikke fullført. Ingenting gikk tapt.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Konverteringen kunne ikke registreres i %1 (%2). Ingenting ble endret.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>%1 kunne ikke fjernes (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 endret seg hele tiden mens det ble konvertert. Start på nytt: konverteringen fortsetter der den stoppet.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>%1 kunne ikke skrives på nytt (%2). Filen er beholdt slik den var. Frigjør litt diskplass og start på nytt: konverteringen fortsetter der den stoppet.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Skriv inn passordet ditt:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Når hvelvet beskyttes, krypteres hvert bilde, hvert miniatyrbilde og hvert navn på nytt med en nøkkel som bare passordet ditt eller gjenopprettingsnøkkelen din kan åpne. Mister du begge, kan ingen åpne bildene dine igjen, heller ikke med dette programmet.

Alle bildene konverteres nå; i et stort bibliotek tar det en stund. Vil du beskytte hvelvet?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Hvelvets nøkkelfil kunne ikke skrives:
%1
Ingenting ble endret.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Når beskyttelsen slås av, konverteres hvert bilde tilbake til programmets egen nøkkel: alle som har dette programmet og en kopi av filene dine, kan da åpne dem. Vil du slå av beskyttelsen?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>Hvelvets nøkkel er ikke åpen. Lås vinduet, lås det opp igjen og prøv på nytt.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Beskytter bildene…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Konverterer bildene tilbake…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>Hvelvet er beskyttet med passordet ditt.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>Hvelvet er ikke lenger beskyttet med passordet ditt.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Stoppet. Bildene som allerede er konvertert, forblir som de er; resten konverteres ved neste opplåsing.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hei %1, velkommen til %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Angi passordet ditt</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Bekreft passord:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Minst 6 tegn.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Passordet må være på minst 6 tegn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Passordene samsvarer ikke.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Et passord kan ikke bestå av bare mellomrom.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Passordet kunne ikke lagres. Prøv igjen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Innstillinger...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Avslutt</translation>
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
        <translation>Tilpass til vindu</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom ut</translation>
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
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Hjelp på nettet</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanlige spørsmål</translation>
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
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Med enerett.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Lysbildefremvisning</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Intervall for lysbildefremvisning</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 sekunder</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Sikkerhetskopier hvelvet…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Gjenopprett fra sikkerhetskopi…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Importer mappe...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Kontroller hvelvet...</translation>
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
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache kjører allerede.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
</context>
</TS>
