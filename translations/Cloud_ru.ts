<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Cloud</name>
    <message>
        <source>preferences-cloud-history.window-title</source>
        <comment>Cloud uploads window: title of the uploads window</comment>
        <translation>История загрузок в облако</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-all</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Все</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-active</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Активные</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-expired</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Истёкшие</translation>
    </message>
    <message>
        <source>preferences-cloud-history.newest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>preferences-cloud-history.oldest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>preferences-cloud-history.largest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Сначала большие</translation>
    </message>
    <message>
        <source>preferences-cloud-history.smallest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Сначала маленькие</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-title</source>
        <comment>Cloud uploads window, title: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Очистить всю историю загрузок?</translation>
    </message>
    <message>
        <source>preferences-cloud-history.delete-from-cloud-and-clear</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Удалить из облака и очистить</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-only</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Очистить только историю</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-message</source>
        <comment>Cloud uploads window, message: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>«Удалить из облака и очистить» удаляет файлы из облачного хранилища и локальной истории.
«Очистить только историю» удаляет локальные записи, но оставляет файлы в облаке.</translation>
    </message>
    <message>
        <source>preferences-cloud-history.search-uploads</source>
        <comment>Cloud uploads window: placeholder of the search field</comment>
        <translation>Поиск загрузок...</translation>
    </message>
    <message>
        <source>preferences-cloud-history.filters</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-history</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>Очистить всю историю</translation>
    </message>
    <message>
        <source>preferences-cloud-history.provider</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expire-time</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>preferences-cloud-history.sort-by</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>preferences-cloud-history.reset-filters</source>
        <comment>Cloud uploads window: the popover&apos;s reset button, also offered by the empty state while a filter is in force</comment>
        <translation>Сбросить фильтры</translation>
    </message>
    <message>
        <source>preferences-cloud-history.dismiss</source>
        <comment>Cloud uploads window: button of the error banner</comment>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-uploads-yet</source>
        <comment>Cloud uploads window: empty state while neither a search text nor a filter is in force</comment>
        <translation>Загрузок пока нет</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-results-found</source>
        <comment>Cloud uploads window: empty state while a search text or a filter is in force</comment>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expired</source>
        <comment>Cloud uploads window: badge on the card and the preview of an upload whose expiry has passed</comment>
        <translation>Истёк</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count</source>
        <comment>Cloud uploads window: count badge of the upload history; %d is the number of uploads shown</comment>
        <translation>Загрузок: %d</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count-one</source>
        <comment>Cloud uploads window: count badge of the upload history when it shows exactly one upload; %d is that number</comment>
        <translation>Загрузок: %d</translation>
    </message>
    <message>
        <source>preferences-cloud-history.failed-to-delete</source>
        <comment>Cloud uploads window: error when deleting one upload record fails; the first %@ is the file name, the second %@ the lower-level error message</comment>
        <translation>Не удалось удалить %@: %@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.some-files-could-not-be-deleted</source>
        <comment>Cloud uploads window: error when deleting all upload records partly fails; %@ is the lower-level error message</comment>
        <translation>Не удалось удалить некоторые файлы: %@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-failed</source>
        <comment>Cloud uploads window: error when the upload history could not be cleared</comment>
        <translation>Не удалось очистить историю загрузок.</translation>
    </message>
    <message>
        <source>cloud-transfer.import-title</source>
        <comment>Cloud credential archive: title of the import sheet and of the open panel that picks the archive</comment>
        <translation>Импорт учётных данных облака</translation>
    </message>
    <message>
        <source>cloud-transfer.import-description</source>
        <comment>Cloud credential archive: description at the top of the import sheet</comment>
        <translation>Разблокируйте зашифрованный архив, чтобы загрузить его значения в форму облака.</translation>
    </message>
    <message>
        <source>cloud-transfer.selected-archive</source>
        <comment>Cloud credential archive: label of the chosen file on the import sheet</comment>
        <translation>Выбранный архив</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase field of the import and export sheets</comment>
        <translation>Парольная фраза архива</translation>
    </message>
    <message>
        <source>cloud-transfer.enter-archive-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase field of the import sheet</comment>
        <translation>Введите парольную фразу архива</translation>
    </message>
    <message>
        <source>cloud-transfer.export-title</source>
        <comment>Cloud credential archive: title of the export sheet and of the save panel that picks the destination</comment>
        <translation>Экспорт учётных данных облака</translation>
    </message>
    <message>
        <source>cloud-transfer.export-description</source>
        <comment>Cloud credential archive: description at the top of the export sheet</comment>
        <translation>Создайте зашифрованный архив, который можно импортировать на другом компьютере. Dezavovuru V не хранит парольную фразу этого архива.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents</source>
        <comment>Cloud credential archive: label of the summary of what the exported archive holds</comment>
        <translation>Содержимое архива</translation>
    </message>
    <message>
        <source>cloud-transfer.confirm-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase confirmation field of the export sheet</comment>
        <translation>Подтверждение парольной фразы</translation>
    </message>
    <message>
        <source>cloud-transfer.reenter-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase confirmation field of the export sheet</comment>
        <translation>Повторите парольную фразу архива</translation>
    </message>
    <message>
        <source>cloud-transfer.choose-destination</source>
        <comment>Cloud credential archive: button of the export sheet that picks where the archive is saved</comment>
        <translation>Выбрать место</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrases-do-not-match</source>
        <comment>Cloud credential archive: error of the export sheet when the two passphrases differ</comment>
        <translation>Парольные фразы не совпадают.</translation>
    </message>
    <message>
        <source>cloud-transfer.save-panel-message</source>
        <comment>Cloud credential archive: message of the save panel that picks where the exported archive goes</comment>
        <translation>Выберите, куда Dezavovuru V сохранит зашифрованный архив учётных данных.</translation>
    </message>
    <message>
        <source>cloud-transfer.chooser-message</source>
        <comment>Cloud credential archive: message of the open panel that picks the archive to import</comment>
        <translation>Выберите зашифрованный архив учётных данных Dezavovuru V.</translation>
    </message>
    <message>
        <source>cloud-transfer.imported-credentials-loaded</source>
        <comment>Cloud credential archive: notice in the cloud pane after an archive was unlocked and its values put into the form</comment>
        <translation>Импортированные учётные данные загружены. Проверьте значения и нажмите «Сохранить и проверить», чтобы применить их.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.invalid-archive</source>
        <comment>Error shown when an imported cloud credential archive is invalid</comment>
        <translation>Выбранный файл не является допустимым архивом учётных данных облака Dezavovuru V.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-archive-format</source>
        <comment>Error shown when imported cloud credential archive uses an unsupported encryption format</comment>
        <translation>Этот архив использует неподдерживаемый формат шифрования.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unlock-failed</source>
        <comment>Error shown when a cloud credential archive cannot be decrypted</comment>
        <translation>Не удалось разблокировать архив. Проверьте парольную фразу или выберите допустимый архив.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.randomization-failed</source>
        <comment>Error shown when secure random bytes cannot be generated for archive encryption</comment>
        <translation>Не удалось сгенерировать криптостойкие случайные байты для архива.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.passphrase-too-short-export</source>
        <comment>Error shown when export passphrase is too short. %d is the minimum length.</comment>
        <translation>Парольная фраза для экспорта должна содержать не менее %d символов.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-schema-version</source>
        <comment>Error shown when imported cloud credential archive has an unsupported schema version. %d is the archive schema version.</comment>
        <translation>Этот архив использует неподдерживаемую версию схемы %d.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents-summary</source>
        <comment>Cloud credential archive: summary of what the archive to export holds; the first %@ is the provider name, the second %@ the bucket name</comment>
        <translation>%@ • Бакет: %@</translation>
    </message>
    <message>
        <source>cloud-transfer.minimum-passphrase</source>
        <comment>Cloud credential archive: placeholder of the archive passphrase field; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>Не менее %d символов</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrase-too-short</source>
        <comment>Cloud credential archive: validation message when the archive passphrase is too short; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>Парольная фраза должна содержать не менее %d символов.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-saved</source>
        <comment>Cloud credential archive: success message after the credentials were exported; %@ is the path of the saved archive</comment>
        <translation>Зашифрованный архив сохранён в %@.</translation>
    </message>
    <message>
        <source>cloud-provider.aws-s3</source>
        <comment>Cloud provider display name</comment>
        <translation>AWS S3</translation>
    </message>
    <message>
        <source>cloud-provider.cloudflare-r2</source>
        <comment>Cloud provider display name</comment>
        <translation>Cloudflare R2</translation>
    </message>
    <message>
        <source>cloud-provider.google-drive</source>
        <comment>Cloud provider display name</comment>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>cloud-provider.vuro-cloud</source>
        <comment>Cloud provider display name for the free shared storage hosted by Vuro Dezavovuru</comment>
        <translation>Облако Vuro</translation>
    </message>
    <message>
        <source>cloud-expire.1-day</source>
        <comment>Cloud file expiration option label</comment>
        <translation>1 день</translation>
    </message>
    <message>
        <source>cloud-expire.3-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>3 дня</translation>
    </message>
    <message>
        <source>cloud-expire.7-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>cloud-expire.14-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>14 дней</translation>
    </message>
    <message>
        <source>cloud-expire.30-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>cloud-expire.60-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>60 дней</translation>
    </message>
    <message>
        <source>cloud-expire.90-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>90 дней</translation>
    </message>
    <message>
        <source>cloud-expire.permanent</source>
        <comment>Cloud file expiration option label</comment>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>cloud-operation.not-configured</source>
        <comment>Error shown when a cloud operation is attempted without cloud configuration</comment>
        <translation>Облачное хранилище не настроено. Настройте учётные данные в разделе «Настройки → Облако».</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-credentials</source>
        <comment>Cloud storage error: the access key or secret key is rejected</comment>
        <translation>Недействительные учётные данные облака. Проверьте Access Key и Secret Key.</translation>
    </message>
    <message>
        <source>cloud-operation.link-copied-uploading</source>
        <comment>Toast shown while a file uploads whose share link is already on the clipboard</comment>
        <translation>Ссылка скопирована, идёт загрузка...</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-response</source>
        <comment>Cloud storage error: the provider answers with a response that cannot be read</comment>
        <translation>Недопустимый ответ от поставщика облака.</translation>
    </message>
    <message>
        <source>cloud-operation.bucket-validation-failed</source>
        <comment>Cloud storage: message carried, with the HTTP status code, by the upload failure that the S3-compatible bucket check raises</comment>
        <translation>Ошибка проверки бакета</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.title</source>
        <comment>Manual image upload tab</comment>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.no-clipboard-image</source>
        <comment>Clipboard contains no uploadable image</comment>
        <translation>В буфере обмена нет изображения. Скопируйте изображение или файл изображения и повторите попытку.</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.clipboard-copy-failed</source>
        <comment>Upload succeeded but clipboard write failed</comment>
        <translation>Загружено, но скопировать ссылку не удалось. Скопируйте её на вкладке «Загрузка».</translation>
    </message>
    <message>
        <source>cloud-operation.failed-to-encode-keychain-value</source>
        <comment>Reason shown when a value cannot be encoded for the keyring</comment>
        <translation>Не удалось закодировать значение для связки ключей</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-request-url-or-method</source>
        <comment>Cloud storage: reason carried by the request-signing error when the request has no URL or method that can be signed</comment>
        <translation>Недопустимый URL или метод запроса</translation>
    </message>
    <message>
        <source>cloud-operation.file-too-large</source>
        <comment>Cloud storage error: the file is larger than the hosted storage accepts</comment>
        <translation>Этот файл слишком велик для Облака Vuro.</translation>
    </message>
    <message>
        <source>cloud-operation.unsupported-file-type</source>
        <comment>Cloud storage error: the hosted storage does not accept the file type</comment>
        <translation>Облако Vuro не принимает файлы этого типа.</translation>
    </message>
    <message>
        <source>cloud-operation.quota-exceeded</source>
        <comment>Cloud storage error: the hosted storage is full</comment>
        <translation>Хранилище Облака Vuro заполнено. Удалите старые загрузки или дождитесь истечения их срока.</translation>
    </message>
    <message>
        <source>cloud-operation.rate-limited</source>
        <comment>Cloud storage error: the daily upload limit of the hosted storage is reached</comment>
        <translation>Достигнут дневной лимит Облака Vuro. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-add-failed</source>
        <comment>Reason shown when adding a keyring item fails. %d is the status code.</comment>
        <translation>Не удалось добавить элемент связки ключей: %d</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-update-failed</source>
        <comment>Reason shown when a keyring item update fails. %d is the status code.</comment>
        <translation>Не удалось обновить элемент связки ключей: %d</translation>
    </message>
    <message>
        <source>cloud-operation.delete-failed</source>
        <comment>Cloud storage: failure reason when deleting a stored object fails; %@ is the body of the provider response</comment>
        <translation>Ошибка удаления: %@</translation>
    </message>
    <message>
        <source>cloud-operation.upload-failed</source>
        <comment>Cloud storage: error when a cloud request fails with an HTTP status; %d is the HTTP status code, %@ the provider-specific message</comment>
        <translation>Ошибка загрузки (HTTP %d): %@</translation>
    </message>
    <message>
        <source>cloud-operation.network-error</source>
        <comment>Error shown when a cloud request encounters a network error. %@ is the underlying network error message.</comment>
        <translation>Ошибка сети: %@</translation>
    </message>
    <message>
        <source>cloud-operation.file-not-found</source>
        <comment>Cloud storage: error when the local file to upload is missing; %@ is the file name</comment>
        <translation>Файл не найден: %@</translation>
    </message>
    <message>
        <source>cloud-operation.signing-failed</source>
        <comment>Cloud storage: error when signing a request fails; %@ is the lower-level reason</comment>
        <translation>Не удалось подписать запрос: %@</translation>
    </message>
    <message>
        <source>cloud-operation.keychain-error</source>
        <comment>Error shown when a cloud-related keyring operation fails. %@ is the lower-level reason.</comment>
        <translation>Ошибка связки ключей: %@</translation>
    </message>
    <message>
        <source>cloud-operation.copied-link-upload-failed</source>
        <comment>Error toast when an upload fails after its share link was already copied. %@ is the error message.</comment>
        <translation>Ошибка загрузки, скопированная ссылка не будет работать: %@</translation>
    </message>
    <message>
        <source>cloud-operation.get-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when reading the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Не удалось получить конфигурацию жизненного цикла: %@</translation>
    </message>
    <message>
        <source>cloud-operation.set-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when writing the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Не удалось задать конфигурацию жизненного цикла: %@</translation>
    </message>
    <message>
        <source>cloud-operation.delete-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when deleting the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Не удалось удалить конфигурацию жизненного цикла: %@</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.configure-cloud</source>
        <comment>Open cloud storage settings</comment>
        <translation>Настройки облака…</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-title</source>
        <comment>Image drop zone title</comment>
        <translation>Перетащите изображения сюда</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-description</source>
        <comment>Manual upload instructions</comment>
        <translation>Выберите или вставьте изображение, чтобы загрузить его в выбранное облачное хранилище. Ссылка копируется автоматически.</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.formats</source>
        <comment>Accepted upload image formats</comment>
        <translation>PNG, JPEG, GIF, WebP, TIFF, BMP и HEIC</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.browse</source>
        <comment>Choose images to upload</comment>
        <translation>Выбрать изображения…</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.paste</source>
        <comment>Upload clipboard image</comment>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.results</source>
        <comment>Manual upload results heading</comment>
        <translation>Ссылки на загрузки</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.copy-links</source>
        <comment>Copy all upload result links</comment>
        <translation>Копировать ссылки</translation>
    </message>
    <message>
        <source>cloud-password.not-configured</source>
        <comment>Cloud settings password check failure: no protection password has been set up</comment>
        <translation>Пароль защиты не задан.</translation>
    </message>
    <message>
        <source>cloud-password.keychain-access-denied</source>
        <comment>Cloud settings password check failure: access to the stored password in the keyring was refused</comment>
        <translation>Доступ к связке ключей не предоставлен. Разрешите доступ и повторите попытку.</translation>
    </message>
    <message>
        <source>cloud-password.keychain-interaction-unavailable</source>
        <comment>Cloud settings password check failure: the keyring cannot ask the user right now (it is locked)</comment>
        <translation>Взаимодействие со связкой ключей сейчас недоступно. Разблокируйте связку ключей и повторите попытку.</translation>
    </message>
    <message>
        <source>cloud-password.couldnt-read-saved-password</source>
        <comment>Cloud settings password check failure: the stored protection password cannot be read</comment>
        <translation>Не удалось прочитать сохранённый пароль защиты из связки ключей.</translation>
    </message>
    <message>
        <source>cloud-usage.loading-stats</source>
        <comment>Cloud usage: placeholder, beside a progress indicator, while usage figures load</comment>
        <translation>Загрузка статистики...</translation>
    </message>
    <message>
        <source>cloud-usage.storage</source>
        <comment>Cloud usage: label of the storage figure of both usage sections</comment>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>cloud-usage.objects</source>
        <comment>Cloud usage: label of the number of stored objects of the own storage</comment>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>cloud-usage.lifecycle</source>
        <comment>Cloud usage: label of the lifecycle rule of the own storage</comment>
        <translation>Жизненный цикл</translation>
    </message>
    <message>
        <source>cloud-usage.estimated-cost-per-month</source>
        <comment>Cloud usage: label of the estimated monthly storage cost of the own storage</comment>
        <translation>Прим. цена/мес.</translation>
    </message>
    <message>
        <source>cloud-usage.updated-prefix</source>
        <comment>Cloud usage: word before the time since the last fetch in the footer of the usage section</comment>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>cloud-usage.ago-suffix</source>
        <comment>Cloud usage: word after the time since the last fetch in the footer of the usage section</comment>
        <translation>назад</translation>
    </message>
    <message>
        <source>cloud-usage.cloud-status</source>
        <comment>Cloud usage: header of the usage section of the user&apos;s own storage</comment>
        <translation>Состояние облака</translation>
    </message>
    <message>
        <source>cloud-usage.none</source>
        <comment>Cloud usage: lifecycle value when the bucket has no lifecycle rule</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>cloud-usage.free-tier</source>
        <comment>Cloud usage: cost value when the estimated storage cost falls within the provider&apos;s free tier</comment>
        <translation>Бесплатный уровень</translation>
    </message>
    <message>
        <source>cloud-usage.not-configured</source>
        <comment>Cloud usage: message of the usage statistics when no storage is set up</comment>
        <translation>Облако не настроено</translation>
    </message>
    <message>
        <source>cloud-usage.couldnt-refresh-showing-cached</source>
        <comment>Cloud usage: message when a refresh failed while the cached figures stay on show</comment>
        <translation>Не удалось обновить статистику облака. Показаны кэшированные данные.</translation>
    </message>
    <message>
        <source>cloud-usage.missing-bucket-list-permission</source>
        <comment>Cloud usage: message of a failed listing of the own storage that lacks the bucket list permission</comment>
        <translation>Ошибка проверки состояния облака: нет разрешения на просмотр списка бакета (например, s3:ListBucket).</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-r2</source>
        <comment>Cloud usage: message of a failed listing of Cloudflare R2 storage that was refused</comment>
        <translation>Ошибка проверки состояния облака: нет авторизации. Проверьте конечную точку R2 и учётные данные API.</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-generic</source>
        <comment>Cloud usage: message of a failed listing of S3-compatible storage that was refused</comment>
        <translation>Ошибка проверки состояния облака: нет авторизации. Проверьте конечную точку, регион и учётные данные.</translation>
    </message>
    <message>
        <source>cloud-usage.vuro-cloud-section</source>
        <comment>Cloud usage: header of the usage section of the hosted storage</comment>
        <translation>Использование Облака Vuro</translation>
    </message>
    <message>
        <source>cloud-usage.files</source>
        <comment>Cloud usage: label of the number of stored files of the hosted storage</comment>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>cloud-usage.uploads-today</source>
        <comment>Cloud usage: label of the uploads of the last day against the daily limit of the hosted storage</comment>
        <translation>Загрузок сегодня</translation>
    </message>
    <message>
        <source>cloud-usage.max-file-size</source>
        <comment>Cloud usage: label of the largest upload the hosted storage accepts</comment>
        <translation>Макс. размер файла</translation>
    </message>
    <message>
        <source>cloud-usage.plan</source>
        <comment>Cloud usage: label of the storage plan of the hosted storage</comment>
        <translation>Тариф</translation>
    </message>
    <message>
        <source>cloud-usage.storage-used-of-quota</source>
        <comment>Cloud usage: storage usage of the hosted storage service; the first %@ is the used size, formatted as a byte count, the second %@ the storage quota, formatted as a byte count</comment>
        <translation>%@ из %@</translation>
    </message>
    <message>
        <source>cloud-usage.days-expire</source>
        <comment>Cloud usage: short label of the storage lifecycle rule; %d is the number of days before objects expire</comment>
        <translation>Срок: %d дн.</translation>
    </message>
    <message>
        <source>cloud-usage.list-objects-failed</source>
        <comment>Cloud usage: error when listing the bucket objects for the usage statistics fails; %@ is the body of the provider response</comment>
        <translation>Ошибка ListObjectsV2: %@</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-title</source>
        <comment>Cloud settings pane, title: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>Сбросить конфигурацию облака?</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-message</source>
        <comment>Cloud settings pane, message: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>Будут удалены все учётные данные облака, пароль защиты и настройки. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-title</source>
        <comment>Cloud settings pane, title: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>Импортировать учётные данные облака?</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-message</source>
        <comment>Cloud settings pane, message: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>Dezavovuru V загрузит импортированные значения в редактор. Текущая сохранённая конфигурация не изменится, пока вы не нажмёте «Сохранить и проверить».</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-alert-title</source>
        <comment>Cloud settings pane: title of the alerts that report the outcome of a credential import or export</comment>
        <translation>Перенос облака</translation>
    </message>
    <message>
        <source>cloud-settings.provider-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Поставщик облака</translation>
    </message>
    <message>
        <source>cloud-settings.access-key</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Ключ доступа</translation>
    </message>
    <message>
        <source>cloud-settings.region</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Регион</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Конечная точка</translation>
    </message>
    <message>
        <source>cloud-settings.expire-time</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>cloud-settings.expiry-not-active</source>
        <comment>Cloud settings pane: the expiry in the summary of a configured provider when the bucket has no auto-delete rule; %@ is the chosen expiry</comment>
        <translation>%@ — не действует: у бакета нет правила автоудаления, файлы хранятся, пока их не удалят</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Свой домен</translation>
    </message>
    <message>
        <source>cloud-settings.google-credentials-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Учётные данные Google Drive</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-id</source>
        <comment>Cloud settings pane: label of the Google Drive client ID field</comment>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-secret</source>
        <comment>Cloud settings pane: label of the Google Drive client secret field</comment>
        <translation>Секрет клиента</translation>
    </message>
    <message>
        <source>cloud-settings.google-setup-guide</source>
        <comment>Cloud settings pane: guide text of the Google Drive client credentials section</comment>
        <translation>Используйте собственные учётные данные, чтобы защитить конфиденциальность. Создайте OAuth Client ID типа «Desktop App» в Google Cloud Console.</translation>
    </message>
    <message>
        <source>cloud-settings.google-auth-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Авторизация Google</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorize</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Войти через Google</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorizing</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Авторизация…</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorized</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Авторизовано</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Папка Google Drive</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-name</source>
        <comment>Cloud settings pane: label of the Google Drive folder name field</comment>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-description</source>
        <comment>Cloud settings pane: explains the Google Drive folder name field</comment>
        <translation>Dadevovizas и видео будут сохраняться в этой папке на вашем Google Drive (по умолчанию: Vuro Dezavovuru).</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-section</source>
        <comment>Cloud settings pane, section title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Окно загрузок</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-title</source>
        <comment>Cloud settings pane, title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Положение окна</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-description</source>
        <comment>Cloud settings pane, description: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Выберите, где на экране открываются загрузки в облако</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-top</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-center</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>По центру</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-bottom</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>cloud-settings.stored-securely-in-keychain</source>
        <comment>Status text shown when cloud credentials are stored securely in the keyring</comment>
        <translation>Надёжно хранится в связке ключей</translation>
    </message>
    <message>
        <source>cloud-settings.edit</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>cloud-settings.skip</source>
        <comment>Cloud settings pane: skips a step of the protection-password flow</comment>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>cloud-settings.reset</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>cloud-settings.edit-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Введите пароль защиты, чтобы изменить учётные данные облака.</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Введите пароль защиты, чтобы импортировать учётные данные поверх текущей настройки облака.</translation>
    </message>
    <message>
        <source>cloud-settings.export-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Введите пароль защиты, чтобы экспортировать текущие учётные данные облака.</translation>
    </message>
    <message>
        <source>cloud-settings.password-required-title</source>
        <comment>Cloud settings pane: title of the password gate shown before credentials are edited, imported or exported</comment>
        <translation>Требуется пароль</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password</source>
        <comment>Cloud settings pane: title or placeholder of the protection password field</comment>
        <translation>Пароль защиты</translation>
    </message>
    <message>
        <source>cloud-settings.verify</source>
        <comment>Cloud settings pane: button of the password gate that checks the protection password</comment>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-reset-configuration</source>
        <comment>Cloud settings pane: button of the password gate that resets the cloud configuration instead</comment>
        <translation>Забыли пароль? Сбросить конфигурацию</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-title</source>
        <comment>Cloud settings pane, title: the first-time password setup view</comment>
        <translation>Защитите учётные данные облака</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-description</source>
        <comment>Cloud settings pane, description: the first-time password setup view</comment>
        <translation>Задайте пароль, чтобы предотвратить несанкционированный доступ к конфигурации облака. Этот пароль потребуется для просмотра и изменения учётных данных.</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password</source>
        <comment>Cloud settings pane: label of the field that confirms the protection password</comment>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>cloud-settings.set-password</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>cloud-settings.skip-for-now</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Пропустить пока</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-info</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Если вы забудете этот пароль, придётся сбросить конфигурацию облака и заново ввести все учётные данные.</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-title</source>
        <comment>Cloud settings pane: title of the alert that confirms skipping the first-time password setup</comment>
        <translation>Пропустить защиту паролем?</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-message</source>
        <comment>Cloud settings pane: message of the alert that confirms skipping the first-time password setup</comment>
        <translation>Без пароля любой, у кого есть доступ к вашему компьютеру, сможет просматривать и изменять ваши учётные данные облака. Настоятельно рекомендуем задать пароль.</translation>
    </message>
    <message>
        <source>cloud-settings.passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the first-time setup</comment>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-section</source>
        <comment>Cloud settings pane, section title: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Перенос</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive</source>
        <comment>Cloud settings pane: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Импортировать зашифрованный архив</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive-description</source>
        <comment>Cloud settings pane, description: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Загрузите ранее экспортированный облачный архив Dezavovuru V, чтобы заполнить эту форму.</translation>
    </message>
    <message>
        <source>cloud-settings.provider</source>
        <comment>Cloud settings pane: label of the provider picker of the credential form</comment>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>cloud-settings.provider-tooltip</source>
        <comment>Cloud settings pane: tooltip of the provider picker of the credential form</comment>
        <translation>Выберите поставщика облачного хранилища</translation>
    </message>
    <message>
        <source>cloud-settings.credentials-section</source>
        <comment>Cloud settings pane: title of the credentials section of the credential form</comment>
        <translation>Учётные данные</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-id</source>
        <comment>Cloud settings pane: label of the access key field of the credential form</comment>
        <translation>ID ключа доступа</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the access key field</comment>
        <translation>Ключ доступа вашего поставщика облака</translation>
    </message>
    <message>
        <source>cloud-settings.secret-access-key</source>
        <comment>Cloud settings pane: label of the secret key field of the credential form</comment>
        <translation>Секретный ключ доступа</translation>
    </message>
    <message>
        <source>cloud-settings.secret-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the secret key field</comment>
        <translation>Секретный ключ вашего поставщика облака</translation>
    </message>
    <message>
        <source>cloud-settings.storage-section</source>
        <comment>Cloud settings pane: title of the storage section of the credential form and of the upload-destination section</comment>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-name</source>
        <comment>Cloud settings pane: label of the bucket field of the credential form</comment>
        <translation>Имя бакета</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-tooltip</source>
        <comment>Cloud settings pane: tooltip of the bucket field</comment>
        <translation>Имя бакета S3 или R2</translation>
    </message>
    <message>
        <source>cloud-settings.region-tooltip</source>
        <comment>Cloud settings pane: tooltip of the region field</comment>
        <translation>Регион AWS (например, us-east-1)</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-s3</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for S3-compatible storage</comment>
        <translation>Необязательная своя конечная точка S3 для LocalStack или другого S3-совместимого хранилища</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-r2</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for Cloudflare R2</comment>
        <translation>URL конечной точки учётной записи R2</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain-tooltip</source>
        <comment>Cloud settings pane: tooltip of the custom domain field</comment>
        <translation>Домен для публичного доступа (необязательно)</translation>
    </message>
    <message>
        <source>cloud-settings.file-expiration-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Срок хранения файлов</translation>
    </message>
    <message>
        <source>cloud-settings.no-lifecycle-rule-warning</source>
        <comment>Cloud settings pane: shown when the expiry is permanent</comment>
        <translation>Правило жизненного цикла не будет задано. Файлы будут храниться постоянно, пока их не удалят вручную.</translation>
    </message>
    <message>
        <source>cloud-settings.lifecycle-rule-info</source>
        <comment>Cloud settings pane: shown when an auto-delete period is chosen</comment>
        <translation>В вашем бакете будет настроено правило жизненного цикла для автоматического удаления файлов по истечении выбранного срока. Удаление может занять до 24 часов после истечения срока.</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-section</source>
        <comment>Cloud settings pane: title of the protection password section of the credential form</comment>
        <translation>Пароль защиты</translation>
    </message>
    <message>
        <source>cloud-settings.password</source>
        <comment>Cloud settings pane: label of the protection password field of the credential form</comment>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>cloud-settings.password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password field</comment>
        <translation>Необязательный пароль для защиты учётных данных от несанкционированного доступа</translation>
    </message>
    <message>
        <source>cloud-settings.optional</source>
        <comment>Cloud settings pane: placeholder of an optional field</comment>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password confirmation field</comment>
        <translation>Повторите пароль защиты</translation>
    </message>
    <message>
        <source>cloud-settings.protection-recommendation</source>
        <comment>Cloud settings pane: recommendation shown in the protection password section of the credential form</comment>
        <translation>Рекомендуем задать пароль, чтобы защитить учётные данные облака от несанкционированного доступа. Этот пароль потребуется для просмотра и изменения конфигурации.</translation>
    </message>
    <message>
        <source>cloud-settings.connection-verified-successfully</source>
        <comment>Cloud settings pane: shown after the credentials were validated</comment>
        <translation>Соединение успешно проверено!</translation>
    </message>
    <message>
        <source>cloud-settings.limited-permissions-warning</source>
        <comment>Cloud settings pane: shown when they lack the permission to manage lifecycle rules</comment>
        <translation>Подключено с ограниченными правами. Автоочистка (правила жизненного цикла) недоступна — файлы будут храниться, пока их не удалят вручную.</translation>
    </message>
    <message>
        <source>cloud-settings.testing</source>
        <comment>Cloud settings pane: title of the save button while the credentials are validated</comment>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>cloud-settings.save-and-test</source>
        <comment>Cloud settings pane: button that saves the credential form and validates the credentials</comment>
        <translation>Сохранить и проверить</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-title</source>
        <comment>Cloud settings pane, title: confirmation before credentials are saved without a protection password</comment>
        <translation>Продолжить без пароля?</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-message</source>
        <comment>Cloud settings pane, message: confirmation before credentials are saved without a protection password</comment>
        <translation>Без пароля любой, у кого есть доступ к вашему компьютеру, сможет просматривать и изменять ваши учётные данные облака. Настоятельно рекомендуем задать пароль для защиты конфигурации.</translation>
    </message>
    <message>
        <source>cloud-settings.protection-passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the credential form</comment>
        <translation>Пароли защиты не совпадают.</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-title</source>
        <comment>Cloud settings pane, title: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Место загрузки</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Облако Vuro (бесплатно)</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Собственное хранилище</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Бесплатное общее хранилище от Dezavovuru V. Ссылки истекают автоматически; ограничения хранилища и загрузок задаёт сервер.</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Загрузка в ваше собственное хранилище AWS S3, Cloudflare R2 или Google Drive.</translation>
    </message>
    <message>
        <source>cloud-settings.vuro-cloud-expire-description</source>
        <comment>Cloud settings pane: describes the hosted storage&apos;s expiry picker</comment>
        <translation>Загруженные файлы и ссылки на них автоматически удаляются по истечении этого срока.</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-description</source>
        <comment>Cloud settings pane: description of the configured bucket; %@ is the bucket name</comment>
        <translation>Бакет: %@</translation>
    </message>
    <message>
        <source>cloud-settings.incorrect-password-attempts</source>
        <comment>Cloud settings pane: error when the settings password is wrong; %d is the number of failed attempts so far</comment>
        <translation>Неверный пароль. Повторите попытку. (Неудачных попыток: %d)</translation>
    </message>
    <message>
        <source>cloud-settings.password-minimum-length</source>
        <comment>Cloud settings pane: validation error when a new settings password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>Пароль должен содержать не менее %d символов.</translation>
    </message>
    <message>
        <source>cloud-settings.failed-to-save-password</source>
        <comment>Cloud settings pane: error when the settings password cannot be saved; %@ is the lower-level error message</comment>
        <translation>Не удалось сохранить пароль: %@</translation>
    </message>
    <message>
        <source>cloud-settings.google-connected-as</source>
        <comment>Cloud settings pane: label of the authorised Google account; %@ is the account&apos;s e-mail address</comment>
        <translation>Подключено как: %@</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-minimum-length</source>
        <comment>Cloud settings pane: validation error when the protection password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>Пароль защиты должен содержать не менее %d символов.</translation>
    </message>
    <message>
        <source>cloud-settings.configuration-saved-password-setup-failed</source>
        <comment>Cloud settings pane: validation error when the configuration was saved but setting up the password failed; %@ is the lower-level error message</comment>
        <translation>Конфигурация сохранена, но задать пароль не удалось: %@</translation>
    </message>
    <message>
        <source>network.file-unreadable</source>
        <comment>Upload and remote text recognition errors: the file to send cannot be read. %@ is the file&apos;s path.</comment>
        <translation>Не удалось прочитать файл для загрузки: %@</translation>
    </message>
    <message>
        <source>network.cancelled</source>
        <comment>Upload and remote text recognition errors: the request was cancelled</comment>
        <translation>Запрос отменён.</translation>
    </message>
    <message>
        <source>network.timed-out</source>
        <comment>Upload and remote text recognition errors: the server did not answer in time</comment>
        <translation>Время ожидания запроса истекло.</translation>
    </message>
    <message>
        <source>network.request-failed</source>
        <comment>Upload and remote text recognition errors: the request failed for a reason the system does not name</comment>
        <translation>Сетевой запрос не выполнен.</translation>
    </message>
    <message>
        <source>network.request-failed-with-reason</source>
        <comment>Upload and remote text recognition errors: the request failed. %@ is the reason.</comment>
        <translation>Сетевой запрос не выполнен: %@</translation>
    </message>
    <message>
        <source>network.only-http-addresses</source>
        <comment>Upload errors: reason the request failed when the server address is not an http or https address</comment>
        <translation>Загружать можно только по адресам http и https.</translation>
    </message>
    <message>
        <source>network.header-cannot-be-sent</source>
        <comment>Upload errors: reason the request failed when one of its headers holds characters that cannot be sent</comment>
        <translation>В запросе есть заголовок, который нельзя отправить.</translation>
    </message>
    <message>
        <source>network.secure-connections-unavailable</source>
        <comment>Upload errors: reason the request failed when the system has no TLS support</comment>
        <translation>Защищённые соединения недоступны в этой системе.</translation>
    </message>
    <message>
        <source>network.response-incomplete</source>
        <comment>Upload errors: reason the request failed when the server closed the connection in the middle of its answer</comment>
        <translation>Соединение закрылось до получения полного ответа.</translation>
    </message>
    <message>
        <source>network.response-invalid-length</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer gives an invalid length</comment>
        <translation>Ответ имеет недопустимую длину.</translation>
    </message>
    <message>
        <source>network.response-too-large</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer is larger than the program accepts</comment>
        <translation>Ответ слишком большой.</translation>
    </message>
    <message>
        <source>network.response-headers-too-large</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer are larger than the program accepts</comment>
        <translation>Заголовки ответа слишком большие.</translation>
    </message>
    <message>
        <source>network.response-not-http</source>
        <comment>Upload errors: reason the request failed when the server did not answer in HTTP</comment>
        <translation>Сервер ответил не по протоколу HTTP.</translation>
    </message>
    <message>
        <source>network.response-headers-malformed</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer cannot be read</comment>
        <translation>Заголовки ответа повреждены.</translation>
    </message>
    <message>
        <source>network.response-invalid-chunk</source>
        <comment>Upload errors: reason the request failed when a part of the server&apos;s chunked answer cannot be read</comment>
        <translation>Ответ содержит недопустимый фрагмент.</translation>
    </message>
    <message>
        <source>cloud-operation.no-browser-for-sign-in</source>
        <comment>Cloud settings pane: reason connecting Google Drive failed when no web browser could be opened for the sign-in page</comment>
        <translation>Не удалось открыть веб-браузер для страницы входа Google</translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-seconds</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole seconds, unit abbreviated</comment>
        <translation>
            <numerusform>%n сек.</numerusform>
            <numerusform>%n сек.</numerusform>
            <numerusform>%n сек.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-minutes</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole minutes, unit abbreviated</comment>
        <translation>
            <numerusform>%n мин.</numerusform>
            <numerusform>%n мин.</numerusform>
            <numerusform>%n мин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-hours</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole hours, unit abbreviated</comment>
        <translation>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-days</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole days</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>cloud-usage.elapsed-two-units</source>
        <comment>Cloud usage: time since the last fetch in two units, the larger first (&quot;2 min, 47 sec&quot;); the first %@ is the larger unit&apos;s count and unit, the second %@ the smaller one&apos;s</comment>
        <translation>%@ %@</translation>
    </message>
</context>
</TS>
