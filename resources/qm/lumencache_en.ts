<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
