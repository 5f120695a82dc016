<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>IQBackupPasswordDialog</name>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Kasayı yedekle</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Yedekten geri yükle</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_INFO</source>
        <translation>Bu yedek için bir parola seçin. Bu parola olmadan yedek açılamaz: bu, kasa parolanız değildir, hiçbir yerde saklanmaz ve kimse onu kurtaramaz.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_INFO</source>
        <translation>Bu yedek oluşturulurken kullanılan parolayı yazın.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_REPEAT</source>
        <translation>Tekrar:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_RESTORE_PASSWORD_EMPTY</source>
        <translation>Yedeğin parolasını yazın.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_EMPTY</source>
        <translation>Parolayı her iki alana da yazın.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_BLANK</source>
        <translation>Yalnızca boşluklardan oluşan bir parola kullanılamaz.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_SHORT</source>
        <translation>Yedeğin parolası en az %1 karakter olmalıdır.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PASSWORD_MISMATCH</source>
        <translation>İki parola aynı değil.</translation>
    </message>
</context>
<context>
    <name>IQBackupThread</name>
    <message>
        <source>IDS_BACKUP_WRITE_FAILED</source>
        <translation>Yedek dosyası yazılamadı: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_ERROR</source>
        <translation>Yedek bir araya getirilemedi.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FOLDER_UNWRITABLE</source>
        <translation>%1 konumuna dosya yazılamıyor.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_MEMORY</source>
        <translation>Yedeğin anahtarını türetmek için yeterli bellek yoktu.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CATALOGUE_FAILED</source>
        <translation>Katalog kopyalanamadı: %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_NO_STAGING</source>
        <translation>Veri klasöründe kataloğun çalışma kopyası oluşturulamadı.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_PHOTO_UNREADABLE</source>
        <translation>“%1” için saklanan dosyalar eksik, hasarlı veya okunamıyor.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VERIFY_FAILED</source>
        <translation>Yedek geri okunduğunda yazılandan farklı çıktı, bu yüzden saklanmadı. Disk arızalanıyor olabilir.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_VAULT_LOCKED</source>
        <translation>Kasa kilitli. Kasanın parolasıyla kilidini açın ve yeniden yedekleyin; yedek alınmadı.</translation>
    </message>
</context>
<context>
    <name>IQChangePasswordDialog</name>
    <message>
        <source>IDS_OLD_PASSWORD</source>
        <translation>Eski parola:</translation>
    </message>
    <message>
        <source>IDS_NEW_PASSWORD</source>
        <translation>Yeni parola:</translation>
    </message>
    <message>
        <source>IDS_VERIFY</source>
        <translation>Yeni parolayı onaylayın:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Lütfen parolanızı girin.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_1</source>
        <translation>Parola en az 6 karakter uzunluğunda olmalıdır.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Yeni parola kaydedilemedi.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Parola yalnızca boşluklardan oluşamaz.</translation>
    </message>
</context>
<context>
    <name>IQDatabaseMgr</name>
    <message>
        <source>IDS_CATALOGUE_BUSY</source>
        <translation>Katalog başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_ONLY</source>
        <translation>Katalog salt okunur.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DISK</source>
        <translation>Katalog yazılamadı. Disk dolu olabilir.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_DAMAGED</source>
        <translation>Katalog hasarlı. Onarmak için LumenCache&apos;i yeniden başlatın.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_ERROR</source>
        <translation>Katalog bir hata bildirdi: %1</translation>
    </message>
</context>
<context>
    <name>IQExportThread</name>
    <message>
        <source>IDS_EXPORT_MISSING</source>
        <translation>Kayıtlı fotoğraf kasada yok.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DAMAGED</source>
        <translation>Kayıtlı fotoğraf hasarlı.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_UNWRITABLE</source>
        <translation>Dosya seçilen klasöre yazılamadı.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_HASH_MISMATCH</source>
        <translation>Kayıtlı fotoğraf hasarlı: içeriği artık içe aktarılanla eşleşmiyor, bu yüzden dışa aktarılmadı.</translation>
    </message>
</context>
<context>
    <name>IQFolderImportDialog</name>
    <message>
        <source>IDS_IMPORT_FOLDER_TEXT</source>
        <translation>%1 ve alt klasörlerindeki tüm fotoğraflar şifrelenip arşive aktarılacak. Gizli dosyalar ve resim olmayan dosyalar dışarıda bırakılır.</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS</source>
        <translation>Her klasörden bir albüm oluştur</translation>
    </message>
    <message>
        <source>IDS_FOLDER_ALBUMS_HINT</source>
        <translation>Her fotoğraf, klasörünün adını taşıyan albüme girer; bu adda bir albüm zaten varsa fotoğraf ona eklenir.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_BUTTON</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>IQFullViewFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>IDS_CANNOT_SHOW</source>
        <translation>Bu dosya gösterilemiyor: dosya bir resim değil ya da resim hasarlı veya açılamayacak kadar büyük. Dosyayı tam olarak içe aktarıldığı haliyle geri almak için arşivden dışa aktarın.</translation>
    </message>
</context>
<context>
    <name>IQGeneralFrame</name>
    <message>
        <source>IDS_TRASH</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION</source>
        <translation>Fotoğrafları Çöp Kutusundan kaldırma süresi</translation>
    </message>
    <message>
        <source>IDS_TRASH_RETENTION_INTRO</source>
        <translation>Sildiğiniz fotoğraflar Çöp Kutusunda bekler ve oradan geri yüklenebilir. Bu süre dolduktan sonraki ilk başlatmada tamamen kaldırılırlar.</translation>
    </message>
    <message>
        <source>IDS_TRASH_DAYS</source>
        <translation>%1 gün</translation>
    </message>
    <message>
        <source>IDS_TRASH_NEVER</source>
        <translation>Hiçbir zaman</translation>
    </message>
</context>
<context>
    <name>IQImportThread</name>
    <message>
        <source>IDS_IMPORT_TOO_LARGE</source>
        <translation>Dosya kaydedilemeyecek kadar büyük.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_VAULT_UNWRITABLE</source>
        <translation>Fotoğraf kasaya yazılamadı.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_UNREADABLE</source>
        <translation>Dosya okunamadı.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_TRASH</source>
        <translation>zaten arşivde (Çöp Kutusunda; oradan geri yükleyin)</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_IMPORT</source>
        <translation>bu içe aktarmadaki önceki bir dosyayla aynı</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_IN_LIBRARY</source>
        <translation>zaten arşivde</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_UNREADABLE</source>
        <translation>Klasör okunamadı.</translation>
    </message>
</context>
<context>
    <name>IQJobProgressDialog</name>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_PROGRESS_COUNT</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>IDS_STOPPING</source>
        <translation>Geçerli fotoğraftan sonra durduruluyor…</translation>
    </message>
</context>
<context>
    <name>IQLibraryFrame</name>
    <message>
        <source>IDS_LIBRARY</source>
        <translation>Arşiv</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_FAVORITES</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>IDS_DELETE</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>IDS_PHOTOS</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>IDS_FAVORITES</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>IDS_ALBUM</source>
        <translation>Albümler</translation>
    </message>
    <message>
        <source>IDS_ADD_ALBUM</source>
        <translation>Yeni albüm</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM</source>
        <translation>%1 fotoğraf</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM</source>
        <translation>%1 albüm</translation>
    </message>
    <message>
        <source>IDS_OPEN</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_FAVORITES</source>
        <translation>Favorilerden kaldır</translation>
    </message>
    <message>
        <source>IDS_REMOVE_FROM_ALBUM</source>
        <translation>Albümden kaldır</translation>
    </message>
    <message>
        <source>IDS_DELETE_PHOTOS_MESSAGE</source>
        <translation>Seçili fotoğrafları arşivden kalıcı olarak silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE</source>
        <translation>Seçili fotoğrafları favorilerden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>IDS_IMPORTING</source>
        <translation>İçe aktarılıyor</translation>
    </message>
    <message>
        <source>IDS_FINISH_NOTIFICATION</source>
        <translation>%1 fotoğraf şifrelendi ve arşive aktarıldı.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FAILED_MESSAGE</source>
        <translation>%1 dosya içe aktarılamadı:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_FAILED_MESSAGE</source>
        <translation>%1 fotoğraf dışa aktarılamadı:</translation>
    </message>
    <message>
        <source>IDS_FAILED_ITEM</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>IDS_AND_MORE</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM</source>
        <translation>Albümü kaldır</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NO_NAME_MESSAGE</source>
        <translation>Lütfen bir albüm adı girin.</translation>
    </message>
    <message>
        <source>IDS_SAME_ALBUM_NAME_MESSAGE</source>
        <translation>Arşivde bu ada sahip bir albüm zaten var.</translation>
    </message>
    <message>
        <source>IDS_NEW_ALBUM</source>
        <translation>Yeni albüm</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NAME</source>
        <translation>Albüm adını girin:</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE</source>
        <translation>Bu albümü arşivden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE</source>
        <translation>Seçili albümleri arşivden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE</source>
        <translation>Seçili fotoğrafları albümden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>IDS_ADD_TO_ALBUM</source>
        <translation>Albüme ekle</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_READ_FAILED</source>
        <translation>Fotoğraflar katalogdan okunamadı.</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_WRITE_FAILED</source>
        <translation>Katalog yazılamadığı için hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>IDS_VAULT_FILES_LEFT</source>
        <translation>kasadaki dosyaları kaldırılamadı</translation>
    </message>
    <message>
        <source>IDS_DELETE_FILES_LEFT_MESSAGE</source>
        <translation>%1 fotoğraf arşivden kaldırıldı, ancak kasadaki dosyaları yerinde bırakıldı:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_CATALOGUED</source>
        <translation>Hiçbir fotoğraf içe aktarılmadı: %1 fotoğraf kataloğa eklenemedi.</translation>
    </message>
    <message>
        <source>IDS_STOP_IMPORT_QUESTION</source>
        <translation>Fotoğraflar hâlâ içe aktarılıyor. İçe aktarma durdurulup uygulamadan çıkılsın mı? Şimdiye kadar içe aktarılan fotoğraflar korunur.</translation>
    </message>
    <message>
        <source>IDS_STOP_EXPORT_QUESTION</source>
        <translation>Fotoğraflar hâlâ dışa aktarılıyor. Dışa aktarma durdurulup uygulamadan çıkılsın mı? Şimdiye kadar dışa aktarılan dosyalar korunur.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_CANCELLED</source>
        <translation>İçe aktarma iptal edildi: %1 dosya içe aktarılmadı.</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CANCELLED</source>
        <translation>Dışa aktarma iptal edildi: %1 fotoğraf dışa aktarıldı, %2 fotoğraf dışa aktarılmadı.</translation>
    </message>
    <message>
        <source>IDS_SEARCH_PLACEHOLDER</source>
        <translation>Ada göre ara</translation>
    </message>
    <message>
        <source>IDS_SORT</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_NAME</source>
        <translation>Ada göre</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_ADDED</source>
        <translation>Eklenme tarihine göre</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_FILE_DATE</source>
        <translation>Dosya tarihine göre</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_SIZE</source>
        <translation>Boyuta göre</translation>
    </message>
    <message>
        <source>IDS_SORT_DESCENDING</source>
        <translation>Azalan</translation>
    </message>
    <message>
        <source>IDS_SORT_ASCENDING</source>
        <translation>Artan</translation>
    </message>
    <message>
        <source>IDS_PHOTO_NUM_FILTERED</source>
        <translation>%1 / %2 fotoğraf</translation>
    </message>
    <message>
        <source>IDS_ALBUM_NUM_FILTERED</source>
        <translation>%1 / %2 albüm</translation>
    </message>
    <message>
        <source>IDS_EMPTY_LIBRARY_HINT</source>
        <translation>Arşiviniz boş.
Fotoğrafları Dosya › İçe aktar... (Ctrl+O) ile içe aktarın veya bu pencereye sürükleyin.</translation>
    </message>
    <message>
        <source>IDS_OPEN_FOLDER</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>IDS_EXPORT_DONE</source>
        <translation>%1 fotoğraf %2 klasörüne dışa aktarıldı</translation>
    </message>
    <message>
        <source>IDS_RENAME</source>
        <translation>Yeniden adlandır...</translation>
    </message>
    <message>
        <source>IDS_RENAME_ALBUM</source>
        <translation>Albümü yeniden adlandır</translation>
    </message>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH</source>
        <translation>Çöp Kutusunu boşalt</translation>
    </message>
    <message>
        <source>IDS_TRASH</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>IDS_LOADING_PHOTOS</source>
        <translation>Fotoğraflar yükleniyor…</translation>
    </message>
    <message>
        <source>IDS_SORT_BY_DATE_TAKEN</source>
        <translation>Çekim tarihine göre</translation>
    </message>
    <message>
        <source>IDS_DELETE_PERMANENTLY</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT</source>
        <translation>Çöp Kutusu boş.
Silinen fotoğraflar burada %1 gün bekler, ardından tamamen kaldırılır.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_HINT_KEPT</source>
        <translation>Çöp Kutusu boş.
Silinen fotoğraflar, siz Çöp Kutusunu boşaltana kadar burada bekler.</translation>
    </message>
    <message>
        <source>IDS_EMPTY_TRASH_MESSAGE</source>
        <translation>Çöp Kutusundaki %1 fotoğrafın tümünü kalıcı olarak silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>IDS_TRASH_EXPIRY_FAILED</source>
        <translation>Çöp Kutusunda ayarların izin verdiğinden uzun süredir bulunan fotoğraflar kaldırılamadı. Çöp Kutusunda kalmaya devam ediyorlar; bir sonraki başlatmada yeniden denenecek.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILE_NAME</source>
        <translation>LumenCache yedeği %1</translation>
    </message>
    <message>
        <source>IDS_BACKUP_TITLE</source>
        <translation>Kasayı yedekle</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FILTER</source>
        <translation>LumenCache yedekleri (*.lcbackup)</translation>
    </message>
    <message>
        <source>IDS_BACKING_UP</source>
        <translation>Kasa yedekleniyor</translation>
    </message>
    <message>
        <source>IDS_RESTORE_TITLE</source>
        <translation>Yedekten geri yükle</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CHECKING</source>
        <translation>Arşivdeki fotoğraflar denetleniyor</translation>
    </message>
    <message>
        <source>IDS_RESTORING</source>
        <translation>Yedekten geri yükleniyor</translation>
    </message>
    <message>
        <source>IDS_RESTORE_OPENING</source>
        <translation>Yedek açılıyor</translation>
    </message>
    <message>
        <source>IDS_BACKUP_FAILED</source>
        <translation>Yedek oluşturulmadı.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_CANCELLED</source>
        <translation>Yedekleme iptal edildi; yedek dosyası yazılmadı.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_DONE</source>
        <translation>%1 fotoğraf %2 konumuna yedeklendi.</translation>
    </message>
    <message>
        <source>IDS_BACKUP_LEFT_OUT</source>
        <translation>Kasadaki hiçbir dosyayı göstermeyen %1 katalog kaydı dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FAILED</source>
        <translation>Hiçbir şey geri yüklenmedi; arşiv olduğu gibi duruyor.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CANCELLED</source>
        <translation>Geri yükleme iptal edildi; arşiv olduğu gibi duruyor.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DONE</source>
        <translation>%1 fotoğraf geri yüklendi, %2 fotoğraf zaten arşivdeydi.</translation>
    </message>
    <message>
        <source>IDS_STOP_BACKUP_QUESTION</source>
        <translation>Bir yedek yazılıyor. Durdurulup uygulamadan çıkılsın mı? Yedek dosyası saklanmaz.</translation>
    </message>
    <message>
        <source>IDS_STOP_RESTORE_QUESTION</source>
        <translation>Bir yedek geri yükleniyor. Durdurulup uygulamadan çıkılsın mı? Arşiv olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOTHING_NEW</source>
        <translation>İçe aktarılacak yeni bir şey yok: %1 dosyanın tümü zaten arşivde:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATES_MESSAGE</source>
        <translation>%1 dosya zaten arşivde:</translation>
    </message>
    <message>
        <source>IDS_IMPORT_DUPLICATE_CHECK_FAILED</source>
        <translation>Bu dosyalar arşivde aranamadı, bu nedenle bazıları artık arşivde iki kez bulunabilir: %1</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER_TITLE</source>
        <translation>Klasör içe aktar</translation>
    </message>
    <message>
        <source>IDS_LOOKING_FOR_PHOTOS</source>
        <translation>Fotoğraflar aranıyor…</translation>
    </message>
    <message>
        <source>IDS_CHECKING</source>
        <translation>Kasa denetleniyor</translation>
    </message>
    <message>
        <source>IDS_STOP_CHECK_QUESTION</source>
        <translation>Kasa hâlâ denetleniyor. Denetim durdurulup uygulamadan çıkılsın mı?</translation>
    </message>
    <message>
        <source>IDS_IMPORT_STOPPED</source>
        <translation>İçe aktarma, klasörlerin taranması bitmeden iptal edildi.</translation>
    </message>
    <message>
        <source>IDS_IMPORT_NOT_PICTURES</source>
        <translation>Resim olmayan %1 dosya dışarıda bırakıldı.</translation>
    </message>
</context>
<context>
    <name>IQLoginFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Merhaba %1</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>IDS_UNLOCK</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>IDS_LOCKUP</source>
        <translation>LumenCache şu anda kilitli.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Parola en az 6 karakter uzunluğunda olmalıdır.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>IDS_UNLOCK_WAIT</source>
        <translation>Çok fazla yanlış parola girildi. %1 sn sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>IDS_OPENING_VAULT</source>
        <translation>Kasa açılıyor…</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_OTHER_PASSWORD</source>
        <translation>Parola kabul edildi ancak kasanın anahtarı bu parolayla açılmıyor: ikisi ayrı ayrı değiştirilmiş. Kasayı açmak için kurtarma anahtarınızı yazın; ardından kasanın anahtarı bu parolayla mühürlenir.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_PROMPT</source>
        <translation>Kurtarma anahtarı:</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_WRONG</source>
        <translation>Bu kurtarma anahtarı kasayı açmıyor. Anahtarı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISTYPED</source>
        <translation>Bu bir kurtarma anahtarı değil: bir karakter yanlış yazılmış ya da eksik.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_DAMAGED</source>
        <translation>Kasanın anahtar dosyası hasarlı ya da daha yeni bir sürüme ait:
%1
Bu dosya olmadan korunan fotoğraflar açılamaz. Dosyayı bir kopyadan geri yükleyin ya da bir yedek kullanın.</translation>
    </message>
    <message>
        <source>IDS_VAULT_KEY_UNREADABLE</source>
        <translation>Kasanın anahtar dosyası okunamadı:
%1</translation>
    </message>
</context>
<context>
    <name>IQPhotoInfoPanel</name>
    <message>
        <source>IDS_INFO_NAME</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>IDS_INFO_SIZE</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>IDS_INFO_DIMENSIONS</source>
        <translation>Boyutlar</translation>
    </message>
    <message>
        <source>IDS_INFO_FILE_DATE</source>
        <translation>Dosya tarihi</translation>
    </message>
    <message>
        <source>IDS_INFO_ALBUMS</source>
        <translation>Albümler</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>IDS_INFO_BYTES</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>IDS_INFO_DATE_TAKEN</source>
        <translation>Çekim tarihi</translation>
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
        <translation>Kurtarma Anahtarınız</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_INTRO</source>
        <translation>Bu anahtarı not edin ve bu bilgisayardan ayrı bir yerde saklayın. Parola bir gün kaybolursa ya da artık uyuşmazsa fotoğraflarınızı bu anahtar açar. Yalnızca şimdi gösterilir ve hiçbir yerde saklanmaz.</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_CONFIRM</source>
        <translation>Anahtarın sizde olduğunu göstermek için yazın:</translation>
    </message>
    <message>
        <source>IDS_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_RECOVERY_KEY_MISMATCH</source>
        <translation>Bu, yukarıda gösterilen anahtar değil.</translation>
    </message>
</context>
<context>
    <name>IQRestoreThread</name>
    <message>
        <source>IDS_RESTORE_UNREADABLE</source>
        <translation>Yedek okunamadı: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_DAMAGED</source>
        <translation>Yedek hasarlı veya eksik.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NOT_A_BACKUP</source>
        <translation>Bu dosya bir LumenCache yedeği değil.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_UNSUPPORTED</source>
        <translation>Bu yedek LumenCache&apos;in daha yeni bir sürümüyle oluşturulmuş ya da üst bilgisi hasarlı.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_WRONG_PASSWORD</source>
        <translation>Bu parola, yedeğin oluşturulduğu parola değil.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_CATALOGUE_FAILED</source>
        <translation>Geri yüklenen fotoğraflar kataloğa eklenemedi: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_NO_STAGING</source>
        <translation>Veri klasöründe çalışma alanı oluşturulamadı.</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_UNWRITABLE</source>
        <translation>Fotoğraflar kasaya yazılamadı: %1</translation>
    </message>
    <message>
        <source>IDS_RESTORE_VAULT_LOCKED</source>
        <translation>Kasa kilitli. Kasanın parolasıyla kilidini açın ve yedeği yeniden geri yükleyin; hiçbir şey değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>IQSecurityFrame</name>
    <message>
        <source>IDS_SECURITY_LEVEL</source>
        <translation>Güvenlik düzeyi:</translation>
    </message>
    <message>
        <source>IDS_STANDARD</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>IDS_HIGH</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>IDS_LOCK_MINIMIZED</source>
        <translation>LumenCache simge durumuna küçültüldüğünde kilitle</translation>
    </message>
    <message>
        <source>IDS_STANDARD_INTRO</source>
        <translation>Standart düzey</translation>
    </message>
    <message>
        <source>IDS_HIGH_INTRO</source>
        <translation>Bu düzeyde, dışa aktarmak veya ayarları açmak için parolanızı yeniden girmeniz gerekir.</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK</source>
        <translation>Şu süre sonra otomatik kilitle:</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_OFF</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>IDS_AUTO_LOCK_MINUTES</source>
        <translation>%1 dk</translation>
    </message>
</context>
<context>
    <name>IQSettingsDialog</name>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>IDS_ACCOUNT</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>IDS_SECURITY</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>IDS_CLOSE</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>IDS_SECURITY_SAVE_FAILED</source>
        <translation>Güvenlik ayarları kaydedilemedi. Önceki ayarlar geçerliliğini koruyor.</translation>
    </message>
    <message>
        <source>IDS_GENERAL</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>IDS_GENERAL_SAVE_FAILED</source>
        <translation>Genel ayarlar kaydedilemedi. Önceki ayarlar geçerliliğini koruyor.</translation>
    </message>
</context>
<context>
    <name>IQSettingsFrame</name>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>IDS_CHANGE_PASSWORD</source>
        <translation>Parolayı değiştir...</translation>
    </message>
    <message>
        <source>IDS_DATA_PATH</source>
        <translation>Depolama konumu:</translation>
    </message>
    <message>
        <source>IDS_STORAGE_TIPS</source>
        <translation>* Özel fotoğraflarınız burada saklanır.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_RESET</source>
        <translation>Parolanız değiştirildi.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON</source>
        <translation>Fotoğraflar parolanızla kilitli</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF</source>
        <translation>Fotoğraflar program anahtarıyla</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_INTRO</source>
        <translation>Fotoğraflarınız, yalnızca parolanızın ya da kurtarma anahtarınızın açabildiği bir anahtarla şifrelidir.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_INTRO</source>
        <translation>Fotoğraflarınız programın kendi anahtarıyla şifrelidir: parola dosyaları değil, pencereyi kilitler.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_OFF</source>
        <translation>Kapat…</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_TURN_ON</source>
        <translation>Koru…</translation>
    </message>
</context>
<context>
    <name>IQVaultCheck</name>
    <message>
        <source>IDS_CHECKING_VAULT</source>
        <translation>Kasa denetleniyor…</translation>
    </message>
    <message>
        <source>IDS_CATALOGUE_RECOVERED</source>
        <translation>Katalog hasarlıydı ve okunamadı. %1 olarak saklandı ve yeni bir katalog oluşturuldu.

%2 fotoğraf kasadan &quot;%3&quot; albümüne kurtarıldı. Adları kurtarılamadı.</translation>
    </message>
    <message>
        <source>IDS_PHOTOS_RECOVERED</source>
        <translation>Kasada katalogda kaydı olmayan %1 fotoğraf bulundu. Bu fotoğraflar &quot;%2&quot; albümüne yerleştirildi.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>IDS_CHECK_PROBLEMS</source>
        <translation>Kasa tamamen denetlenemedi:</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_REMOVE</source>
        <translation>%1 kaldırılamadı.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_PUT_ASIDE</source>
        <translation>Hasarlı katalog kenara taşınamadığı için olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_CREATE</source>
        <translation>Yeni bir katalog oluşturulamadı.</translation>
    </message>
    <message>
        <source>IDS_CHECK_UNREADABLE</source>
        <translation>%1 okunamadı.</translation>
    </message>
    <message>
        <source>IDS_CHECK_CANNOT_WRITE</source>
        <translation>%1 yazılamadı.</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_NAME</source>
        <translation>Kurtarılan %1</translation>
    </message>
    <message>
        <source>IDS_RECOVERED_ALBUM</source>
        <translation>Kurtarılanlar</translation>
    </message>
</context>
<context>
    <name>IQVaultCheckReport</name>
    <message>
        <source>IDS_CHECK_MISSING</source>
        <translation>Dosyası kasada eksik olan %1 fotoğraf</translation>
    </message>
    <message>
        <source>IDS_CHECK_CUT</source>
        <translation>Dosyası yarıda kesilmiş %1 fotoğraf</translation>
    </message>
    <message>
        <source>IDS_CHECK_WRONG_SIZE</source>
        <translation>Dosyası fotoğrafın boyutunda olmayan %1 fotoğraf</translation>
    </message>
    <message>
        <source>IDS_CHECK_OUTSIDE</source>
        <translation>Kaydı kasa dışındaki bir dosyayı gösteren %1 fotoğraf</translation>
    </message>
    <message>
        <source>IDS_CHECK_CONTENT_CHANGED</source>
        <translation>İçeriği, içe aktarmada alınan sağlama toplamıyla artık eşleşmeyen %1 fotoğraf</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_THUMBNAIL</source>
        <translation>Küçük resmi eksik olan %1 fotoğraf</translation>
    </message>
    <message>
        <source>IDS_CHECK_ORPHANS</source>
        <translation>Kasada bulunup arşivde kaydı olmayan %1 dosya</translation>
    </message>
    <message>
        <source>IDS_CHECK_STRAY_THUMBNAILS</source>
        <translation>Fotoğrafı olmayan %1 küçük resim (bir sonraki başlatmada kaldırılır)</translation>
    </message>
    <message>
        <source>IDS_CHECK_CATALOGUE_DAMAGED</source>
        <translation>Katalog hasarlı. Programdan çıkıp yeniden başlatın: başlatma sırasında hasarlı katalog kenara alınır ve kasadaki tüm fotoğraflar kurtarılır.</translation>
    </message>
    <message>
        <source>IDS_CHECK_NOT_RUN</source>
        <translation>Kasa tamamen denetlenemedi:</translation>
    </message>
    <message>
        <source>IDS_CHECK_NO_PROBLEMS</source>
        <translation>Sorun bulunamadı.</translation>
    </message>
    <message>
        <source>IDS_CHECK_FOUND_PROBLEMS</source>
        <translation>Denetim sorunlar buldu:</translation>
    </message>
    <message>
        <source>IDS_CHECK_COUNTS</source>
        <translation>%1 fotoğraf kaydı ve %2 kasa dosyası denetlendi.</translation>
    </message>
    <message>
        <source>IDS_CHECK_HASH_COUNTS</source>
        <translation>%1 fotoğrafın içeriği sağlama toplamlarıyla karşılaştırıldı.</translation>
    </message>
    <message>
        <source>IDS_CHECK_STOPPED</source>
        <translation>Denetim durduruldu: %2 fotoğraftan %1 tanesinin içeriği karşılaştırıldı.</translation>
    </message>
    <message>
        <source>IDS_CHECK_AND_MORE</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_QUESTION</source>
        <translation>Kaydı olmayan %1 dosya &quot;%2&quot; albümüne kurtarılsın mı? Adları kayboldu: &quot;Kurtarılan 0001&quot; gibi adlandırılacaklar.</translation>
    </message>
    <message>
        <source>IDS_CHECK_REMOVE_QUESTION</source>
        <translation>Dosyaları eksik olan %1 fotoğraf arşivden kaldırılsın mı? Küçük resimleri de onlarla birlikte kaldırılır.</translation>
    </message>
    <message>
        <source>IDS_CHECK_RECOVER_FAILED</source>
        <translation>Dosyaların tümü kurtarılamadı:</translation>
    </message>
</context>
<context>
    <name>IQVaultConversionThread</name>
    <message>
        <source>IDS_CONVERSION_READ_BACK_DIFFERS</source>
        <translation>yeni kopya, yazıldığı gibi geri okunamadı</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_LOCKED</source>
        <translation>Kasa, dönüştürme sırasında kilitlendi. Parolanızla kilidini açıp yeniden başlatın: dönüştürme kaldığı yerden devam eder. Hiçbir şey kaybolmadı.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_CATALOGUE_FAILED</source>
        <translation>Dönüştürme durdu. %1 Hiçbir şey kaybolmadı; daha sonra yeniden başlatın, kaldığı yerden devam eder.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MORE_PHOTOS</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_DAMAGED</source>
        <translation>%1 hasarlı fotoğraf olduğu gibi bırakıldı, bu yüzden dönüştürme tamamlanmadı: %2. Hâlâ okunabilenleri dışa aktarın ya da bu fotoğrafları silin, ardından dönüştürmeyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ALBUM_DAMAGED</source>
        <translation>Bir albümün adı (numara %1) okunamadı, bu yüzden dönüştürme tamamlanmadı. Hiçbir şey kaybolmadı.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_MARKER_FAILED</source>
        <translation>Dönüştürme %1 içine kaydedilemedi (%2). Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_REMOVE_FAILED</source>
        <translation>%1 kaldırılamadı (%2).</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_ROW_CHANGED</source>
        <translation>%1 dönüştürülürken sürekli değişti. Yeniden başlatın: dönüştürme kaldığı yerden devam eder.</translation>
    </message>
    <message>
        <source>IDS_CONVERSION_WRITE_FAILED</source>
        <translation>%1 yeniden yazılamadı (%2). Olduğu gibi korunuyor. Biraz disk alanı boşaltıp yeniden başlatın: dönüştürme kaldığı yerden devam eder.</translation>
    </message>
</context>
<context>
    <name>IQVaultProtection</name>
    <message>
        <source>IDS_PROTECTION_PASSWORD</source>
        <translation>Parolanızı yazın:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_QUESTION</source>
        <translation>Kasa korunduğunda her fotoğraf, küçük resim ve ad, yalnızca parolanızın ya da kurtarma anahtarınızın açabildiği bir anahtarla yeniden şifrelenir. İkisini de kaybederseniz fotoğraflarınızı hiç kimse, bu programla bile, bir daha açamaz.

Tüm fotoğraflar şimdi dönüştürülür; büyük bir arşivde bu biraz zaman alır. Kasa korunsun mu?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_KEY_FAILED</source>
        <translation>Kasanın anahtar dosyası yazılamadı:
%1
Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_QUESTION</source>
        <translation>Koruma kapatıldığında her fotoğraf yeniden programın kendi anahtarına dönüştürülür: bu programa ve dosyalarınızın bir kopyasına sahip olan herkes onları açabilir. Koruma kapatılsın mı?</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_NO_KEY</source>
        <translation>Kasanın anahtarı açık değil. Pencereyi kilitleyin, kilidini yeniden açın ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>IDS_PROTECTING</source>
        <translation>Fotoğraflar korunuyor…</translation>
    </message>
    <message>
        <source>IDS_UNPROTECTING</source>
        <translation>Fotoğraflar geri dönüştürülüyor…</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_ON_DONE</source>
        <translation>Kasa parolanızla korunuyor.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_OFF_DONE</source>
        <translation>Kasa artık parolanızla korunmuyor.</translation>
    </message>
    <message>
        <source>IDS_PROTECTION_PAUSED</source>
        <translation>Durduruldu. Şimdiye kadar dönüştürülen fotoğraflar olduğu gibi kalır; kalanlar bir sonraki kilit açma işleminde dönüştürülür.</translation>
    </message>
</context>
<context>
    <name>IQWelcomeFrame</name>
    <message>
        <source>IDS_WELCOME</source>
        <translation>Merhaba %1, %2 uygulamasına hoş geldiniz</translation>
    </message>
    <message>
        <source>IDS_SETUP_PASSWORD</source>
        <translation>Lütfen parolanızı belirleyin</translation>
    </message>
    <message>
        <source>IDS_INPUT_PASSWORD</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>IDS_CONFIRM_PASSWORD</source>
        <translation>Parola onayı:</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LIMITION</source>
        <translation>* En az 6 karakter.</translation>
    </message>
    <message>
        <source>IDS_DONE</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_LENGTH_ERROR</source>
        <translation>Parola en az 6 karakter uzunluğunda olmalıdır.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_NOTMATCH</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_BLANK</source>
        <translation>Parola yalnızca boşluklardan oluşamaz.</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_SAVE_FAILED</source>
        <translation>Parola kaydedilemedi. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>IDS_IMPORT</source>
        <translation>İçe aktar...</translation>
    </message>
    <message>
        <source>IDS_SETTINGS</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>IDS_MENU_ACTUALSIZE</source>
        <translation>Gerçek boyut</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>IDS_MENU_FITIN</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>IDS_LOCK</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Çevrimiçi yardım</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Sık sorulan sorular</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Müşteri hizmetleriyle iletişim</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2026 Quorvan. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Telif hakkı &amp;copy; 2026 Quorvan. Tüm hakları saklıdır.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>IDS_PASSWORD</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>IDS_PASSWORD_INCORRECT</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>IDS_MENU_FULL_SCREEN</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>IDS_MENU_INFO</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW</source>
        <translation>Slayt gösterisi</translation>
    </message>
    <message>
        <source>IDS_MENU_SLIDESHOW_INTERVAL</source>
        <translation>Slayt gösterisi aralığı</translation>
    </message>
    <message>
        <source>IDS_SLIDESHOW_SECONDS</source>
        <translation>%1 saniye</translation>
    </message>
    <message>
        <source>IDS_VERSION</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>IDS_BACK_UP_VAULT</source>
        <translation>Kasayı yedekle…</translation>
    </message>
    <message>
        <source>IDS_RESTORE_FROM_BACKUP</source>
        <translation>Yedekten geri yükle…</translation>
    </message>
    <message>
        <source>IDS_IMPORT_FOLDER</source>
        <translation>Klasör içe aktar...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>IDS_TOOLS</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>IDS_CHECK_VAULT</source>
        <translation>Kasayı denetle...</translation>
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
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>IDS_ALREADY_RUNNING</source>
        <translation>LumenCache zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
</context>
</TS>
