<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Back Up Vault</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Restore from Backup</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Choose a password for this backup. Without it the backup cannot be opened: it is not your vault password, it is kept nowhere, and nobody can recover it.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Type the password this backup was made with.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Type the backup&apos;s password.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Type the password in both fields.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>A password of blanks only cannot be used.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>The backup&apos;s password must have at least %1 characters.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>The two passwords are not the same.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>The backup file could not be written: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>The backup could not be put together.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>No file can be written in %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>There was not enough memory to derive the backup&apos;s key.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>The catalogue could not be copied: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>No working copy of the catalogue could be made in the data folder.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>The stored files of “%1” are missing, damaged or cannot be read.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Reading the backup back found it different from what was written, so it was not kept. The disk may be failing.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>The vault is locked. Unlock it with its password and back it up again; no backup was made.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Old password:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Confirm new password:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Please input your password.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Atleast 6 characters long.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Passwords do not match.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>The new password could not be saved.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>A password cannot be made of blanks only.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>The catalogue is in use by another program.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>The catalogue is read-only.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>The catalogue could not be written. The disk may be full.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>The catalogue is damaged. Restart LumenCache to repair it.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>The catalogue reported an error: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>The stored photo is missing from the vault.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>The stored photo is damaged.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>The file could not be written to the chosen folder.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>The stored photo is damaged: its content no longer matches what was imported, so it was not exported.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Every photo in %1 and in the folders below it will be encrypted and imported into the library. Hidden files and files that are not pictures are left out.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Make an album of each folder</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Each photo goes to an album named after its folder; an album of that name is added to.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>Pix</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>This file cannot be shown: it is not a picture, or the picture is damaged or too large to open. Export it from the library to get the file back exactly as it was imported.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Remove photos from the Trash after</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Photos you delete wait in the Trash, where you can restore them. They are removed for good at the first start after this time.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Never</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>The file is too large to be stored.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>The photo could not be written to the vault.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>already in the library (in the Trash; restore it from there)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>the same as an earlier file of this import</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>already in the library</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>The folder could not be read.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Stopping after the current photo…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Add To Favorites</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>New Album</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 Photo(s)</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 Album(s)</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Remove From Favorites</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Remove From Album</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Are you sure you want to permanently delete the selected photo(s) in the library?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Are you sure you want to remove the selected photo(s) from the favorites?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Importing</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 photo(s) have been encrypted and imported into the library.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>%1 file(s) could not be imported:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>%1 photo(s) could not be exported:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Remove Album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Please input album name.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>An album with this name already exists in the library.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>New Album</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Please input your album name:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Are you sure you want to remove the selected album(s) from the library?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Are you sure you want to remove the selected album(s) from the library?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Are you sure you want to remove the selected photo(s) from the album?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Add To Album</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>The photos could not be read from the catalogue.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Nothing was changed, because the catalogue could not be written.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>its files in the vault could not be removed</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 photo(s) were removed from the library, but their files in the vault were left in place:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>No photo was imported: the %1 photo(s) could not be added to the catalogue.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Photos are still being imported. Stop the import and quit? The photos imported so far are kept.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Photos are still being exported. Stop the export and quit? The files exported so far are kept.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>The import was cancelled: %1 file(s) were not imported.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>The export was cancelled: %1 photo(s) were exported, %2 were not.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Search by name</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>By Name</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>By Date Added</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>By File Date</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>By Size</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 of %2 photos</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 of %2 albums</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Your library is empty.
Import photos with File › Import... (Ctrl+O), or drop them onto this window.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>Exported %1 photos to %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Rename Album</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Empty Trash</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Loading photos…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>By Date Taken</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>The Trash is empty.
Deleted photos wait here for %1 days, then they are removed for good.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>The Trash is empty.
Deleted photos wait here until you empty the Trash.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Are you sure you want to permanently delete all %1 photo(s) in the Trash?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>The photos that have been in the Trash longer than the settings allow could not be removed. They stay in the Trash; the next start tries again.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>LumenCache backup %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Back Up Vault</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>LumenCache backups (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Backing up the vault</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Restore from Backup</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Checking the photos of the library</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Restoring from the backup</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Opening the backup</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>No backup was made.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>The backup was cancelled; no backup file was written.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>%1 photos were backed up to %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>%1 catalogue entries named no file of the vault and were left out.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Nothing was restored; the library is as it was.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>The restore was cancelled; the library is as it was.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 photos restored, %2 already in the library.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>A backup is being written. Stop it and quit? No backup file is kept.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>A backup is being restored. Stop it and quit? The library stays as it was.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Nothing new to import: all %1 file(s) are already in the library:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 already in the library:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>The library could not be searched for these files, so some of them may now be in it twice: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Import Folder</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Looking for photos…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Checking the vault</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>The vault is still being checked. Stop the check and quit?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>The import was cancelled before the folders had been looked through.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>%1 file(s) that are not pictures were left out.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hello %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache is now locked up.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>At least 6 characters long.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Too many wrong passwords. Try again in %1 s.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Opening the vault…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>The password was accepted, but the vault&apos;s key does not open with it: the two were changed apart. Type your recovery key to open the vault; its key is then sealed under this password.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Recovery key:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>This recovery key does not open the vault. Check it and try again.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>This is not a recovery key: a character is mistyped or missing.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>The vault&apos;s key file is damaged or of a later version:
%1
Without it the protected photos cannot be opened. Restore the file from a copy, or use a backup.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>The vault&apos;s key file could not be read:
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
        <translation>Size</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>File date</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>Pix</translation>
    </message>
    <message>
        <source>IDS_INFO_BYTES</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>IDS_INFO_DATE_TAKEN</source>
        <translation>Date taken</translation>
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
        <translation>Your Recovery Key</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Write this key down and keep it apart from this computer. It opens your photos if the password is ever lost or out of step. It is shown only now and kept nowhere.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Type the key to show that you have it:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>This is not the key shown above.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>The backup could not be read: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>The backup is damaged or incomplete.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>This file is not a LumenCache backup.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>This backup was made by a newer version of LumenCache, or its header is damaged.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>The password is not the one this backup was made with.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>The catalogue could not take the restored photos: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>No working space could be made in the data folder.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>The photos could not be written to the vault: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>The vault is locked. Unlock it with its password and restore the backup again; nothing was changed.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Security Level:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Lock screen on LumenCache minimized</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Standard level</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>At this level, you need to input password again when you want to export and enter Preferences.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Auto-lock after:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Off</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>The security settings could not be saved. The previous settings stay in force.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>The general settings could not be saved. The previous settings stay in force.</translation>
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
        <translation>Change Password...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Storage path:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Your private photos are stored here.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Your password has been reset.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Photos encrypted under your password</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Photos encrypted under the program&apos;s key</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Your photos are encrypted under a key that only your password or your recovery key opens.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Your photos are encrypted with the program&apos;s own key: the password locks the window, not the files.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Turn Off…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Protect…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Checking the vault…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>The catalogue was damaged and could not be read. It has been kept as %1 and a new catalogue was made.

%2 photo(s) were recovered from the vault into the album &quot;%3&quot;. Their names could not be recovered.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>%1 photo(s) were found in the vault without an entry in the catalogue. They are in the album &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>The vault could not be checked completely:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>%1 could not be removed.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>The damaged catalogue could not be moved aside, so it was left as it is.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>A new catalogue could not be made.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>%1 could not be written.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Recovered %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Recovered</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>%1 photo(s) whose file is missing from the vault</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>%1 photo(s) whose file is cut short</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>%1 photo(s) whose file does not have the photo&apos;s size</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>%1 photo(s) whose entry names a file outside the vault</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>%1 photo(s) whose content no longer matches the checksum taken at import</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>%1 photo(s) whose thumbnail is missing</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>%1 file(s) in the vault without an entry in the library</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>%1 thumbnail(s) without their photo (the next start removes them)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>The catalogue is damaged. Quit and start the program again: the start keeps the damaged catalogue aside and recovers every photo of the vault.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>The vault could not be checked completely:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>The check found problems:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 photo entries and %2 vault files were checked.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>The contents of %1 photo(s) were compared with their checksums.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>The check was stopped: the contents of %1 of %2 photo(s) were compared.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Recover the %1 file(s) without an entry into the album &quot;%2&quot;? Their names are lost: they are named &quot;Recovered 0001&quot; and so on.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Remove the %1 photo(s) whose files are missing from the library? Their thumbnails go with them.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Not every file could be recovered:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>the new copy did not read back as it was written</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>The vault was locked during the conversion. Unlock it with your password and start again: it goes on where it stopped, and nothing was lost.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>The conversion stopped. %1 Nothing was lost; start again later and it goes on where it stopped.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 damaged photo(s) were left exactly as they are, so the conversion is not finished: %2. Export what can still be read or delete them, then start the conversion again.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>The name of an album (number %1) could not be read, so the conversion is not finished. Nothing was lost.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>The conversion could not be recorded in %1 (%2). Nothing was changed.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>%1 could not be removed (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 kept changing while it was converted. Start again: the conversion goes on where it stopped.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>%1 could not be rewritten (%2). It is kept as it was. Free some disk space and start again: the conversion goes on where it stopped.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Type your password:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Password is incorrect.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Protecting the vault encrypts every photo, thumbnail and name again under a key that only your password or your recovery key opens. If you lose both, nobody can open your photos again, not even with this program.

Every photo is converted now; on a large library this takes a while. Protect the vault?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>The vault&apos;s key file could not be written:
%1
Nothing was changed.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Turning protection off converts every photo back to the program&apos;s own key: anyone with this program and a copy of your files could then open them. Turn protection off?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>The vault&apos;s key is not open. Lock the window and unlock it again, then try again.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Protecting the photos…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Converting the photos back…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>The vault is protected by your password.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>The vault is no longer protected by your password.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Stopped. The photos converted so far stay as they are; the rest are converted at the next unlock.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Hello %1, Welcome to %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Please set up your password</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Password confirm:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* At least 6 characters long.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>At least 6 characters long.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Passwords do not match.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>A password cannot be made of blanks only.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>The password could not be saved. Please try again.</translation>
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
        <translation>Import...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>View</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Fit In</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Lock</translation>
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
        <translation>Online Help</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Product FAQ</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact Customer Service</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Slideshow</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Slideshow Interval</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Back Up Vault…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Restore from Backup…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Import Folder...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Check Vault...</translation>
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
        <translation>Open File</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache is already running.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
</TS>
