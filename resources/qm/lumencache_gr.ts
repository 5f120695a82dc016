<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Αντίγραφο ασφαλείας θησαυροφυλακίου</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Επαναφορά από αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Επιλέξτε κωδικό πρόσβασης για αυτό το αντίγραφο ασφαλείας. Χωρίς αυτόν, το αντίγραφο δεν μπορεί να ανοίξει: δεν είναι ο κωδικός του θησαυροφυλακίου σας, δεν αποθηκεύεται πουθενά και κανείς δεν μπορεί να τον ανακτήσει.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Πληκτρολογήστε τον κωδικό πρόσβασης με τον οποίο δημιουργήθηκε αυτό το αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Επανάληψη:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Πληκτρολογήστε τον κωδικό πρόσβασης του αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Πληκτρολογήστε τον κωδικό πρόσβασης και στα δύο πεδία.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Δεν μπορεί να χρησιμοποιηθεί κωδικός πρόσβασης που αποτελείται μόνο από κενά διαστήματα.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Ο κωδικός πρόσβασης του αντιγράφου ασφαλείας πρέπει να έχει τουλάχιστον %1 χαρακτήρες.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>Οι δύο κωδικοί πρόσβασης δεν είναι ίδιοι.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου αντιγράφου ασφαλείας: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Δεν ήταν δυνατή η σύνθεση του αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>Δεν είναι δυνατή η εγγραφή αρχείων στο %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Δεν υπήρχε αρκετή μνήμη για την παραγωγή του κλειδιού του αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Δεν ήταν δυνατή η αντιγραφή του καταλόγου: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Δεν ήταν δυνατή η δημιουργία αντιγράφου εργασίας του καταλόγου στον φάκελο δεδομένων.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>Τα αποθηκευμένα αρχεία του «%1» λείπουν, είναι κατεστραμμένα ή δεν είναι δυνατή η ανάγνωσή τους.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Κατά την επανανάγνωση, το αντίγραφο ασφαλείας βρέθηκε διαφορετικό από ό,τι γράφτηκε, οπότε δεν διατηρήθηκε. Ο δίσκος ενδέχεται να παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>Το θησαυροφυλάκιο είναι κλειδωμένο. Ξεκλειδώστε το με τον κωδικό πρόσβασής του και δημιουργήστε ξανά το αντίγραφο ασφαλείας· δεν δημιουργήθηκε αντίγραφο ασφαλείας.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Παλιός κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Νέος κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Επιβεβαίωση νέου κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Εισαγάγετε τον κωδικό πρόσβασής σας.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Ο κωδικός πρόσβασης πρέπει να έχει τουλάχιστον 6 χαρακτήρες.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του νέου κωδικού πρόσβασης.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να αποτελείται μόνο από κενά διαστήματα.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Ο κατάλογος χρησιμοποιείται από άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Ο κατάλογος είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του καταλόγου. Ο δίσκος ενδέχεται να είναι πλήρης.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Ο κατάλογος είναι κατεστραμμένος. Επανεκκινήστε το LumenCache για να τον επιδιορθώσετε.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Ο κατάλογος ανέφερε σφάλμα: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>Η αποθηκευμένη φωτογραφία λείπει από το θησαυροφυλάκιο.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>Η αποθηκευμένη φωτογραφία είναι κατεστραμμένη.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου στον επιλεγμένο φάκελο.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>Η αποθηκευμένη φωτογραφία είναι κατεστραμμένη: το περιεχόμενό της δεν ταιριάζει πλέον με αυτό που εισήχθη, οπότε δεν εξήχθη.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Κάθε φωτογραφία στο %1 και στους υποφακέλους του θα κρυπτογραφηθεί και θα εισαχθεί στη βιβλιοθήκη. Τα κρυφά αρχεία και τα αρχεία που δεν είναι εικόνες παραλείπονται.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Δημιουργία άλμπουμ για κάθε φάκελο</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Κάθε φωτογραφία μπαίνει σε άλμπουμ με το όνομα του φακέλου της. Αν υπάρχει ήδη άλμπουμ με αυτό το όνομα, προστίθεται σε αυτό.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Δεν είναι δυνατή η εμφάνιση αυτού του αρχείου: δεν είναι εικόνα ή η εικόνα είναι κατεστραμμένη ή πολύ μεγάλη για να ανοίξει. Εξαγάγετέ το από τη βιβλιοθήκη για να πάρετε πίσω το αρχείο ακριβώς όπως εισήχθη.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Κάδος</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Αφαίρεση φωτογραφιών από τον κάδο μετά από</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Οι φωτογραφίες που διαγράφετε παραμένουν στον κάδο απορριμμάτων, από όπου μπορείτε να τις επαναφέρετε. Αφαιρούνται οριστικά στην πρώτη εκκίνηση μετά από αυτό το διάστημα.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 ημέρες</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Ποτέ</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για αποθήκευση.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της φωτογραφίας στο θησαυροφυλάκιο.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>υπάρχει ήδη στη βιβλιοθήκη (στον κάδο απορριμμάτων, επαναφέρετέ το από εκεί)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>ίδιο με προηγούμενο αρχείο αυτής της εισαγωγής</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>υπάρχει ήδη στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του φακέλου.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Διακοπή μετά την τρέχουσα φωτογραφία…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Βιβλιοθήκη</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Προσθήκη στα αγαπημένα</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Φωτογραφίες</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Άλμπουμ</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Νέο άλμπουμ</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>Φωτογραφίες: %1</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 άλμπουμ</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Αφαίρεση από τα αγαπημένα</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Αφαίρεση από το άλμπουμ</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε οριστικά τις επιλεγμένες φωτογραφίες από τη βιβλιοθήκη;</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αφαιρέσετε τις επιλεγμένες φωτογραφίες από τα αγαπημένα;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Εισαγωγή σε εξέλιξη</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>Φωτογραφίες που κρυπτογραφήθηκαν και εισήχθησαν στη βιβλιοθήκη: %1.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>Αρχεία που δεν εισήχθησαν: %1</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>Φωτογραφίες που δεν εξήχθησαν: %1</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>και %1 ακόμη</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Αφαίρεση άλμπουμ</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Εισαγάγετε όνομα άλμπουμ.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Υπάρχει ήδη άλμπουμ με αυτό το όνομα στη βιβλιοθήκη.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Νέο άλμπουμ</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Εισαγάγετε όνομα για το άλμπουμ:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αφαιρέσετε αυτό το άλμπουμ από τη βιβλιοθήκη;</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αφαιρέσετε τα επιλεγμένα άλμπουμ από τη βιβλιοθήκη;</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αφαιρέσετε τις επιλεγμένες φωτογραφίες από το άλμπουμ;</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Προσθήκη σε άλμπουμ</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των φωτογραφιών από τον κατάλογο.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Δεν έγινε καμία αλλαγή, επειδή δεν ήταν δυνατή η εγγραφή του καταλόγου.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>δεν ήταν δυνατή η διαγραφή των αρχείων της από το θησαυροφυλάκιο</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>Φωτογραφίες που αφαιρέθηκαν από τη βιβλιοθήκη: %1. Ωστόσο, τα αρχεία τους παρέμειναν στο θησαυροφυλάκιο:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Δεν εισήχθη καμία φωτογραφία. Φωτογραφίες που δεν ήταν δυνατό να προστεθούν στον κατάλογο: %1.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Η εισαγωγή φωτογραφιών βρίσκεται ακόμη σε εξέλιξη. Να διακοπεί η εισαγωγή και να γίνει έξοδος; Οι φωτογραφίες που έχουν εισαχθεί μέχρι στιγμής διατηρούνται.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Η εξαγωγή φωτογραφιών βρίσκεται ακόμη σε εξέλιξη. Να διακοπεί η εξαγωγή και να γίνει έξοδος; Τα αρχεία που έχουν εξαχθεί μέχρι στιγμής διατηρούνται.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>Η εισαγωγή ακυρώθηκε. Αρχεία που δεν εισήχθησαν: %1.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Η εξαγωγή ακυρώθηκε. Φωτογραφίες που εξήχθησαν: %1. Φωτογραφίες που δεν εξήχθησαν: %2.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Αναζήτηση κατά όνομα</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Ταξινόμηση</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Κατά όνομα</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Κατά ημερομηνία προσθήκης</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Κατά ημερομηνία αρχείου</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Κατά μέγεθος</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Φθίνουσα</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Αύξουσα</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>Φωτογραφίες: %1 από %2</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>Άλμπουμ: %1 από %2</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Η βιβλιοθήκη σας είναι κενή.
Εισαγάγετε φωτογραφίες από το μενού Αρχείο › Εισαγωγή... (Ctrl+O) ή σύρετέ τες σε αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>Φωτογραφίες που εξήχθησαν στον φάκελο %2: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Μετονομασία...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Μετονομασία άλμπουμ</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Άδειασμα κάδου</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Κάδος</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Φόρτωση φωτογραφιών…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Κατά ημερομηνία λήψης</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Οριστική διαγραφή</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>Ο κάδος απορριμμάτων είναι άδειος.
Οι διαγραμμένες φωτογραφίες παραμένουν εδώ για %1 ημέρες και έπειτα αφαιρούνται οριστικά.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>Ο κάδος απορριμμάτων είναι άδειος.
Οι διαγραμμένες φωτογραφίες παραμένουν εδώ μέχρι να αδειάσετε τον κάδο.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Θέλετε σίγουρα να διαγράψετε οριστικά όλες τις φωτογραφίες του κάδου απορριμμάτων (%1);</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Δεν ήταν δυνατή η αφαίρεση των φωτογραφιών που βρίσκονται στον κάδο απορριμμάτων περισσότερο από όσο επιτρέπουν οι ρυθμίσεις. Παραμένουν στον κάδο και θα γίνει νέα προσπάθεια στην επόμενη εκκίνηση.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>Αντίγραφο ασφαλείας LumenCache %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Αντίγραφο ασφαλείας θησαυροφυλακίου</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>Αντίγραφα ασφαλείας LumenCache (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας του θησαυροφυλακίου</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Επαναφορά από αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Έλεγχος των φωτογραφιών της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Επαναφορά από το αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Άνοιγμα του αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Δεν δημιουργήθηκε αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας ακυρώθηκε. Δεν γράφτηκε αρχείο αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>Φωτογραφίες που αντιγράφηκαν στο αντίγραφο ασφαλείας %2: %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>Καταχωρίσεις καταλόγου που δεν αντιστοιχούσαν σε αρχείο του θησαυροφυλακίου και παραλείφθηκαν: %1.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Δεν έγινε καμία επαναφορά. Η βιβλιοθήκη παραμένει ως είχε.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Η επαναφορά ακυρώθηκε. Η βιβλιοθήκη παραμένει ως είχε.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>Φωτογραφίες που επαναφέρθηκαν: %1. Ήδη στη βιβλιοθήκη: %2.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Γράφεται αντίγραφο ασφαλείας. Να διακοπεί και να γίνει έξοδος; Δεν θα διατηρηθεί αρχείο αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>Γίνεται επαναφορά αντιγράφου ασφαλείας. Να διακοπεί και να γίνει έξοδος; Η βιβλιοθήκη παραμένει ως είχε.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Τίποτα νέο για εισαγωγή. Όλα τα αρχεία υπάρχουν ήδη στη βιβλιοθήκη: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>Αρχεία που υπάρχουν ήδη στη βιβλιοθήκη: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Δεν ήταν δυνατή η αναζήτηση αυτών των αρχείων στη βιβλιοθήκη, οπότε ορισμένα ενδέχεται να υπάρχουν πλέον δύο φορές: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Εισαγωγή φακέλου</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Αναζήτηση φωτογραφιών…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Έλεγχος του θησαυροφυλακίου</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Ο έλεγχος του θησαυροφυλακίου βρίσκεται ακόμη σε εξέλιξη. Να διακοπεί ο έλεγχος και να γίνει έξοδος;</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>Η εισαγωγή ακυρώθηκε πριν ολοκληρωθεί η αναζήτηση στους φακέλους.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>Αρχεία που δεν είναι εικόνες και παραλείφθηκαν: %1.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Γεια σας, %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>Το LumenCache είναι πλέον κλειδωμένο.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Ο κωδικός πρόσβασης πρέπει να έχει τουλάχιστον 6 χαρακτήρες.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Πάρα πολλοί λανθασμένοι κωδικοί πρόσβασης. Δοκιμάστε ξανά σε %1 δευτ.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Άνοιγμα του θησαυροφυλακίου…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Ο κωδικός πρόσβασης έγινε δεκτός, αλλά το κλειδί του θησαυροφυλακίου δεν ανοίγει με αυτόν: τα δύο άλλαξαν χωριστά. Πληκτρολογήστε το κλειδί ανάκτησης για να ανοίξετε το θησαυροφυλάκιο· στη συνέχεια, το κλειδί του θα σφραγιστεί με αυτόν τον κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Κλειδί ανάκτησης:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Αυτό το κλειδί ανάκτησης δεν ανοίγει το θησαυροφυλάκιο. Ελέγξτε το και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Αυτό δεν είναι κλειδί ανάκτησης: κάποιος χαρακτήρας είναι λάθος ή λείπει.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Το αρχείο κλειδιού του θησαυροφυλακίου είναι κατεστραμμένο ή προέρχεται από νεότερη έκδοση:
%1
Χωρίς αυτό, οι προστατευμένες φωτογραφίες δεν μπορούν να ανοίξουν. Επαναφέρετε το αρχείο από ένα αντίγραφο ή χρησιμοποιήστε ένα αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου κλειδιού του θησαυροφυλακίου:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Διαστάσεις</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Ημερομηνία αρχείου</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Άλμπουμ</translation>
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
        <translation>Ημερομηνία λήψης</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>Κάμερα</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>Το κλειδί ανάκτησής σας</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Σημειώστε αυτό το κλειδί και φυλάξτε το χωριστά από αυτόν τον υπολογιστή. Ανοίγει τις φωτογραφίες σας αν ο κωδικός πρόσβασης χαθεί ή πάψει να ταιριάζει. Εμφανίζεται μόνο τώρα και δεν αποθηκεύεται πουθενά.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Πληκτρολογήστε το κλειδί για να δείξετε ότι το έχετε:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Αυτό δεν είναι το κλειδί που εμφανίζεται παραπάνω.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αντιγράφου ασφαλείας: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>Το αντίγραφο ασφαλείας είναι κατεστραμμένο ή ελλιπές.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Αυτό το αρχείο δεν είναι αντίγραφο ασφαλείας του LumenCache.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Αυτό το αντίγραφο ασφαλείας δημιουργήθηκε από νεότερη έκδοση του LumenCache ή η κεφαλίδα του είναι κατεστραμμένη.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Ο κωδικός πρόσβασης δεν είναι αυτός με τον οποίο δημιουργήθηκε αυτό το αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Δεν ήταν δυνατή η προσθήκη των φωτογραφιών που επαναφέρθηκαν στον κατάλογο: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Δεν ήταν δυνατή η δημιουργία χώρου εργασίας στον φάκελο δεδομένων.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των φωτογραφιών στο θησαυροφυλάκιο: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>Το θησαυροφυλάκιο είναι κλειδωμένο. Ξεκλειδώστε το με τον κωδικό πρόσβασής του και επαναφέρετε ξανά το αντίγραφο ασφαλείας· δεν άλλαξε τίποτα.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Επίπεδο ασφαλείας:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Τυπικό</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Κλείδωμα του LumenCache κατά την ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Τυπικό επίπεδο</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>Σε αυτό το επίπεδο, πρέπει να εισαγάγετε ξανά τον κωδικό πρόσβασης για εξαγωγή ή για άνοιγμα των ρυθμίσεων.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Αυτόματο κλείδωμα μετά από:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_MINUTES</source>
        <translation>%1 λεπ.</translation>
    </message>
</context>
<context>
    <name>IQSettingsDialog</name>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων ασφαλείας. Οι προηγούμενες ρυθμίσεις παραμένουν σε ισχύ.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των γενικών ρυθμίσεων. Οι προηγούμενες ρυθμίσεις παραμένουν σε ισχύ.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Αλλαγή κωδικού πρόσβασης...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Θέση αποθήκευσης:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Εδώ αποθηκεύονται οι ιδιωτικές σας φωτογραφίες.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Ο κωδικός πρόσβασής σας άλλαξε.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Φωτογραφίες κλειδωμένες με κωδικό</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Φωτογραφίες με κλειδί προγράμματος</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Οι φωτογραφίες σας είναι κρυπτογραφημένες με ένα κλειδί που ανοίγει μόνο με τον κωδικό πρόσβασής σας ή με το κλειδί ανάκτησης.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Οι φωτογραφίες σας είναι κρυπτογραφημένες με το δικό κλειδί του προγράμματος: ο κωδικός πρόσβασης κλειδώνει το παράθυρο, όχι τα αρχεία.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Κατάργηση…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Προστασία…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Έλεγχος του θησαυροφυλακίου…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Ο κατάλογος ήταν κατεστραμμένος και δεν ήταν δυνατή η ανάγνωσή του. Διατηρήθηκε ως %1 και δημιουργήθηκε νέος κατάλογος.

Φωτογραφίες που ανακτήθηκαν από το θησαυροφυλάκιο στο άλμπουμ &quot;%3&quot;: %2. Δεν ήταν δυνατή η ανάκτηση των ονομάτων τους.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>Φωτογραφίες που βρέθηκαν στο θησαυροφυλάκιο χωρίς καταχώριση στον κατάλογο: %1. Βρίσκονται στο άλμπουμ &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>και %1 ακόμη</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Δεν ήταν δυνατός ο πλήρης έλεγχος του θησαυροφυλακίου:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Δεν ήταν δυνατή η μετακίνηση του κατεστραμμένου καταλόγου, οπότε παρέμεινε ως έχει.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Δεν ήταν δυνατή η δημιουργία νέου καταλόγου.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του %1.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Ανακτημένο %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Ανακτημένα</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>Φωτογραφίες των οποίων το αρχείο λείπει από το θησαυροφυλάκιο: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>Φωτογραφίες με περικομμένο αρχείο: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>Φωτογραφίες των οποίων το αρχείο δεν έχει το μέγεθος της φωτογραφίας: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>Φωτογραφίες των οποίων η καταχώριση δείχνει σε αρχείο εκτός θησαυροφυλακίου: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>Φωτογραφίες των οποίων το περιεχόμενο δεν ταιριάζει πλέον με το άθροισμα ελέγχου της εισαγωγής: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>Φωτογραφίες χωρίς μικρογραφία: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>Αρχεία στο θησαυροφυλάκιο χωρίς καταχώριση στη βιβλιοθήκη: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>Μικρογραφίες χωρίς τη φωτογραφία τους (θα αφαιρεθούν στην επόμενη εκκίνηση): %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Ο κατάλογος είναι κατεστραμμένος. Κλείστε και ξεκινήστε ξανά το πρόγραμμα: κατά την εκκίνηση ο κατεστραμμένος κατάλογος μπαίνει στην άκρη και ανακτώνται όλες οι φωτογραφίες του θησαυροφυλακίου.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Δεν ήταν δυνατός ο πλήρης έλεγχος του θησαυροφυλακίου:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Δεν βρέθηκαν προβλήματα.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>Ο έλεγχος βρήκε προβλήματα:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>Ελέγχθηκαν καταχωρίσεις φωτογραφιών: %1, αρχεία θησαυροφυλακίου: %2.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Φωτογραφίες των οποίων το περιεχόμενο συγκρίθηκε με το άθροισμα ελέγχου: %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>Ο έλεγχος διακόπηκε. Φωτογραφίες των οποίων το περιεχόμενο συγκρίθηκε: %1 από %2.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>και %1 ακόμη</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Να ανακτηθούν τα αρχεία χωρίς καταχώριση (%1) στο άλμπουμ &quot;%2&quot;; Τα ονόματά τους έχουν χαθεί: θα ονομαστούν &quot;Ανακτημένο 0001&quot; κ.ο.κ.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Να αφαιρεθούν από τη βιβλιοθήκη οι φωτογραφίες των οποίων τα αρχεία λείπουν (%1); Οι μικρογραφίες τους αφαιρούνται μαζί τους.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Δεν ήταν δυνατή η ανάκτηση όλων των αρχείων:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>το νέο αντίγραφο δεν διαβάστηκε όπως γράφτηκε</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>Το θησαυροφυλάκιο κλειδώθηκε κατά τη μετατροπή. Ξεκλειδώστε το με τον κωδικό πρόσβασής σας και ξεκινήστε ξανά: η μετατροπή συνεχίζει από εκεί που σταμάτησε και δεν χάθηκε τίποτα.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>Η μετατροπή σταμάτησε. %1 Δεν χάθηκε τίποτα· ξεκινήστε ξανά αργότερα και θα συνεχίσει από εκεί που σταμάτησε.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>και %1 ακόμη</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>Οι κατεστραμμένες φωτογραφίες (%1) έμειναν ακριβώς όπως είναι, οπότε η μετατροπή δεν ολοκληρώθηκε: %2. Εξαγάγετε ό,τι μπορεί ακόμη να διαβαστεί ή διαγράψτε τις και, στη συνέχεια, ξεκινήστε ξανά τη μετατροπή.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του ονόματος ενός άλμπουμ (αριθμός %1), οπότε η μετατροπή δεν ολοκληρώθηκε. Δεν χάθηκε τίποτα.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Δεν ήταν δυνατή η καταγραφή της μετατροπής στο %1 (%2). Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του %1 (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>Το %1 άλλαζε συνεχώς κατά τη μετατροπή του. Ξεκινήστε ξανά: η μετατροπή συνεχίζει από εκεί που σταμάτησε.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>Δεν ήταν δυνατή η επανεγγραφή του %1 (%2). Διατηρείται όπως ήταν. Ελευθερώστε λίγο χώρο στον δίσκο και ξεκινήστε ξανά: η μετατροπή συνεχίζει από εκεί που σταμάτησε.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Πληκτρολογήστε τον κωδικό πρόσβασής σας:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Η προστασία του θησαυροφυλακίου κρυπτογραφεί ξανά κάθε φωτογραφία, μικρογραφία και όνομα με ένα κλειδί που ανοίγει μόνο με τον κωδικό πρόσβασής σας ή με το κλειδί ανάκτησης. Αν χάσετε και τα δύο, κανείς δεν θα μπορεί να ανοίξει ξανά τις φωτογραφίες σας, ούτε καν με αυτό το πρόγραμμα.

Όλες οι φωτογραφίες μετατρέπονται τώρα· σε μια μεγάλη βιβλιοθήκη αυτό διαρκεί αρκετά. Να προστατευτεί το θησαυροφυλάκιο;</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου κλειδιού του θησαυροφυλακίου:
%1
Δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Η απενεργοποίηση της προστασίας μετατρέπει κάθε φωτογραφία ξανά στο δικό κλειδί του προγράμματος: όποιος έχει αυτό το πρόγραμμα και ένα αντίγραφο των αρχείων σας θα μπορεί τότε να τις ανοίξει. Να απενεργοποιηθεί η προστασία;</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>Το κλειδί του θησαυροφυλακίου δεν είναι ανοιχτό. Κλειδώστε το παράθυρο, ξεκλειδώστε το ξανά και δοκιμάστε πάλι.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Προστασία των φωτογραφιών…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Αντίστροφη μετατροπή των φωτογραφιών…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>Το θησαυροφυλάκιο προστατεύεται με τον κωδικό πρόσβασής σας.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>Το θησαυροφυλάκιο δεν προστατεύεται πλέον με τον κωδικό πρόσβασής σας.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Διακόπηκε. Οι φωτογραφίες που έχουν ήδη μετατραπεί μένουν ως έχουν· οι υπόλοιπες θα μετατραπούν στο επόμενο ξεκλείδωμα.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Γεια σας, %1. Καλώς ορίσατε στο %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Ορίστε τον κωδικό πρόσβασής σας</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Τουλάχιστον 6 χαρακτήρες.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Ο κωδικός πρόσβασης πρέπει να έχει τουλάχιστον 6 χαρακτήρες.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να αποτελείται μόνο από κενά διαστήματα.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του κωδικού πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Εισαγωγή...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Συχνές ερωτήσεις</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Πνευματικά δικαιώματα &amp;copy; 2026 Quorvan. Με την επιφύλαξη παντός δικαιώματος.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Ο κωδικός πρόσβασης είναι λανθασμένος.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Πληροφορίες φωτογραφίας</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Προβολή παρουσίασης</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Χρονικό διάστημα παρουσίασης</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Αντίγραφο ασφαλείας θησαυροφυλακίου…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Επαναφορά από αντίγραφο ασφαλείας…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Εισαγωγή φακέλου...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Έλεγχος θησαυροφυλακίου...</translation>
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
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>Το LumenCache εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
</context>
</TS>
