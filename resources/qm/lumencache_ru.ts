<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Резервная копия хранилища</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Восстановление из резервной копии</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Задайте пароль для этой резервной копии. Без него её нельзя будет открыть: это не пароль хранилища, он нигде не хранится, и никто не сможет его восстановить.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Введите пароль, с которым была создана эта резервная копия.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Повтор:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Введите пароль резервной копии.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Введите пароль в оба поля.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Нельзя использовать пароль, состоящий только из пробелов.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Пароль резервной копии должен содержать не менее %1 симв.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>Пароли не совпадают.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Не удалось записать файл резервной копии: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Не удалось сформировать резервную копию.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>Невозможно записать файлы в %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Недостаточно памяти для вычисления ключа резервной копии.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Не удалось скопировать каталог: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Не удалось создать рабочую копию каталога в папке данных.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>Сохранённые файлы «%1» отсутствуют, повреждены или не читаются.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>При повторном чтении резервная копия отличалась от записанной, поэтому она не сохранена. Возможно, диск неисправен.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>Хранилище заблокировано. Разблокируйте его паролем и повторите резервное копирование; резервная копия не создана.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Старый пароль:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Подтвердите новый пароль:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Не удалось сохранить новый пароль.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Пароль не может состоять только из пробелов.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Каталог используется другой программой.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Каталог доступен только для чтения.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Не удалось записать каталог. Возможно, диск заполнен.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Каталог повреждён. Перезапустите LumenCache, чтобы восстановить его.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Каталог сообщил об ошибке: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>Сохранённая фотография отсутствует в хранилище.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>Сохранённая фотография повреждена.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Не удалось записать файл в выбранную папку.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>Сохранённая фотография повреждена: её содержимое больше не совпадает с импортированным, поэтому она не экспортирована.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>Все фотографии в %1 и во вложенных папках будут зашифрованы и импортированы в медиатеку. Скрытые файлы и файлы, не являющиеся изображениями, пропускаются.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Создать альбом для каждой папки</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Каждая фотография попадает в альбом с именем её папки; если такой альбом уже есть, фотография добавляется в него.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Блокировать</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Не удаётся показать этот файл: это не изображение, либо изображение повреждено или слишком велико для открытия. Экспортируйте его из медиатеки, чтобы получить файл в точности таким, каким он был импортирован.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Удалять фотографии из корзины через</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Удалённые фотографии попадают в корзину, откуда их можно восстановить. Они удаляются навсегда при первом запуске по истечении этого срока.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 дн.</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Никогда</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Файл слишком велик для сохранения.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Не удалось записать фотографию в хранилище.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>уже есть в медиатеке (в корзине; восстановите его оттуда)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>совпадает с более ранним файлом этого импорта</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>уже есть в медиатеке</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Не удалось прочитать папку.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Остановка после текущей фотографии…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Блокировать</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Фотографии</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Альбомы</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Новый альбом</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>Фотографий: %1</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>Альбомов: %1</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Удалить из альбома</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Удалить выбранные фотографии из медиатеки без возможности восстановления?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Удалить выбранные фотографии из избранного?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>Зашифровано и импортировано в медиатеку фотографий: %1.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>Не удалось импортировать файлов: %1</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>Не удалось экспортировать фотографий: %1</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Удалить альбом</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Введите название альбома.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Альбом с таким названием уже есть в медиатеке.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Новый альбом</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Введите название альбома:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Удалить этот альбом из медиатеки?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Удалить выбранные альбомы из медиатеки?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Удалить выбранные фотографии из альбома?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Добавить в альбом</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Не удалось прочитать фотографии из каталога.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Изменения не внесены, так как не удалось записать каталог.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>не удалось удалить её файлы из хранилища</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>Удалено из медиатеки фотографий: %1. Их файлы остались в хранилище:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Ни одна фотография не импортирована. Не удалось добавить в каталог фотографий: %1.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Фотографии ещё импортируются. Остановить импорт и выйти? Уже импортированные фотографии будут сохранены.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Фотографии ещё экспортируются. Остановить экспорт и выйти? Уже экспортированные файлы будут сохранены.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>Импорт отменён. Не импортировано файлов: %1.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Экспорт отменён. Экспортировано фотографий: %1, не экспортировано: %2.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Поиск по имени</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>По имени</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>По дате добавления</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>По дате файла</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>Фотографий: %1 из %2</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>Альбомов: %1 из %2</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Медиатека пуста.
Импортируйте фотографии с помощью команды Файл › Импорт... (Ctrl+O) или перетащите их в это окно.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>Экспортировано фотографий в папку %2: %1</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Переименовать альбом</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Очистить корзину</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Загрузка фотографий…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>По дате съёмки</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>Корзина пуста.
Удалённые фотографии хранятся здесь %1 дн., а затем удаляются навсегда.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>Корзина пуста.
Удалённые фотографии хранятся здесь, пока вы не очистите корзину.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Вы действительно хотите навсегда удалить все фотографии из корзины (%1)?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Не удалось удалить фотографии, которые находятся в корзине дольше, чем разрешено настройками. Они остаются в корзине; при следующем запуске будет сделана новая попытка.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>Резервная копия LumenCache %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Резервная копия хранилища</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>Резервные копии LumenCache (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Резервное копирование хранилища</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Восстановление из резервной копии</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Проверка фотографий медиатеки</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Восстановление из резервной копии</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Открытие резервной копии</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Резервная копия не создана.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Резервное копирование отменено; файл резервной копии не записан.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>Сохранено фотографий в резервную копию %2: %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>Пропущено записей каталога, не указывающих ни на один файл хранилища: %1.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Ничего не восстановлено; медиатека не изменилась.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Восстановление отменено; медиатека не изменилась.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>Восстановлено фотографий: %1, уже были в медиатеке: %2.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Идёт запись резервной копии. Остановить её и выйти? Файл резервной копии не будет сохранён.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>Идёт восстановление из резервной копии. Остановить его и выйти? Медиатека останется без изменений.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>Нечего импортировать: все файлы (%1) уже есть в медиатеке:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>Файлов, которые уже есть в медиатеке: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Не удалось проверить, есть ли эти файлы в медиатеке, поэтому некоторые из них теперь могут быть в ней дважды: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Импорт папки</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Поиск фотографий…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Проверка хранилища</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Хранилище ещё проверяется. Остановить проверку и выйти?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>Импорт отменён до завершения просмотра папок.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>Пропущено файлов, не являющихся изображениями: %1.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Здравствуйте, %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache заблокирован.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Слишком много неверных паролей. Повторите попытку через %1 с.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Открытие хранилища…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Пароль принят, но ключ хранилища им не открывается: они были изменены по отдельности. Введите ключ восстановления, чтобы открыть хранилище; после этого ключ хранилища будет защищён этим паролем.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Ключ восстановления:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Этот ключ восстановления не открывает хранилище. Проверьте его и повторите попытку.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Это не ключ восстановления: один из символов введён неверно или пропущен.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Файл ключа хранилища повреждён или создан более новой версией:
%1
Без него защищённые фотографии открыть нельзя. Восстановите файл из копии или воспользуйтесь резервной копией.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Не удалось прочитать файл ключа хранилища:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Дата файла</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Альбомы</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_INFO_BYTES</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>IDS_INFO_DATE_TAKEN</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>Камера</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>Ваш ключ восстановления</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Запишите этот ключ и храните его отдельно от этого компьютера. Он откроет ваши фотографии, если пароль будет утерян или перестанет подходить. Ключ показывается только сейчас и нигде не сохраняется.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Введите ключ, чтобы подтвердить, что он у вас есть:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Это не тот ключ, что показан выше.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Не удалось прочитать резервную копию: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>Резервная копия повреждена или неполна.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Этот файл не является резервной копией LumenCache.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Эта резервная копия создана более новой версией LumenCache, или её заголовок повреждён.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Это не тот пароль, с которым была создана резервная копия.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Не удалось добавить восстановленные фотографии в каталог: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Не удалось создать рабочую область в папке данных.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Не удалось записать фотографии в хранилище: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>Хранилище заблокировано. Разблокируйте его паролем и повторите восстановление из резервной копии; ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Уровень безопасности:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>Блокировать LumenCache при сворачивании</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Стандартный уровень</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>На этом уровне для экспорта и входа в настройки нужно повторно вводить пароль.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Автоблокировка через:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_MINUTES</source>
        <translation>%1 мин</translation>
    </message>
</context>
<context>
    <name>IQSettingsDialog</name>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Учетная запись</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Не удалось сохранить настройки безопасности. Продолжают действовать прежние настройки.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>Не удалось сохранить общие настройки. Продолжают действовать прежние настройки.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Изменить пароль...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Место хранения:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Здесь хранятся ваши личные фотографии.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Пароль изменен.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Фото защищены вашим паролем</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Фото под ключом программы</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Ваши фотографии зашифрованы ключом, который открывается только вашим паролем или ключом восстановления.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Ваши фотографии зашифрованы собственным ключом программы: пароль блокирует окно, а не файлы.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Отключить…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Защитить…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Проверка хранилища…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Каталог был повреждён, и его не удалось прочитать. Он сохранён как %1, и создан новый каталог.

Восстановлено фотографий из хранилища: %2. Они помещены в альбом &quot;%3&quot;. Их имена восстановить не удалось.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>В хранилище найдены фотографии без записи в каталоге: %1. Они помещены в альбом &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Не удалось полностью проверить хранилище:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>Не удалось удалить %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Не удалось переместить повреждённый каталог, поэтому он оставлен без изменений.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Не удалось создать новый каталог.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Восстановлено %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Восстановленные</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>Фотографии, файл которых отсутствует в хранилище: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>Фотографии с обрезанным файлом: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>Фотографии, размер файла которых не совпадает с размером фотографии: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>Фотографии, запись которых указывает на файл вне хранилища: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>Фотографии, содержимое которых больше не совпадает с контрольной суммой, вычисленной при импорте: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>Фотографии без миниатюры: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>Файлы в хранилище без записи в медиатеке: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>Миниатюры без фотографии (будут удалены при следующем запуске): %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Каталог повреждён. Закройте программу и запустите её снова: при запуске повреждённый каталог будет отложен, а все фотографии хранилища — восстановлены.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Не удалось полностью проверить хранилище:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Проблем не найдено.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>При проверке найдены проблемы:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>Проверено записей фотографий: %1, файлов хранилища: %2.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>Фотографий, сверенных с контрольными суммами: %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>Проверка остановлена. Сверено с контрольными суммами фотографий: %1 из %2.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Восстановить файлы без записи (%1) в альбом &quot;%2&quot;? Их имена утеряны: они получат имена &quot;Восстановлено 0001&quot; и т. д.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Удалить из медиатеки фотографии, файлы которых отсутствуют (%1)? Их миниатюры будут удалены вместе с ними.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Не все файлы удалось восстановить:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>новая копия при повторном чтении не совпала с записанной</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>Хранилище было заблокировано во время преобразования. Разблокируйте его паролем и начните снова: преобразование продолжится с того места, где остановилось, и ничего не потеряно.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>Преобразование остановлено. %1 Ничего не потеряно; начните снова позже, и оно продолжится с того места, где остановилось.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>Повреждённые фотографии (%1) оставлены в точности как есть, поэтому преобразование не завершено: %2. Экспортируйте то, что ещё можно прочитать, или удалите их, а затем снова запустите преобразование.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Не удалось прочитать название альбома (номер %1), поэтому преобразование не завершено. Ничего не потеряно.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Не удалось записать отметку о преобразовании в %1 (%2). Ничего не изменено.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>Не удалось удалить %1 (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>Элемент %1 постоянно изменялся во время преобразования. Начните снова: преобразование продолжится с того места, где остановилось.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>Не удалось перезаписать %1 (%2). Файл остался прежним. Освободите место на диске и начните снова: преобразование продолжится с того места, где остановилось.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>При защите хранилища каждая фотография, миниатюра и имя заново шифруются ключом, который открывается только вашим паролем или ключом восстановления. Если вы потеряете и то и другое, никто больше не сможет открыть ваши фотографии, даже с помощью этой программы.

Все фотографии будут преобразованы сейчас; для большой медиатеки это займёт некоторое время. Защитить хранилище?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Не удалось записать файл ключа хранилища:
%1
Ничего не изменено.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>При отключении защиты каждая фотография снова шифруется собственным ключом программы: любой, у кого есть эта программа и копия ваших файлов, сможет их открыть. Отключить защиту?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>Ключ хранилища не открыт. Заблокируйте окно, снова разблокируйте его и повторите попытку.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Защита фотографий…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Обратное преобразование фотографий…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>Хранилище защищено вашим паролем.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>Хранилище больше не защищено вашим паролем.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Остановлено. Уже преобразованные фотографии остаются как есть; остальные будут преобразованы при следующей разблокировке.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Здравствуйте, %1! Добро пожаловать в %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Задайте пароль</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Подтверждение пароля:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* Не менее 6 символов.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Пароль не может состоять только из пробелов.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Не удалось сохранить пароль. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Фактический размер</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Блокировать</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Онлайн-справка</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Часто задаваемые вопросы</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Связаться со службой поддержки</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Авторские права &amp;copy; 2026 Quorvan. Все права защищены.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Интервал слайд-шоу</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 сек.</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Создать резервную копию хранилища…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Восстановить из резервной копии…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Импорт папки...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Проверить хранилище...</translation>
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
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache уже запущен.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
</TS>
