<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Sauvegarder le coffre</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Choisissez un mot de passe pour cette sauvegarde. Sans lui, elle ne peut pas être ouverte : ce n’est pas le mot de passe de votre coffre, il n’est conservé nulle part et personne ne peut le récupérer.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Saisissez le mot de passe avec lequel cette sauvegarde a été créée.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Saisissez le mot de passe de la sauvegarde.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Saisissez le mot de passe dans les deux champs.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Un mot de passe composé uniquement d’espaces ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Le mot de passe de la sauvegarde doit comporter au moins %1 caractères.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>Les deux mots de passe ne sont pas identiques.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Le fichier de sauvegarde n’a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>La sauvegarde n’a pas pu être constituée.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>Aucun fichier ne peut être écrit dans %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Mémoire insuffisante pour dériver la clé de la sauvegarde.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Le catalogue n’a pas pu être copié : %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Aucune copie de travail du catalogue n’a pu être créée dans le dossier de données.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>Les fichiers stockés de « %1 » sont manquants, endommagés ou illisibles.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>À la relecture, la sauvegarde différait de ce qui avait été écrit ; elle n’a donc pas été conservée. Le disque est peut-être défaillant.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>Le coffre est verrouillé. Déverrouillez-le avec son mot de passe et relancez la sauvegarde ; aucune sauvegarde n’a été faite.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Confirmer le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Le nouveau mot de passe n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Un mot de passe ne peut pas être composé uniquement d’espaces.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Le catalogue est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Le catalogue est en lecture seule.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Le catalogue n’a pas pu être écrit. Le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Le catalogue est endommagé. Redémarrez LumenCache pour le réparer.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Le catalogue a signalé une erreur : %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>La photo enregistrée est absente du coffre.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>La photo enregistrée est endommagée.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Le fichier n’a pas pu être écrit dans le dossier choisi.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>La photo enregistrée est endommagée : son contenu ne correspond plus à ce qui a été importé ; elle n’a donc pas été exportée.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Toutes les photos de %1 et de ses sous-dossiers seront chiffrées et importées dans la bibliothèque. Les fichiers masqués et ceux qui ne sont pas des images sont ignorés.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Créer un album par dossier</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Chaque photo va dans un album portant le nom de son dossier ; un album existant de ce nom est complété.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Ce fichier ne peut pas être affiché : il ne s’agit pas d’une image, ou l’image est endommagée ou trop volumineuse pour être ouverte. Exportez-le depuis la bibliothèque pour récupérer le fichier exactement tel qu’il a été importé.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Supprimer les photos de la Corbeille après</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Les photos que vous supprimez restent dans la Corbeille, d’où vous pouvez les restaurer. Elles sont effacées définitivement au premier démarrage après ce délai.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Jamais</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Le fichier est trop volumineux pour être enregistré.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>La photo n’a pas pu être écrite dans le coffre.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>déjà dans la bibliothèque (dans la Corbeille ; restaurez-le depuis celle-ci)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>identique à un fichier précédent de cette importation</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>déjà dans la bibliothèque</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Le dossier n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Arrêt après la photo en cours…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Nouvel album</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 photo(s)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 album(s)</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Retirer de l&apos;album</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Voulez-vous vraiment supprimer définitivement les photos sélectionnées de la bibliothèque ?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Voulez-vous vraiment retirer les photos sélectionnées des favoris ?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Importation en cours</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 photo(s) chiffrée(s) et importée(s) dans la bibliothèque.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>%1 fichier(s) n’ont pas pu être importés :</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>%1 photo(s) n’ont pas pu être exportées :</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Supprimer l&apos;album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Veuillez saisir un nom d&apos;album.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Un album portant ce nom existe déjà dans la bibliothèque.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Nouvel album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Saisissez le nom de l&apos;album :</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Voulez-vous vraiment supprimer cet album de la bibliothèque ?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Voulez-vous vraiment supprimer les albums sélectionnés de la bibliothèque ?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Voulez-vous vraiment retirer les photos sélectionnées de l&apos;album ?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Ajouter à l&apos;album</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Les photos n’ont pas pu être lues à partir du catalogue.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Aucune modification n’a été effectuée, car le catalogue n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>ses fichiers dans le coffre n’ont pas pu être supprimés</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 photo(s) ont été retirées de la bibliothèque, mais leurs fichiers sont restés dans le coffre :</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Aucune photo n’a été importée : les %1 photo(s) n’ont pas pu être ajoutées au catalogue.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Des photos sont encore en cours d’importation. Voulez-vous arrêter l’importation et quitter ? Les photos déjà importées sont conservées.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Des photos sont encore en cours d’exportation. Voulez-vous arrêter l’exportation et quitter ? Les fichiers déjà exportés sont conservés.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>L’importation a été annulée : %1 fichier(s) n’ont pas été importés.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>L’exportation a été annulée : %1 photo(s) ont été exportées, %2 ne l’ont pas été.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Rechercher par nom</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Par date d’ajout</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Par date du fichier</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Par taille</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 sur %2 photos</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 sur %2 albums</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Votre bibliothèque est vide.
Importez des photos avec Fichier › Importer... (Ctrl+O) ou déposez-les sur cette fenêtre.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>%1 photo(s) exportée(s) vers %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Renommer l’album</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Vider la Corbeille</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Chargement des photos…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Par date de prise de vue</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>La Corbeille est vide.
Les photos supprimées y restent %1 jours, puis sont effacées définitivement.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>La Corbeille est vide.
Les photos supprimées y restent jusqu’à ce que vous vidiez la Corbeille.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Voulez-vous vraiment supprimer définitivement les %1 photo(s) de la Corbeille ?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Les photos présentes dans la Corbeille depuis plus longtemps que ne le permettent les paramètres n’ont pas pu être supprimées. Elles restent dans la Corbeille ; le prochain démarrage réessaiera.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>Sauvegarde LumenCache %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Sauvegarder le coffre</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>Sauvegardes LumenCache (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Sauvegarde du coffre</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Vérification des photos de la bibliothèque</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Restauration de la sauvegarde</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Ouverture de la sauvegarde</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Aucune sauvegarde n’a été effectuée.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>La sauvegarde a été annulée ; aucun fichier de sauvegarde n’a été écrit.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>%1 photo(s) ont été sauvegardées dans %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 entrée(s) du catalogue ne désignaient aucun fichier du coffre et ont été ignorées.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Rien n’a été restauré ; la bibliothèque est inchangée.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>La restauration a été annulée ; la bibliothèque est inchangée.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 photo(s) restaurées, %2 déjà dans la bibliothèque.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Une sauvegarde est en cours d’écriture. L’arrêter et quitter ? Aucun fichier de sauvegarde n’est conservé.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>Une sauvegarde est en cours de restauration. L’arrêter et quitter ? La bibliothèque reste inchangée.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Rien de nouveau à importer : les %1 fichier(s) sont déjà dans la bibliothèque :</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 fichier(s) déjà dans la bibliothèque :</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>La bibliothèque n’a pas pu être parcourue à la recherche de ces fichiers ; certains y figurent donc peut-être en double : %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Recherche de photos…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Vérification du coffre</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Le coffre est encore en cours de vérification. Arrêter la vérification et quitter ?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>L’importation a été annulée avant la fin du parcours des dossiers.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>%1 fichier(s) qui ne sont pas des images ont été ignorés.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Bonjour %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache est maintenant verrouillé.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Trop de mots de passe erronés. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Ouverture du coffre…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Le mot de passe a été accepté, mais il n’ouvre pas la clé du coffre : les deux ont été modifiés séparément. Saisissez votre clé de récupération pour ouvrir le coffre ; sa clé sera ensuite scellée par ce mot de passe.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Clé de récupération :</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Cette clé de récupération n’ouvre pas le coffre. Vérifiez-la et réessayez.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Ce n’est pas une clé de récupération : un caractère est mal saisi ou manquant.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Le fichier de clé du coffre est endommagé ou provient d’une version plus récente :
%1
Sans lui, les photos protégées ne peuvent pas être ouvertes. Restaurez le fichier à partir d’une copie ou utilisez une sauvegarde.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Le fichier de clé du coffre n’a pas pu être lu :
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Date du fichier</translation>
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
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>IDS_INFO_DATE_TAKEN</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>Appareil photo</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>Votre clé de récupération</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Notez cette clé et conservez-la à l’écart de cet ordinateur. Elle ouvre vos photos si le mot de passe est un jour perdu ou ne correspond plus. Elle n’est affichée que maintenant et n’est conservée nulle part.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Saisissez la clé pour montrer que vous l’avez :</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Ce n’est pas la clé affichée ci-dessus.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>La sauvegarde n’a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>La sauvegarde est endommagée ou incomplète.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Ce fichier n’est pas une sauvegarde LumenCache.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Cette sauvegarde a été créée par une version plus récente de LumenCache, ou son en-tête est endommagé.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Ce mot de passe n’est pas celui avec lequel cette sauvegarde a été créée.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Le catalogue n’a pas pu accueillir les photos restaurées : %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Aucun espace de travail n’a pu être créé dans le dossier de données.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Les photos n’ont pas pu être écrites dans le coffre : %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>Le coffre est verrouillé. Déverrouillez-le avec son mot de passe et relancez la restauration ; rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Niveau de sécurité :</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Verrouiller LumenCache lorsqu&apos;il est réduit</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Niveau standard</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>À ce niveau, vous devez saisir à nouveau votre mot de passe pour exporter ou ouvrir les paramètres.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Verrouillage auto après :</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Désactivé</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Les paramètres de sécurité n’ont pas pu être enregistrés. Les paramètres précédents restent en vigueur.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>Les paramètres généraux n’ont pas pu être enregistrés. Les paramètres précédents restent en vigueur.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Modifier le mot de passe...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Emplacement de stockage :</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Vos photos privées sont stockées ici.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Photos protégées par mot de passe</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Photos sous la clé du programme</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Vos photos sont chiffrées avec une clé que seuls votre mot de passe ou votre clé de récupération peuvent ouvrir.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Vos photos sont chiffrées avec la clé propre au programme : le mot de passe verrouille la fenêtre, pas les fichiers.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Désactiver…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Protéger…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Vérification du coffre…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Le catalogue était endommagé et n’a pas pu être lu. Il a été conservé sous le nom %1 et un nouveau catalogue a été créé.

%2 photo(s) ont été récupérées du coffre dans l’album &quot;%3&quot;. Leurs noms n’ont pas pu être récupérés.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>%1 photo(s) ont été trouvées dans le coffre sans entrée dans le catalogue. Elles se trouvent dans l’album &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Le coffre n’a pas pu être entièrement vérifié :</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>%1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Le catalogue endommagé n’a pas pu être mis de côté ; il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Un nouveau catalogue n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>%1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>%1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Récupérée %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Récupérées</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>%1 photo(s) dont le fichier manque dans le coffre</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 photo(s) dont le fichier est tronqué</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 photo(s) dont le fichier n’a pas la taille de la photo</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 photo(s) dont l’entrée désigne un fichier hors du coffre</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 photo(s) dont le contenu ne correspond plus à la somme de contrôle prise à l’importation</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 photo(s) dont la miniature manque</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 fichier(s) du coffre sans entrée dans la bibliothèque</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 miniature(s) sans leur photo (supprimées au prochain démarrage)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Le catalogue est endommagé. Quittez et relancez le programme : au démarrage, le catalogue endommagé est mis de côté et toutes les photos du coffre sont récupérées.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Le coffre n’a pas pu être entièrement vérifié :</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Aucun problème détecté.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>La vérification a détecté des problèmes :</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 entrées de photos et %2 fichiers du coffre ont été vérifiés.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Le contenu de %1 photo(s) a été comparé à leur somme de contrôle.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>La vérification a été arrêtée : le contenu de %1 photo(s) sur %2 a été comparé.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Récupérer dans l’album &quot;%2&quot; les %1 fichier(s) sans entrée ? Leurs noms sont perdus : ils s’appelleront &quot;Récupérée 0001&quot;, etc.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Retirer de la bibliothèque les %1 photo(s) dont les fichiers manquent ? Leurs miniatures sont supprimées avec elles.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Certains fichiers n’ont pas pu être récupérés :</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>la nouvelle copie ne s’est pas relue telle qu’elle avait été écrite</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>Le coffre a été verrouillé pendant la conversion. Déverrouillez-le avec votre mot de passe et relancez la conversion : elle reprendra là où elle s’est arrêtée, et rien n’a été perdu.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>La conversion s’est arrêtée. %1 Rien n’a été perdu ; relancez-la plus tard et elle reprendra là où elle s’est arrêtée.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 photo(s) endommagée(s) sont restée(s) exactement en l’état, la conversion n’est donc pas terminée : %2. Exportez ce qui peut encore être lu ou supprimez-les, puis relancez la conversion.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Le nom d’un album (numéro %1) n’a pas pu être lu, la conversion n’est donc pas terminée. Rien n’a été perdu.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>La conversion n’a pas pu être enregistrée dans %1 (%2). Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>%1 n’a pas pu être supprimé (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 n’a cessé de changer pendant sa conversion. Relancez la conversion : elle reprendra là où elle s’est arrêtée.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>%1 n’a pas pu être réécrit (%2). Il est conservé tel quel. Libérez de l’espace disque et relancez la conversion : elle reprendra là où elle s’est arrêtée.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Saisissez votre mot de passe :</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Protéger le coffre chiffre à nouveau chaque photo, miniature et nom avec une clé que seuls votre mot de passe ou votre clé de récupération peuvent ouvrir. Si vous perdez les deux, personne ne pourra plus ouvrir vos photos, pas même avec ce programme.

Toutes les photos sont converties maintenant ; sur une grande bibliothèque, cela prend un moment. Protéger le coffre ?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Le fichier de clé du coffre n’a pas pu être écrit :
%1
Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Désactiver la protection reconvertit chaque photo avec la clé propre au programme : toute personne disposant de ce programme et d’une copie de vos fichiers pourrait alors les ouvrir. Désactiver la protection ?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>La clé du coffre n’est pas ouverte. Verrouillez la fenêtre, déverrouillez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Protection des photos…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Reconversion des photos…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>Le coffre est protégé par votre mot de passe.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>Le coffre n’est plus protégé par votre mot de passe.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Arrêté. Les photos déjà converties restent telles quelles ; les autres seront converties au prochain déverrouillage.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Bonjour %1, bienvenue dans %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Veuillez définir votre mot de passe</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* 6 caractères minimum.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Un mot de passe ne peut pas être composé uniquement d’espaces.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Le mot de passe n’a pas pu être enregistré. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Foire aux questions</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contacter le service client</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. Tous droits réservés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Intervalle du diaporama</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Sauvegarder le coffre…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Importer un dossier...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Vérifier le coffre...</translation>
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
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
</TS>
