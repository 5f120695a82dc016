<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQSettingsDialog</name>
    <message>
        <source>IDS_SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
