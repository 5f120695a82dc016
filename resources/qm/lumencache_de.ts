<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Tresor sichern</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Wählen Sie ein Passwort für diese Sicherung. Ohne dieses Passwort lässt sich die Sicherung nicht öffnen: Es ist nicht Ihr Tresor-Passwort, es wird nirgends gespeichert, und niemand kann es wiederherstellen.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Geben Sie das Passwort ein, mit dem diese Sicherung erstellt wurde.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Geben Sie das Passwort der Sicherung ein.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Geben Sie das Passwort in beide Felder ein.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Ein Passwort nur aus Leerzeichen kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Das Passwort der Sicherung muss mindestens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Die Sicherungsdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Die Sicherung konnte nicht zusammengestellt werden.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>In %1 kann keine Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Nicht genügend Arbeitsspeicher, um den Schlüssel der Sicherung abzuleiten.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Der Katalog konnte nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Im Datenordner konnte keine Arbeitskopie des Katalogs angelegt werden.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>Die gespeicherten Dateien von „%1“ fehlen, sind beschädigt oder können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Beim Zurücklesen wich die Sicherung vom Geschriebenen ab und wurde daher nicht behalten. Möglicherweise ist der Datenträger defekt.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>Der Tresor ist gesperrt. Entsperren Sie ihn mit seinem Passwort und sichern Sie ihn erneut; es wurde keine Sicherung erstellt.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Neues Passwort bestätigen:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Bitte geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Das neue Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Ein Passwort darf nicht nur aus Leerzeichen bestehen.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Der Katalog wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Der Katalog ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Der Katalog konnte nicht geschrieben werden. Möglicherweise ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Der Katalog ist beschädigt. Starten Sie LumenCache neu, um ihn zu reparieren.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Der Katalog hat einen Fehler gemeldet: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>Das gespeicherte Foto fehlt im Tresor.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>Das gespeicherte Foto ist beschädigt.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Die Datei konnte nicht in den gewählten Ordner geschrieben werden.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>Das gespeicherte Foto ist beschädigt: Sein Inhalt stimmt nicht mehr mit dem importierten überein, daher wurde es nicht exportiert.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Alle Fotos in %1 und den Unterordnern werden verschlüsselt und in die Bibliothek importiert. Versteckte Dateien und Dateien, die keine Bilder sind, werden ausgelassen.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Für jeden Ordner ein Album anlegen</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Jedes Foto kommt in ein Album mit dem Namen seines Ordners; ein vorhandenes Album dieses Namens wird ergänzt.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Diese Datei kann nicht angezeigt werden: Es handelt sich nicht um ein Bild, oder das Bild ist beschädigt oder zu groß zum Öffnen. Exportieren Sie die Datei aus der Bibliothek, um sie genau so zurückzuerhalten, wie sie importiert wurde.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Fotos aus dem Papierkorb entfernen nach</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Gelöschte Fotos bleiben im Papierkorb, wo Sie sie wiederherstellen können. Nach Ablauf dieser Zeit werden sie beim nächsten Start endgültig entfernt.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Die Datei ist zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Das Foto konnte nicht in den Tresor geschrieben werden.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>bereits in der Bibliothek (im Papierkorb; dort wiederherstellen)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>identisch mit einer früheren Datei dieses Imports</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>bereits in der Bibliothek</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Der Ordner konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Wird nach dem aktuellen Foto angehalten…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Neues Album</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 Foto(s)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>Alben: %1</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Aus Album entfernen</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Möchten Sie die ausgewählten Fotos wirklich endgültig aus der Bibliothek löschen?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Möchten Sie die ausgewählten Fotos wirklich aus den Favoriten entfernen?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Wird importiert</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 Foto(s) verschlüsselt und in die Bibliothek importiert.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>%1 Datei(en) konnten nicht importiert werden:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>%1 Foto(s) konnten nicht exportiert werden:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Album entfernen</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Bitte geben Sie einen Albumnamen ein.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>In der Bibliothek ist bereits ein Album mit diesem Namen vorhanden.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Neues Album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Geben Sie einen Namen für das Album ein:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Möchten Sie dieses Album wirklich aus der Bibliothek entfernen?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Möchten Sie die ausgewählten Alben wirklich aus der Bibliothek entfernen?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Möchten Sie die ausgewählten Fotos wirklich aus dem Album entfernen?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Zu Album hinzufügen</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Die Fotos konnten nicht aus dem Katalog gelesen werden.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Es wurde nichts geändert, da der Katalog nicht geschrieben werden konnte.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>die zugehörigen Dateien im Tresor konnten nicht entfernt werden</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 Foto(s) wurden aus der Bibliothek entfernt, ihre Dateien im Tresor blieben jedoch erhalten:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Es wurde kein Foto importiert: Die %1 Foto(s) konnten nicht in den Katalog aufgenommen werden.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Es werden noch Fotos importiert. Möchten Sie den Import abbrechen und LumenCache beenden? Die bisher importierten Fotos bleiben erhalten.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Es werden noch Fotos exportiert. Möchten Sie den Export abbrechen und LumenCache beenden? Die bisher exportierten Dateien bleiben erhalten.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>Der Import wurde abgebrochen: %1 Datei(en) wurden nicht importiert.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Der Export wurde abgebrochen: %1 Foto(s) wurden exportiert, %2 nicht.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Nach Name suchen</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Nach Datum des Hinzufügens</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Nach Dateidatum</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Nach Größe</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 von %2 Fotos</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 von %2 Alben</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Ihre Bibliothek ist leer.
Importieren Sie Fotos über Datei › Importieren... (Ctrl+O) oder ziehen Sie sie in dieses Fenster.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>%1 Foto(s) nach %2 exportiert</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Album umbenennen</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Fotos werden geladen…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Nach Aufnahmedatum</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>Der Papierkorb ist leer.
Gelöschte Fotos bleiben hier %1 Tage und werden dann endgültig entfernt.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>Der Papierkorb ist leer.
Gelöschte Fotos bleiben hier, bis Sie den Papierkorb leeren.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Möchten Sie wirklich alle %1 Foto(s) im Papierkorb endgültig löschen?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Die Fotos, die länger im Papierkorb liegen, als die Einstellungen erlauben, konnten nicht entfernt werden. Sie bleiben im Papierkorb; beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>LumenCache-Sicherung %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Tresor sichern</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>LumenCache-Sicherungen (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Tresor wird gesichert</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Fotos der Bibliothek werden überprüft</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Sicherung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Sicherung wird geöffnet</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Es wurde keine Sicherung erstellt.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Die Sicherung wurde abgebrochen; es wurde keine Sicherungsdatei geschrieben.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>%1 Foto(s) wurden in %2 gesichert.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 Katalogeinträge verwiesen auf keine Datei im Tresor und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Es wurde nichts wiederhergestellt; die Bibliothek ist unverändert.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Die Wiederherstellung wurde abgebrochen; die Bibliothek ist unverändert.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 Foto(s) wiederhergestellt, %2 bereits in der Bibliothek.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Eine Sicherung wird geschrieben. Abbrechen und LumenCache beenden? Es wird keine Sicherungsdatei behalten.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>Eine Sicherung wird wiederhergestellt. Abbrechen und LumenCache beenden? Die Bibliothek bleibt unverändert.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Nichts Neues zu importieren: Alle %1 Datei(en) sind bereits in der Bibliothek:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 Datei(en) bereits in der Bibliothek:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Die Bibliothek konnte nicht nach diesen Dateien durchsucht werden, daher sind einige davon jetzt möglicherweise doppelt darin: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Fotos werden gesucht…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Tresor wird überprüft</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Der Tresor wird noch überprüft. Überprüfung abbrechen und LumenCache beenden?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>Der Import wurde abgebrochen, bevor die Ordner durchsucht waren.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>%1 Datei(en), die keine Bilder sind, wurden ausgelassen.</translation>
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
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache ist jetzt gesperrt.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Zu viele falsche Passwörter. Versuchen Sie es in %1 s erneut.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Tresor wird geöffnet…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Das Passwort wurde akzeptiert, aber der Schlüssel des Tresors lässt sich damit nicht öffnen: Die beiden wurden getrennt geändert. Geben Sie Ihren Wiederherstellungsschlüssel ein, um den Tresor zu öffnen; sein Schlüssel wird dann mit diesem Passwort versiegelt.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Wiederherstellungsschlüssel:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Dieser Wiederherstellungsschlüssel öffnet den Tresor nicht. Prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Dies ist kein Wiederherstellungsschlüssel: Ein Zeichen ist falsch eingegeben oder fehlt.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Die Schlüsseldatei des Tresors ist beschädigt oder stammt von einer neueren Version:
%1
Ohne sie lassen sich die geschützten Fotos nicht öffnen. Stellen Sie die Datei aus einer Kopie wieder her oder verwenden Sie eine Sicherung.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Die Schlüsseldatei des Tresors konnte nicht gelesen werden:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Dateidatum</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_INFO_BYTES</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>IDS_INFO_DATE_TAKEN</source>
        <translation>Aufnahmedatum</translation>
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
        <translation>Ihr Wiederherstellungsschlüssel</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Schreiben Sie diesen Schlüssel auf und bewahren Sie ihn getrennt von diesem Computer auf. Er öffnet Ihre Fotos, falls das Passwort einmal verloren geht oder nicht mehr passt. Er wird nur jetzt angezeigt und nirgends gespeichert.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Geben Sie den Schlüssel ein, um zu zeigen, dass Sie ihn haben:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Dies ist nicht der oben angezeigte Schlüssel.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Die Sicherung konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>Die Sicherung ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Diese Datei ist keine LumenCache-Sicherung.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Diese Sicherung wurde mit einer neueren Version von LumenCache erstellt, oder ihr Dateikopf ist beschädigt.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Das Passwort ist nicht das, mit dem diese Sicherung erstellt wurde.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Der Katalog konnte die wiederhergestellten Fotos nicht aufnehmen: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Im Datenordner konnte kein Arbeitsbereich angelegt werden.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Die Fotos konnten nicht in den Tresor geschrieben werden: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>Der Tresor ist gesperrt. Entsperren Sie ihn mit seinem Passwort und stellen Sie die Sicherung erneut wieder her; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>LumenCache beim Minimieren sperren</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Standardstufe</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>Auf dieser Stufe müssen Sie Ihr Passwort erneut eingeben, um zu exportieren oder die Einstellungen zu öffnen.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Automatisch sperren nach:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_MINUTES</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>IQSettingsDialog</name>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Die Sicherheitseinstellungen konnten nicht gespeichert werden. Die bisherigen Einstellungen bleiben in Kraft.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>Die allgemeinen Einstellungen konnten nicht gespeichert werden. Die bisherigen Einstellungen bleiben in Kraft.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Passwort ändern...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Hier werden Ihre privaten Fotos gespeichert.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Ihr Passwort wurde geändert.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Fotos durch Ihr Passwort geschützt</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Fotos unter dem Programmschlüssel</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Ihre Fotos sind mit einem Schlüssel verschlüsselt, den nur Ihr Passwort oder Ihr Wiederherstellungsschlüssel öffnet.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Ihre Fotos sind mit dem programmeigenen Schlüssel verschlüsselt: Das Passwort sperrt das Fenster, nicht die Dateien.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Ausschalten…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Schützen…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Tresor wird überprüft…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Der Katalog war beschädigt und konnte nicht gelesen werden. Er wurde als %1 aufbewahrt, und ein neuer Katalog wurde angelegt.

%2 Foto(s) wurden aus dem Tresor wiederhergestellt und in das Album &quot;%3&quot; aufgenommen. Ihre Namen konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>Im Tresor wurden %1 Foto(s) ohne Eintrag im Katalog gefunden. Sie befinden sich im Album &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Der Tresor konnte nicht vollständig überprüft werden:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Der beschädigte Katalog konnte nicht beiseitegelegt werden und wurde daher unverändert belassen.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Es konnte kein neuer Katalog angelegt werden.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Wiederhergestellt %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>%1 Foto(s), deren Datei im Tresor fehlt</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 Foto(s), deren Datei abgeschnitten ist</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 Foto(s), deren Datei nicht die Größe des Fotos hat</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 Foto(s), deren Eintrag auf eine Datei außerhalb des Tresors verweist</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 Foto(s), deren Inhalt nicht mehr mit der Prüfsumme vom Import übereinstimmt</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 Foto(s), deren Miniatur fehlt</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 Datei(en) im Tresor ohne Eintrag in der Bibliothek</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 Miniatur(en) ohne zugehöriges Foto (werden beim nächsten Start entfernt)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Der Katalog ist beschädigt. Beenden Sie das Programm und starten Sie es neu: Beim Start wird der beschädigte Katalog beiseitegelegt, und alle Fotos im Tresor werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Der Tresor konnte nicht vollständig überprüft werden:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>Bei der Überprüfung wurden Probleme gefunden:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 Fotoeinträge und %2 Dateien im Tresor wurden überprüft.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Der Inhalt von %1 Foto(s) wurde mit den Prüfsummen verglichen.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>Die Überprüfung wurde abgebrochen: Der Inhalt von %1 von %2 Foto(s) wurde verglichen.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Die %1 Datei(en) ohne Eintrag in das Album &quot;%2&quot; wiederherstellen? Ihre Namen sind verloren: Sie heißen &quot;Wiederhergestellt 0001&quot; usw.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Die %1 Foto(s), deren Dateien fehlen, aus der Bibliothek entfernen? Ihre Miniaturen werden mit entfernt.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Nicht alle Dateien konnten wiederhergestellt werden:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>die neue Kopie ließ sich nicht so zurücklesen, wie sie geschrieben wurde</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>Der Tresor wurde während der Umwandlung gesperrt. Entsperren Sie ihn mit Ihrem Passwort und starten Sie erneut: Die Umwandlung wird dort fortgesetzt, wo sie angehalten hat, und es ging nichts verloren.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>Die Umwandlung wurde unterbrochen. %1 Es ging nichts verloren; starten Sie später erneut, dann wird sie dort fortgesetzt, wo sie angehalten hat.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 beschädigte Foto(s) wurden genau so belassen, wie sie sind, daher ist die Umwandlung nicht abgeschlossen: %2. Exportieren Sie, was sich noch lesen lässt, oder löschen Sie sie, und starten Sie die Umwandlung dann erneut.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Der Name eines Albums (Nummer %1) konnte nicht gelesen werden, daher ist die Umwandlung nicht abgeschlossen. Es ging nichts verloren.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Die Umwandlung konnte nicht in %1 vermerkt werden (%2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>%1 konnte nicht entfernt werden (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 hat sich während der Umwandlung ständig geändert. Starten Sie erneut: Die Umwandlung wird dort fortgesetzt, wo sie angehalten hat.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>%1 konnte nicht neu geschrieben werden (%2). Die Datei bleibt, wie sie war. Geben Sie etwas Speicherplatz frei und starten Sie erneut: Die Umwandlung wird dort fortgesetzt, wo sie angehalten hat.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Geben Sie Ihr Passwort ein:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Beim Schützen des Tresors wird jedes Foto, jede Miniatur und jeder Name erneut verschlüsselt, mit einem Schlüssel, den nur Ihr Passwort oder Ihr Wiederherstellungsschlüssel öffnet. Wenn Sie beides verlieren, kann niemand Ihre Fotos je wieder öffnen, auch nicht mit diesem Programm.

Alle Fotos werden jetzt umgewandelt; bei einer großen Bibliothek dauert das eine Weile. Tresor schützen?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Die Schlüsseldatei des Tresors konnte nicht geschrieben werden:
%1
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Wenn Sie den Schutz ausschalten, werden alle Fotos wieder auf den programmeigenen Schlüssel umgewandelt: Jeder mit diesem Programm und einer Kopie Ihrer Dateien könnte sie dann öffnen. Schutz ausschalten?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>Der Schlüssel des Tresors ist nicht geöffnet. Sperren Sie das Fenster, entsperren Sie es wieder und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Fotos werden geschützt…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Fotos werden zurückgewandelt…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>Der Tresor ist durch Ihr Passwort geschützt.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>Der Tresor ist nicht mehr durch Ihr Passwort geschützt.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Angehalten. Die bereits umgewandelten Fotos bleiben, wie sie sind; die übrigen werden beim nächsten Entsperren umgewandelt.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hallo %1, willkommen bei %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Bitte legen Sie Ihr Passwort fest</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Mindestens 6 Zeichen.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Ein Passwort darf nicht nur aus Leerzeichen bestehen.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Das Passwort konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Häufig gestellte Fragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kundendienst kontaktieren</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Alle Rechte vorbehalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Diashow-Intervall</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Tresor sichern…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Aus Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Ordner importieren...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Tresor überprüfen...</translation>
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
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
