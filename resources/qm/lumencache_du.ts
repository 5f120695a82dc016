<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Back-up van kluis maken</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Herstellen vanaf back-up</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Kies een wachtwoord voor deze back-up. Zonder dit wachtwoord kan de back-up niet worden geopend: het is niet uw kluiswachtwoord, het wordt nergens bewaard en niemand kan het herstellen.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Typ het wachtwoord waarmee deze back-up is gemaakt.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Herhalen:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Typ het wachtwoord van de back-up.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Typ het wachtwoord in beide velden.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Een wachtwoord dat alleen uit spaties bestaat, kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Het wachtwoord van de back-up moet minstens %1 tekens bevatten.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>De twee wachtwoorden zijn niet gelijk.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Het back-upbestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>De back-up kon niet worden samengesteld.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>In %1 kan geen bestand worden geschreven.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Er was niet genoeg geheugen om de sleutel van de back-up af te leiden.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>De catalogus kon niet worden gekopieerd: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Er kon geen werkkopie van de catalogus worden gemaakt in de gegevensmap.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>De opgeslagen bestanden van “%1” ontbreken, zijn beschadigd of kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Bij het teruglezen week de back-up af van wat was geschreven, dus is deze niet bewaard. Mogelijk is de schijf defect.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>De kluis is vergrendeld. Ontgrendel hem met het bijbehorende wachtwoord en maak de back-up opnieuw; er is geen back-up gemaakt.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Nieuw wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Voer uw wachtwoord in.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Het wachtwoord moet minimaal 6 tekens lang zijn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Het nieuwe wachtwoord kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Een wachtwoord mag niet alleen uit spaties bestaan.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>De catalogus wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>De catalogus is alleen-lezen.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>De catalogus kon niet worden geschreven. Mogelijk is de schijf vol.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>De catalogus is beschadigd. Start LumenCache opnieuw om deze te herstellen.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>De catalogus heeft een fout gemeld: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>De opgeslagen foto ontbreekt in de kluis.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>De opgeslagen foto is beschadigd.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Het bestand kon niet naar de gekozen map worden geschreven.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>De opgeslagen foto is beschadigd: de inhoud komt niet meer overeen met wat is geïmporteerd, dus de foto is niet geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Alle foto&apos;s in %1 en in de onderliggende mappen worden versleuteld en in de bibliotheek geïmporteerd. Verborgen bestanden en bestanden die geen afbeeldingen zijn, worden weggelaten.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Van elke map een album maken</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Elke foto komt in een album met de naam van zijn map; een bestaand album met die naam wordt aangevuld.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Dit bestand kan niet worden weergegeven: het is geen afbeelding, of de afbeelding is beschadigd of te groot om te openen. Exporteer het uit de bibliotheek om het bestand terug te krijgen precies zoals het is geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Foto&apos;s uit de Prullenbak verwijderen na</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Foto&apos;s die u verwijdert, blijven in de Prullenbak staan, waar u ze kunt terugzetten. Ze worden definitief verwijderd bij de eerste start na deze periode.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Nooit</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Het bestand is te groot om op te slaan.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>De foto kon niet naar de kluis worden geschreven.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Het bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>staat al in de bibliotheek (in de Prullenbak; zet het daar terug)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>gelijk aan een eerder bestand van deze import</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>staat al in de bibliotheek</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>De map kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Stoppen na de huidige foto…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Nieuw album</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 foto(&apos;s)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 album(s)</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Verwijderen uit album</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Weet u zeker dat u de geselecteerde foto&apos;s definitief uit de bibliotheek wilt verwijderen?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Weet u zeker dat u de geselecteerde foto&apos;s uit de favorieten wilt verwijderen?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Bezig met importeren</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 foto(&apos;s) versleuteld en geïmporteerd in de bibliotheek.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>%1 bestand(en) konden niet worden geïmporteerd:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>%1 foto(&apos;s) konden niet worden geëxporteerd:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Album verwijderen</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Voer een albumnaam in.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Er bestaat al een album met deze naam in de bibliotheek.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Nieuw album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Voer een naam voor het album in:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Weet u zeker dat u dit album uit de bibliotheek wilt verwijderen?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Weet u zeker dat u de geselecteerde albums uit de bibliotheek wilt verwijderen?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Weet u zeker dat u de geselecteerde foto&apos;s uit het album wilt verwijderen?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Toevoegen aan album</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>De foto&apos;s konden niet uit de catalogus worden gelezen.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Er is niets gewijzigd, omdat de catalogus niet kon worden geschreven.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>de bijbehorende bestanden in de kluis konden niet worden verwijderd</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 foto(&apos;s) zijn uit de bibliotheek verwijderd, maar de bijbehorende bestanden zijn in de kluis achtergebleven:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Er is geen foto geïmporteerd: de %1 foto(&apos;s) konden niet aan de catalogus worden toegevoegd.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Er worden nog foto&apos;s geïmporteerd. Wilt u het importeren stoppen en afsluiten? De foto&apos;s die tot nu toe zijn geïmporteerd, blijven behouden.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Er worden nog foto&apos;s geëxporteerd. Wilt u het exporteren stoppen en afsluiten? De bestanden die tot nu toe zijn geëxporteerd, blijven behouden.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>Het importeren is geannuleerd: %1 bestand(en) zijn niet geïmporteerd.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Het exporteren is geannuleerd: %1 foto(&apos;s) zijn geëxporteerd, %2 niet.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Zoeken op naam</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Op naam</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Op datum toegevoegd</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Op bestandsdatum</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Op grootte</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 van %2 foto&apos;s</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 van %2 albums</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Uw bibliotheek is leeg.
Importeer foto&apos;s via Bestand › Importeren... (Ctrl+O) of sleep ze naar dit venster.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>%1 foto(&apos;s) geëxporteerd naar %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Naam wijzigen...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Naam van album wijzigen</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Prullenbak legen</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Foto&apos;s laden…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Op opnamedatum</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>De Prullenbak is leeg.
Verwijderde foto&apos;s blijven hier %1 dagen staan en worden daarna definitief verwijderd.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>De Prullenbak is leeg.
Verwijderde foto&apos;s blijven hier staan totdat u de Prullenbak leegt.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Weet u zeker dat u alle %1 foto(&apos;s) in de Prullenbak definitief wilt verwijderen?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>De foto&apos;s die langer in de Prullenbak staan dan de instellingen toestaan, konden niet worden verwijderd. Ze blijven in de Prullenbak; bij de volgende start wordt het opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>LumenCache-back-up %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Back-up van kluis maken</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>LumenCache-back-ups (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Back-up van de kluis wordt gemaakt</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Herstellen vanaf back-up</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Foto&apos;s in de bibliotheek worden gecontroleerd</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Back-up wordt hersteld</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Back-up wordt geopend</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Er is geen back-up gemaakt.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>De back-up is geannuleerd; er is geen back-upbestand geschreven.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>Er is een back-up van %1 foto(&apos;s) gemaakt in %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 catalogusvermeldingen verwezen naar geen enkel bestand in de kluis en zijn weggelaten.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Er is niets hersteld; de bibliotheek is ongewijzigd.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Het herstellen is geannuleerd; de bibliotheek is ongewijzigd.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 foto(&apos;s) hersteld, %2 stonden al in de bibliotheek.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Er wordt een back-up geschreven. Stoppen en afsluiten? Er wordt geen back-upbestand bewaard.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>Er wordt een back-up hersteld. Stoppen en afsluiten? De bibliotheek blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Niets nieuws om te importeren: alle %1 bestand(en) staan al in de bibliotheek:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 bestand(en) staan al in de bibliotheek:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>De bibliotheek kon niet op deze bestanden worden doorzocht, dus sommige staan er nu mogelijk dubbel in: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Map importeren</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Foto&apos;s zoeken…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>De kluis wordt gecontroleerd</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>De kluis wordt nog gecontroleerd. De controle stoppen en afsluiten?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>Het importeren is geannuleerd voordat de mappen waren doorzocht.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>%1 bestand(en) die geen afbeeldingen zijn, zijn weggelaten.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hallo %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache is nu vergrendeld.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Het wachtwoord moet minimaal 6 tekens lang zijn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Te veel onjuiste wachtwoorden. Probeer het over %1 s opnieuw.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>De kluis wordt geopend…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Het wachtwoord is geaccepteerd, maar de sleutel van de kluis gaat er niet mee open: de twee zijn los van elkaar gewijzigd. Typ uw herstelsleutel om de kluis te openen; de sleutel van de kluis wordt daarna met dit wachtwoord verzegeld.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Herstelsleutel:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Deze herstelsleutel opent de kluis niet. Controleer de sleutel en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Dit is geen herstelsleutel: een teken is verkeerd getypt of ontbreekt.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Het sleutelbestand van de kluis is beschadigd of van een nieuwere versie:
%1
Zonder dit bestand kunnen de beschermde foto&apos;s niet worden geopend. Zet het bestand terug vanuit een kopie of gebruik een back-up.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Het sleutelbestand van de kluis kon niet worden gelezen:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Bestandsdatum</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Albums</translation>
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
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>Camera</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>Uw herstelsleutel</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Schrijf deze sleutel op en bewaar hem gescheiden van deze computer. Hiermee opent u uw foto&apos;s als het wachtwoord ooit kwijt is of niet meer overeenkomt. De sleutel wordt alleen nu getoond en nergens bewaard.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Typ de sleutel om te laten zien dat u hem hebt:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Dit is niet de sleutel die hierboven staat.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>De back-up kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>De back-up is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Dit bestand is geen LumenCache-back-up.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Deze back-up is gemaakt met een nieuwere versie van LumenCache, of de header ervan is beschadigd.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Dit is niet het wachtwoord waarmee deze back-up is gemaakt.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>De catalogus kon de herstelde foto&apos;s niet opnemen: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Er kon geen werkruimte worden gemaakt in de gegevensmap.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>De foto&apos;s konden niet naar de kluis worden geschreven: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>De kluis is vergrendeld. Ontgrendel hem met het bijbehorende wachtwoord en herstel de back-up opnieuw; er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Beveiligingsniveau:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>LumenCache vergrendelen bij minimaliseren</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Standaardniveau</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>Op dit niveau moet u uw wachtwoord opnieuw invoeren om te exporteren of de instellingen te openen.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Automatisch vergrendelen na:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Uit</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>De beveiligingsinstellingen konden niet worden opgeslagen. De vorige instellingen blijven van kracht.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>De algemene instellingen konden niet worden opgeslagen. De vorige instellingen blijven van kracht.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Wachtwoord wijzigen...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Opslaglocatie:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Hier worden uw privéfoto&apos;s opgeslagen.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Uw wachtwoord is gewijzigd.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Foto&apos;s beschermd met uw wachtwoord</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Foto&apos;s met de programmasleutel</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Uw foto&apos;s zijn versleuteld met een sleutel die alleen uw wachtwoord of uw herstelsleutel opent.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Uw foto&apos;s zijn versleuteld met de eigen sleutel van het programma: het wachtwoord vergrendelt het venster, niet de bestanden.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Uitzetten…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Beschermen…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>De kluis wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>De catalogus was beschadigd en kon niet worden gelezen. Deze is bewaard als %1 en er is een nieuwe catalogus gemaakt.

%2 foto(&apos;s) zijn uit de kluis hersteld in het album &quot;%3&quot;. De namen ervan konden niet worden hersteld.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>Er zijn %1 foto(&apos;s) in de kluis gevonden zonder vermelding in de catalogus. Ze staan in het album &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>De kluis kon niet volledig worden gecontroleerd:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>%1 kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>De beschadigde catalogus kon niet opzij worden gezet en is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Er kon geen nieuwe catalogus worden gemaakt.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>%1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>%1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Hersteld %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Hersteld</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>%1 foto(&apos;s) waarvan het bestand ontbreekt in de kluis</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 foto(&apos;s) waarvan het bestand is afgekapt</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 foto(&apos;s) waarvan het bestand niet de grootte van de foto heeft</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 foto(&apos;s) waarvan de vermelding naar een bestand buiten de kluis verwijst</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 foto(&apos;s) waarvan de inhoud niet meer overeenkomt met de controlesom van de import</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 foto(&apos;s) waarvan de miniatuur ontbreekt</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 bestand(en) in de kluis zonder vermelding in de bibliotheek</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 miniatuur(en) zonder bijbehorende foto (worden bij de volgende start verwijderd)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>De catalogus is beschadigd. Sluit het programma af en start het opnieuw: bij het starten wordt de beschadigde catalogus opzij gezet en wordt elke foto in de kluis hersteld.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>De kluis kon niet volledig worden gecontroleerd:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Geen problemen gevonden.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>De controle heeft problemen gevonden:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 fotovermeldingen en %2 kluisbestanden zijn gecontroleerd.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>De inhoud van %1 foto(&apos;s) is vergeleken met de controlesommen.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>De controle is gestopt: de inhoud van %1 van %2 foto(&apos;s) is vergeleken.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>De %1 bestand(en) zonder vermelding herstellen in het album &quot;%2&quot;? De namen gaan verloren: ze heten &quot;Hersteld 0001&quot; enzovoort.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>De %1 foto(&apos;s) met ontbrekende bestanden uit de bibliotheek verwijderen? De miniaturen worden ook verwijderd.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Niet alle bestanden konden worden hersteld:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>de nieuwe kopie kwam bij het teruglezen niet overeen met wat was geschreven</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>De kluis is tijdens de omzetting vergrendeld. Ontgrendel hem met uw wachtwoord en begin opnieuw: de omzetting gaat verder waar ze stopte, en er is niets verloren gegaan.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>De omzetting is gestopt. %1 Er is niets verloren gegaan; begin later opnieuw en de omzetting gaat verder waar ze stopte.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 beschadigde foto(&apos;s) zijn precies gelaten zoals ze zijn, dus de omzetting is niet voltooid: %2. Exporteer wat nog leesbaar is of verwijder ze, en start de omzetting daarna opnieuw.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>De naam van een album (nummer %1) kon niet worden gelezen, dus de omzetting is niet voltooid. Er is niets verloren gegaan.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>De omzetting kon niet worden vastgelegd in %1 (%2). Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>%1 kon niet worden verwijderd (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 bleef veranderen terwijl het werd omgezet. Begin opnieuw: de omzetting gaat verder waar ze stopte.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>%1 kon niet opnieuw worden geschreven (%2). Het bestand is gebleven zoals het was. Maak wat schijfruimte vrij en begin opnieuw: de omzetting gaat verder waar ze stopte.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Typ uw wachtwoord:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Als u de kluis beschermt, wordt elke foto, miniatuur en naam opnieuw versleuteld met een sleutel die alleen uw wachtwoord of uw herstelsleutel opent. Als u beide kwijtraakt, kan niemand uw foto&apos;s ooit nog openen, ook niet met dit programma.

Alle foto&apos;s worden nu omgezet; bij een grote bibliotheek duurt dat even. Kluis beschermen?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Het sleutelbestand van de kluis kon niet worden geschreven:
%1
Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Als u de bescherming uitzet, wordt elke foto teruggezet naar de eigen sleutel van het programma: iedereen met dit programma en een kopie van uw bestanden kan ze dan openen. Bescherming uitzetten?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>De sleutel van de kluis is niet geopend. Vergrendel het venster, ontgrendel het opnieuw en probeer het dan nog eens.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>De foto&apos;s worden beschermd…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>De foto&apos;s worden teruggezet…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>De kluis is beschermd met uw wachtwoord.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>De kluis is niet meer beschermd met uw wachtwoord.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Gestopt. De foto&apos;s die al zijn omgezet, blijven zoals ze zijn; de rest wordt bij de volgende ontgrendeling omgezet.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hallo %1, welkom bij %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Stel uw wachtwoord in</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Minimaal 6 tekens.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Het wachtwoord moet minimaal 6 tekens lang zijn.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Een wachtwoord mag niet alleen uit spaties bestaan.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Het wachtwoord kon niet worden opgeslagen. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Ware grootte</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Aanpassen aan venster</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact opnemen met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Alle rechten voorbehouden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Interval voor diavoorstelling</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Back-up van kluis maken…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Herstellen vanaf back-up…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Map importeren...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Kluis controleren...</translation>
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
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache is al actief.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
</context>
</TS>
