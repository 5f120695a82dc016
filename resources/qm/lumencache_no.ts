<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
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
