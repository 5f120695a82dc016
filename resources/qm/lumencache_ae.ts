<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>نسخ الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>الاستعادة من نسخة احتياطية</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>اختر كلمة مرور لهذه النسخة الاحتياطية. لا يمكن فتح النسخة الاحتياطية بدونها: فهي ليست كلمة مرور الخزنة، ولا تُحفظ في أي مكان، ولا يمكن لأحد استردادها.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>اكتب كلمة المرور التي أُنشئت بها هذه النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>تأكيد:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>اكتب كلمة مرور النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>اكتب كلمة المرور في كلا الحقلين.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>لا يمكن استخدام كلمة مرور مكونة من مسافات فقط.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>يجب أن تتكون كلمة مرور النسخة الاحتياطية من %1 أحرف على الأقل.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>تعذّرت كتابة ملف النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>تعذّر تجميع النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>لا يمكن كتابة أي ملف في %1.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>لم تكن الذاكرة كافية لاشتقاق مفتاح النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>تعذّر نسخ الفهرس: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>تعذّر إنشاء نسخة عمل من الفهرس في مجلد البيانات.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>الملفات المخزنة للصورة «%1» مفقودة أو تالفة أو تتعذّر قراءتها.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>عند إعادة قراءة النسخة الاحتياطية تبيّن أنها تختلف عمّا كُتب، لذا لم يتم الاحتفاظ بها. قد يكون القرص على وشك التعطل.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>الخزنة مقفلة. افتح قفلها بكلمة مرورها ثم أعد النسخ الاحتياطي؛ لم تُنشأ أي نسخة احتياطية.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>كلمة المرور القديمة:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>تأكيد كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>يرجى إدخال كلمة المرور.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>يجب ألا تقل كلمة المرور عن 6 أحرف.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>تعذّر حفظ كلمة المرور الجديدة.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>لا يمكن أن تتكون كلمة المرور من مسافات فقط.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>الفهرس قيد الاستخدام من قِبل برنامج آخر.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>الفهرس للقراءة فقط.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>تعذّرت الكتابة في الفهرس. قد يكون القرص ممتلئًا.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>الفهرس تالف. أعد تشغيل LumenCache لإصلاحه.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>أبلغ الفهرس عن خطأ: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>الصورة المخزّنة مفقودة من الخزنة.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>الصورة المخزّنة تالفة.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>تعذّرت كتابة الملف في المجلد المحدد.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>الصورة المخزّنة تالفة: لم يعد محتواها يطابق ما تم استيراده، لذا لم يتم تصديرها.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>سيتم تشفير كل صورة في %1 وفي المجلدات الفرعية داخله واستيرادها إلى المكتبة. يتم استبعاد الملفات المخفية والملفات التي ليست صورًا.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>إنشاء ألبوم لكل مجلد</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>توضع كل صورة في ألبوم يحمل اسم مجلدها؛ وإذا وُجد ألبوم بهذا الاسم تُضاف إليه.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>يتعذّر عرض هذا الملف: فهو ليس صورة، أو أن الصورة تالفة أو كبيرة جدًا بحيث لا يمكن فتحها. صدّر الملف من المكتبة لاستعادته تمامًا كما تم استيراده.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>سلة المهملات</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>إزالة الصور من سلة المهملات بعد</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>تبقى الصور التي تحذفها في سلة المهملات، حيث يمكنك استعادتها. وتُزال نهائيًا عند أول تشغيل بعد انقضاء هذه المدة.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>‏%1 يوم</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>أبدًا</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>الملف كبير جدًا بحيث لا يمكن تخزينه.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>تعذّرت كتابة الصورة في الخزنة.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>موجود بالفعل في المكتبة (في سلة المهملات؛ استعده من هناك)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>مطابق لملف سابق في عملية الاستيراد هذه</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>موجود بالفعل في المكتبة</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>تعذّرت قراءة المجلد.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>جارٍ الإيقاف بعد الصورة الحالية…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>الألبومات</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>ألبوم جديد</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>عدد الصور: %1</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>عدد الألبومات: %1</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>إزالة من الألبوم</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>هل تريد بالتأكيد حذف الصور المحددة من المكتبة نهائيًا؟</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>هل تريد بالتأكيد إزالة الصور المحددة من المفضلة؟</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>جارٍ الاستيراد</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>عدد الصور التي تم تشفيرها واستيرادها إلى المكتبة: %1.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>تعذّر استيراد %1 من الملفات:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>تعذّر تصدير %1 من الصور:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>‏%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>إزالة الألبوم</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>يرجى إدخال اسم الألبوم.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>يوجد ألبوم بهذا الاسم في المكتبة بالفعل.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>ألبوم جديد</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>أدخل اسم الألبوم:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>هل تريد بالتأكيد إزالة هذا الألبوم من المكتبة؟</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>هل تريد بالتأكيد إزالة الألبومات المحددة من المكتبة؟</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>هل تريد بالتأكيد إزالة الصور المحددة من الألبوم؟</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>إضافة إلى ألبوم</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>تعذّرت قراءة الصور من الفهرس.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>لم يتم تغيير أي شيء لتعذّر الكتابة في الفهرس.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>تعذّرت إزالة ملفاتها من الخزنة</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>تمت إزالة %1 من الصور من المكتبة، لكن ملفاتها بقيت في الخزنة:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>لم يتم استيراد أي صورة: تعذّرت إضافة %1 من الصور إلى الفهرس.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>لا يزال استيراد الصور جاريًا. هل تريد إيقاف الاستيراد والخروج؟ سيتم الاحتفاظ بالصور التي تم استيرادها حتى الآن.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>لا يزال تصدير الصور جاريًا. هل تريد إيقاف التصدير والخروج؟ سيتم الاحتفاظ بالملفات التي تم تصديرها حتى الآن.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>تم إلغاء الاستيراد: لم يتم استيراد %1 من الملفات.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>تم إلغاء التصدير: تم تصدير %1 من الصور، ولم يتم تصدير %2.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>البحث حسب الاسم</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>حسب الاسم</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>حسب تاريخ الإضافة</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>حسب تاريخ الملف</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>حسب الحجم</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>تنازلي</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>تصاعدي</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>الصور: %1 من %2</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>الألبومات: %1 من %2</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>المكتبة فارغة.
يمكنك استيراد الصور من ملف › استيراد... (Ctrl+O)، أو سحبها وإفلاتها في هذه النافذة.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>تم تصدير %1 من الصور إلى %2</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>إعادة تسمية...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>إعادة تسمية الألبوم</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>إفراغ سلة المهملات</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>سلة المهملات</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>جارٍ تحميل الصور…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>حسب تاريخ الالتقاط</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>سلة المهملات فارغة.
تبقى الصور المحذوفة هنا لمدة %1 يوم، ثم تُزال نهائيًا.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>سلة المهملات فارغة.
تبقى الصور المحذوفة هنا إلى أن تُفرغ سلة المهملات.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>هل تريد بالتأكيد حذف كل الصور الموجودة في سلة المهملات وعددها %1 نهائيًا؟</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>تعذّرت إزالة الصور الموجودة في سلة المهملات لمدة أطول مما تسمح به الإعدادات. ستبقى في سلة المهملات، وستتم إعادة المحاولة عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>نسخة احتياطية من LumenCache %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>نسخ الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>نسخ LumenCache الاحتياطية (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>جارٍ نسخ الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>الاستعادة من نسخة احتياطية</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>جارٍ فحص صور المكتبة</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>جارٍ الاستعادة من النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>جارٍ فتح النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>لم يتم إنشاء أي نسخة احتياطية.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>تم إلغاء النسخ الاحتياطي؛ لم تتم كتابة أي ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>تم نسخ %1 من الصور احتياطيًا إلى %2.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>تم استبعاد %1 من إدخالات الفهرس لأنها لا تشير إلى أي ملف في الخزنة.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>لم تتم استعادة أي شيء؛ بقيت المكتبة كما كانت.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>تم إلغاء الاستعادة؛ بقيت المكتبة كما كانت.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>تمت استعادة %1 من الصور، و%2 موجودة بالفعل في المكتبة.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>جارٍ كتابة نسخة احتياطية. هل تريد إيقافها والخروج؟ لن يتم الاحتفاظ بأي ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>جارٍ استعادة نسخة احتياطية. هل تريد إيقافها والخروج؟ ستبقى المكتبة كما كانت.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>لا يوجد جديد لاستيراده: كل الملفات وعددها %1 موجودة بالفعل في المكتبة:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>يوجد %1 من الملفات في المكتبة بالفعل:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>تعذّر البحث عن هذه الملفات في المكتبة، لذا قد يكون بعضها موجودًا فيها الآن مرتين: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>استيراد مجلد</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>جارٍ البحث عن الصور…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>جارٍ فحص الخزنة</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>لا يزال فحص الخزنة جاريًا. هل تريد إيقاف الفحص والخروج؟</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>تم إلغاء الاستيراد قبل الانتهاء من البحث في المجلدات.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>تم استبعاد %1 من الملفات التي ليست صورًا.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>مرحبًا %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>‏LumenCache مقفل الآن.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>يجب ألا تقل كلمة المرور عن 6 أحرف.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>عدد كبير جدًا من كلمات المرور الخاطئة. أعد المحاولة بعد %1 ثانية.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>جارٍ فتح الخزنة…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>قُبلت كلمة المرور، لكن مفتاح الخزنة لا يُفتح بها: فقد غُيّر كلٌّ منهما على حدة. اكتب مفتاح الاسترداد لفتح الخزنة؛ وبعدها يُختم مفتاح الخزنة بكلمة المرور هذه.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>مفتاح الاسترداد:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>مفتاح الاسترداد هذا لا يفتح الخزنة. تحقّق منه وأعد المحاولة.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>هذا ليس مفتاح استرداد: هناك حرف مكتوب خطأً أو ناقص.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>ملف مفتاح الخزنة تالف أو من إصدار أحدث:
‏%1
بدونه لا يمكن فتح الصور المحمية. استعِد الملف من نسخة، أو استخدم نسخة احتياطية.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>تعذّرت قراءة ملف مفتاح الخزنة:
‏%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>تاريخ الملف</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>الألبومات</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_INFO_BYTES</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>IDS_INFO_DATE_TAKEN</source>
        <translation>تاريخ الالتقاط</translation>
    </message>
    <message>
        <source>IDS_INFO_CAMERA</source>
        <translation>الكاميرا</translation>
    </message>
</context>
<context>
    <name>IQRecoveryKeyDialog</name>
    <message>
        <source>IDS_RECOVERY_KEY_TITLE</source>
        <translation>مفتاح الاسترداد الخاص بك</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>اكتب هذا المفتاح واحفظه بعيدًا عن هذا الحاسوب. فهو يفتح صورك إذا فُقدت كلمة المرور يومًا أو لم تعد متوافقة معه. لا يُعرض إلا الآن ولا يُحفظ في أي مكان.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>اكتب المفتاح لتُثبت أنه لديك:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>هذا ليس المفتاح المعروض أعلاه.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>تعذّرت قراءة النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>النسخة الاحتياطية تالفة أو غير مكتملة.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>هذا الملف ليس نسخة احتياطية من LumenCache.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>أُنشئت هذه النسخة الاحتياطية بإصدار أحدث من LumenCache، أو أن ترويستها تالفة.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>كلمة المرور هذه ليست التي أُنشئت بها هذه النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>تعذّر على الفهرس استيعاب الصور المستعادة: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>تعذّر إنشاء مساحة عمل في مجلد البيانات.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>تعذّرت كتابة الصور في الخزنة: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>الخزنة مقفلة. افتح قفلها بكلمة مرورها ثم أعد استعادة النسخة الاحتياطية؛ لم يتم تغيير أي شيء.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>مستوى الأمان:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>قفل LumenCache عند التصغير</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>المستوى القياسي</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>في هذا المستوى، يجب إدخال كلمة المرور مرة أخرى عند التصدير أو فتح الإعدادات.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>القفل التلقائي بعد:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_MINUTES</source>
        <translation>‏%1 دقيقة</translation>
    </message>
</context>
<context>
    <name>IQSettingsDialog</name>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>تعذّر حفظ إعدادات الأمان. تظل الإعدادات السابقة سارية.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>تعذّر حفظ الإعدادات العامة. تظل الإعدادات السابقة سارية.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>تغيير كلمة المرور...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>مسار التخزين:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* يتم تخزين صورك الخاصة هنا.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>تم تغيير كلمة المرور.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>الصور مقفلة بكلمة مرورك</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>الصور مشفّرة بمفتاح البرنامج</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>صورك مشفّرة بمفتاح لا يفتحه إلا كلمة مرورك أو مفتاح الاسترداد.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>صورك مشفّرة بمفتاح البرنامج نفسه: كلمة المرور تقفل النافذة، لا الملفات.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>إيقاف…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>حماية…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>جارٍ فحص الخزنة…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>كان الفهرس تالفًا وتعذّرت قراءته. تم الاحتفاظ به باسم %1 وتم إنشاء فهرس جديد.

تم استرداد %2 من الصور من الخزنة إلى الألبوم &quot;%3&quot;. تعذّر استرداد أسمائها.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>تم العثور على %1 من الصور في الخزنة دون إدخال في الفهرس. وهي موجودة في الألبوم &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>تعذّر فحص الخزنة بالكامل:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>تعذّرت إزالة %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>تعذّر نقل الفهرس التالف جانبًا، لذا تُرك كما هو.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>تعذّر إنشاء فهرس جديد.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>تعذّرت قراءة %1.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>تعذّرت كتابة %1.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>مستردة %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>المستردة</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>صور ملفاتها مفقودة من الخزنة: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>صور ملفاتها مبتورة: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>صور لا يطابق حجم ملفاتها حجم الصورة: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>صور يشير إدخالها إلى ملف خارج الخزنة: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>صور لم يعد محتواها يطابق المجموع الاختباري المأخوذ عند الاستيراد: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>صور صورتها المصغرة مفقودة: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>ملفات في الخزنة دون إدخال في المكتبة: %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>صور مصغرة دون صورها (يزيلها التشغيل التالي): %1</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>الفهرس تالف. اخرج من البرنامج وشغّله مرة أخرى: عند بدء التشغيل يُنحّى الفهرس التالف جانبًا وتُسترد كل صور الخزنة.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>تعذّر فحص الخزنة بالكامل:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>لم يتم العثور على أي مشكلات.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>عثر الفحص على مشكلات:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>تم فحص %1 من إدخالات الصور و%2 من ملفات الخزنة.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>تمت مقارنة محتوى %1 من الصور بمجاميعها الاختبارية.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>تم إيقاف الفحص: تمت مقارنة محتوى %1 من أصل %2 من الصور.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>هل تريد استرداد %1 من الملفات التي ليس لها إدخال إلى الألبوم &quot;%2&quot;؟ فُقدت أسماؤها: ستُسمى &quot;مستردة 0001&quot; وهكذا.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>هل تريد إزالة %1 من الصور المفقودة ملفاتها من المكتبة؟ ستُزال صورها المصغرة معها.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>تعذّر استرداد بعض الملفات:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>لم تُقرأ النسخة الجديدة كما كُتبت</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>قُفلت الخزنة أثناء التحويل. افتح قفلها بكلمة مرورك وابدأ من جديد: سيتابع التحويل من حيث توقف، ولم يُفقد أي شيء.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>توقف التحويل. ‏%1 لم يُفقد أي شيء؛ ابدأ من جديد لاحقًا وسيتابع التحويل من حيث توقف.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>تُركت الصور التالفة (%1) كما هي تمامًا، لذا لم يكتمل التحويل: ‏%2. صدّر ما يمكن قراءته بعد أو احذفها، ثم ابدأ التحويل من جديد.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>تعذّرت قراءة اسم أحد الألبومات (رقم %1)، لذا لم يكتمل التحويل. لم يُفقد أي شيء.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>تعذّر تسجيل التحويل في %1 (%2). لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>تعذّرت إزالة %1 (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>ظلّ %1 يتغيّر أثناء تحويله. ابدأ من جديد: سيتابع التحويل من حيث توقف.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>تعذّرت إعادة كتابة %1 (%2). وقد بقي كما كان. حرّر بعض المساحة على القرص وابدأ من جديد: سيتابع التحويل من حيث توقف.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>اكتب كلمة المرور:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>حماية الخزنة تعيد تشفير كل صورة وصورة مصغرة واسم بمفتاح لا يفتحه إلا كلمة مرورك أو مفتاح الاسترداد. إذا فقدت كليهما، فلن يتمكن أحد من فتح صورك مرة أخرى، ولا حتى بهذا البرنامج.

يجري الآن تحويل كل الصور؛ وفي المكتبة الكبيرة يستغرق ذلك بعض الوقت. هل تريد حماية الخزنة؟</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>تعذّرت كتابة ملف مفتاح الخزنة:
‏%1
لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>إيقاف الحماية يعيد تحويل كل صورة إلى مفتاح البرنامج نفسه: وعندها يستطيع أي شخص لديه هذا البرنامج ونسخة من ملفاتك فتحها. هل تريد إيقاف الحماية؟</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>مفتاح الخزنة غير مفتوح. أقفل النافذة ثم افتح قفلها مجددًا، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>جارٍ حماية الصور…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>جارٍ إعادة تحويل الصور…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>الخزنة محمية بكلمة مرورك.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>لم تعد الخزنة محمية بكلمة مرورك.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>تم الإيقاف. الصور التي حُوّلت حتى الآن تبقى كما هي؛ ويُحوَّل الباقي عند فتح القفل التالي.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>مرحبًا %1، أهلًا بك في %2</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>يرجى إعداد كلمة المرور</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>تأكيد كلمة المرور:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* 6 أحرف على الأقل.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>يجب ألا تقل كلمة المرور عن 6 أحرف.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>لا يمكن أن تتكون كلمة المرور من مسافات فقط.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>تعذّر حفظ كلمة المرور. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>استيراد...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>ملاءمة للنافذة</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>التعليمات عبر الإنترنت</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;حقوق النشر &amp;copy; 2026 Quorvan. جميع الحقوق محفوظة.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>عرض الشرائح</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>الفاصل الزمني لعرض الشرائح</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 ثوانٍ</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>نسخ الخزنة احتياطيًا…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>الاستعادة من نسخة احتياطية…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>استيراد مجلد...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>فحص الخزنة...</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>‏LumenCache قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
</context>
</TS>
