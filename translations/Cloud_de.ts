<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cloud</name>
    <message>
        <source>preferences-cloud-history.window-title</source>
        <comment>Cloud uploads window: title of the uploads window</comment>
        <translation>Cloud-Upload-Verlauf</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-all</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-active</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-expired</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>preferences-cloud-history.newest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>preferences-cloud-history.oldest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>preferences-cloud-history.largest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Größte zuerst</translation>
    </message>
    <message>
        <source>preferences-cloud-history.smallest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>Kleinste zuerst</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-title</source>
        <comment>Cloud uploads window, title: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Gesamten Upload-Verlauf leeren?</translation>
    </message>
    <message>
        <source>preferences-cloud-history.delete-from-cloud-and-clear</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Aus der Cloud löschen und leeren</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-only</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>Nur Verlauf leeren</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-message</source>
        <comment>Cloud uploads window, message: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>„Aus der Cloud löschen und leeren“ entfernt Dateien aus dem Cloud-Speicher und dem lokalen Verlauf.
„Nur Verlauf leeren“ entfernt die lokalen Einträge, behält aber die Dateien in der Cloud.</translation>
    </message>
    <message>
        <source>preferences-cloud-history.search-uploads</source>
        <comment>Cloud uploads window: placeholder of the search field</comment>
        <translation>Uploads durchsuchen …</translation>
    </message>
    <message>
        <source>preferences-cloud-history.filters</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-history</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>Gesamten Verlauf leeren</translation>
    </message>
    <message>
        <source>preferences-cloud-history.provider</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expire-time</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Ablaufzeit</translation>
    </message>
    <message>
        <source>preferences-cloud-history.sort-by</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>preferences-cloud-history.reset-filters</source>
        <comment>Cloud uploads window: the popover&apos;s reset button, also offered by the empty state while a filter is in force</comment>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>preferences-cloud-history.dismiss</source>
        <comment>Cloud uploads window: button of the error banner</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-uploads-yet</source>
        <comment>Cloud uploads window: empty state while neither a search text nor a filter is in force</comment>
        <translation>Noch keine Uploads</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-results-found</source>
        <comment>Cloud uploads window: empty state while a search text or a filter is in force</comment>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expired</source>
        <comment>Cloud uploads window: badge on the card and the preview of an upload whose expiry has passed</comment>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count</source>
        <comment>Cloud uploads window: count badge of the upload history; %d is the number of uploads shown</comment>
        <translation>%d Uploads</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count-one</source>
        <comment>Cloud uploads window: count badge of the upload history when it shows exactly one upload; %d is that number</comment>
        <translation>%d Upload</translation>
    </message>
    <message>
        <source>preferences-cloud-history.failed-to-delete</source>
        <comment>Cloud uploads window: error when deleting one upload record fails; the first %@ is the file name, the second %@ the lower-level error message</comment>
        <translation>%@ konnte nicht gelöscht werden: %@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.some-files-could-not-be-deleted</source>
        <comment>Cloud uploads window: error when deleting all upload records partly fails; %@ is the lower-level error message</comment>
        <translation>Einige Dateien konnten nicht gelöscht werden: %@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-failed</source>
        <comment>Cloud uploads window: error when the upload history could not be cleared</comment>
        <translation>Der Upload-Verlauf konnte nicht geleert werden.</translation>
    </message>
    <message>
        <source>cloud-transfer.import-title</source>
        <comment>Cloud credential archive: title of the import sheet and of the open panel that picks the archive</comment>
        <translation>Cloud-Zugangsdaten importieren</translation>
    </message>
    <message>
        <source>cloud-transfer.import-description</source>
        <comment>Cloud credential archive: description at the top of the import sheet</comment>
        <translation>Entsperren Sie das verschlüsselte Archiv, um seine Werte in das Cloud-Formular zu laden.</translation>
    </message>
    <message>
        <source>cloud-transfer.selected-archive</source>
        <comment>Cloud credential archive: label of the chosen file on the import sheet</comment>
        <translation>Ausgewähltes Archiv</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase field of the import and export sheets</comment>
        <translation>Archiv-Passphrase</translation>
    </message>
    <message>
        <source>cloud-transfer.enter-archive-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase field of the import sheet</comment>
        <translation>Archiv-Passphrase eingeben</translation>
    </message>
    <message>
        <source>cloud-transfer.export-title</source>
        <comment>Cloud credential archive: title of the export sheet and of the save panel that picks the destination</comment>
        <translation>Cloud-Zugangsdaten exportieren</translation>
    </message>
    <message>
        <source>cloud-transfer.export-description</source>
        <comment>Cloud credential archive: description at the top of the export sheet</comment>
        <translation>Erstellen Sie ein verschlüsseltes Archiv, das Sie auf einem anderen Rechner importieren können. Dezavovuru V speichert diese Archiv-Passphrase nicht.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents</source>
        <comment>Cloud credential archive: label of the summary of what the exported archive holds</comment>
        <translation>Archivinhalt</translation>
    </message>
    <message>
        <source>cloud-transfer.confirm-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase confirmation field of the export sheet</comment>
        <translation>Passphrase bestätigen</translation>
    </message>
    <message>
        <source>cloud-transfer.reenter-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase confirmation field of the export sheet</comment>
        <translation>Archiv-Passphrase erneut eingeben</translation>
    </message>
    <message>
        <source>cloud-transfer.choose-destination</source>
        <comment>Cloud credential archive: button of the export sheet that picks where the archive is saved</comment>
        <translation>Ziel auswählen</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrases-do-not-match</source>
        <comment>Cloud credential archive: error of the export sheet when the two passphrases differ</comment>
        <translation>Die Passphrasen stimmen nicht überein.</translation>
    </message>
    <message>
        <source>cloud-transfer.save-panel-message</source>
        <comment>Cloud credential archive: message of the save panel that picks where the exported archive goes</comment>
        <translation>Wählen Sie, wo Dezavovuru V das verschlüsselte Zugangsdaten-Archiv speichern soll.</translation>
    </message>
    <message>
        <source>cloud-transfer.chooser-message</source>
        <comment>Cloud credential archive: message of the open panel that picks the archive to import</comment>
        <translation>Wählen Sie ein verschlüsseltes Zugangsdaten-Archiv von Dezavovuru V.</translation>
    </message>
    <message>
        <source>cloud-transfer.imported-credentials-loaded</source>
        <comment>Cloud credential archive: notice in the cloud pane after an archive was unlocked and its values put into the form</comment>
        <translation>Importierte Zugangsdaten geladen. Prüfen Sie die Werte und klicken Sie dann auf „Speichern und testen“, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.invalid-archive</source>
        <comment>Error shown when an imported cloud credential archive is invalid</comment>
        <translation>Die ausgewählte Datei ist kein gültiges Cloud-Zugangsdaten-Archiv von Dezavovuru V.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-archive-format</source>
        <comment>Error shown when imported cloud credential archive uses an unsupported encryption format</comment>
        <translation>Dieses Archiv verwendet ein nicht unterstütztes Verschlüsselungsformat.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unlock-failed</source>
        <comment>Error shown when a cloud credential archive cannot be decrypted</comment>
        <translation>Das Archiv konnte nicht entsperrt werden. Prüfen Sie die Passphrase oder wählen Sie ein gültiges Archiv.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.randomization-failed</source>
        <comment>Error shown when secure random bytes cannot be generated for archive encryption</comment>
        <translation>Für das Archiv konnten keine sicheren Zufallsbytes erzeugt werden.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.passphrase-too-short-export</source>
        <comment>Error shown when export passphrase is too short. %d is the minimum length.</comment>
        <translation>Die Export-Passphrase muss mindestens %d Zeichen lang sein.</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-schema-version</source>
        <comment>Error shown when imported cloud credential archive has an unsupported schema version. %d is the archive schema version.</comment>
        <translation>Dieses Archiv verwendet die nicht unterstützte Schemaversion %d.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents-summary</source>
        <comment>Cloud credential archive: summary of what the archive to export holds; the first %@ is the provider name, the second %@ the bucket name</comment>
        <translation>%@ • Bucket-Name: %@</translation>
    </message>
    <message>
        <source>cloud-transfer.minimum-passphrase</source>
        <comment>Cloud credential archive: placeholder of the archive passphrase field; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>Mindestens %d Zeichen</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrase-too-short</source>
        <comment>Cloud credential archive: validation message when the archive passphrase is too short; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>Die Passphrase muss mindestens %d Zeichen lang sein.</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-saved</source>
        <comment>Cloud credential archive: success message after the credentials were exported; %@ is the path of the saved archive</comment>
        <translation>Verschlüsseltes Archiv unter %@ gespeichert.</translation>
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
        <translation>Vuro-Cloud</translation>
    </message>
    <message>
        <source>cloud-expire.1-day</source>
        <comment>Cloud file expiration option label</comment>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>cloud-expire.3-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>cloud-expire.7-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>cloud-expire.14-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>14 Tage</translation>
    </message>
    <message>
        <source>cloud-expire.30-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>cloud-expire.60-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>60 Tage</translation>
    </message>
    <message>
        <source>cloud-expire.90-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>cloud-expire.permanent</source>
        <comment>Cloud file expiration option label</comment>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>cloud-operation.not-configured</source>
        <comment>Error shown when a cloud operation is attempted without cloud configuration</comment>
        <translation>Der Cloud-Speicher ist nicht eingerichtet. Bitte richten Sie Ihre Zugangsdaten unter Einstellungen → Cloud-Speicher ein.</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-credentials</source>
        <comment>Cloud storage error: the access key or secret key is rejected</comment>
        <translation>Ungültige Cloud-Zugangsdaten. Bitte prüfen Sie Ihren Zugriffsschlüssel und Ihren geheimen Zugriffsschlüssel.</translation>
    </message>
    <message>
        <source>cloud-operation.link-copied-uploading</source>
        <comment>Toast shown while a file uploads whose share link is already on the clipboard</comment>
        <translation>Link kopiert, wird hochgeladen …</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-response</source>
        <comment>Cloud storage error: the provider answers with a response that cannot be read</comment>
        <translation>Ungültige Antwort des Cloud-Anbieters.</translation>
    </message>
    <message>
        <source>cloud-operation.bucket-validation-failed</source>
        <comment>Cloud storage: message carried, with the HTTP status code, by the upload failure that the S3-compatible bucket check raises</comment>
        <translation>Bucket-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.title</source>
        <comment>Manual image upload tab</comment>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.no-clipboard-image</source>
        <comment>Clipboard contains no uploadable image</comment>
        <translation>Die Zwischenablage enthält kein Bild. Kopieren Sie ein Bild oder eine Bilddatei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.clipboard-copy-failed</source>
        <comment>Upload succeeded but clipboard write failed</comment>
        <translation>Hochgeladen, aber der Link konnte nicht kopiert werden. Kopieren Sie ihn im Reiter „Hochladen“.</translation>
    </message>
    <message>
        <source>cloud-operation.failed-to-encode-keychain-value</source>
        <comment>Reason shown when a value cannot be encoded for the keyring</comment>
        <translation>Schlüsselbund-Wert konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-request-url-or-method</source>
        <comment>Cloud storage: reason carried by the request-signing error when the request has no URL or method that can be signed</comment>
        <translation>Ungültige Anfrage-URL oder -Methode</translation>
    </message>
    <message>
        <source>cloud-operation.file-too-large</source>
        <comment>Cloud storage error: the file is larger than the hosted storage accepts</comment>
        <translation>Diese Datei ist zu groß für die Vuro-Cloud.</translation>
    </message>
    <message>
        <source>cloud-operation.unsupported-file-type</source>
        <comment>Cloud storage error: the hosted storage does not accept the file type</comment>
        <translation>Die Vuro-Cloud akzeptiert diesen Dateityp nicht.</translation>
    </message>
    <message>
        <source>cloud-operation.quota-exceeded</source>
        <comment>Cloud storage error: the hosted storage is full</comment>
        <translation>Der Speicher der Vuro-Cloud ist voll. Bitte löschen Sie alte Uploads oder warten Sie, bis sie ablaufen.</translation>
    </message>
    <message>
        <source>cloud-operation.rate-limited</source>
        <comment>Cloud storage error: the daily upload limit of the hosted storage is reached</comment>
        <translation>Das Tageslimit der Vuro-Cloud ist erreicht. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-add-failed</source>
        <comment>Reason shown when adding a keyring item fails. %d is the status code.</comment>
        <translation>Hinzufügen des Schlüsselbund-Eintrags fehlgeschlagen: %d</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-update-failed</source>
        <comment>Reason shown when a keyring item update fails. %d is the status code.</comment>
        <translation>Aktualisieren des Schlüsselbund-Eintrags fehlgeschlagen: %d</translation>
    </message>
    <message>
        <source>cloud-operation.delete-failed</source>
        <comment>Cloud storage: failure reason when deleting a stored object fails; %@ is the body of the provider response</comment>
        <translation>Löschen fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>cloud-operation.upload-failed</source>
        <comment>Cloud storage: error when a cloud request fails with an HTTP status; %d is the HTTP status code, %@ the provider-specific message</comment>
        <translation>Hochladen fehlgeschlagen (HTTP %d): %@</translation>
    </message>
    <message>
        <source>cloud-operation.network-error</source>
        <comment>Error shown when a cloud request encounters a network error. %@ is the underlying network error message.</comment>
        <translation>Netzwerkfehler: %@</translation>
    </message>
    <message>
        <source>cloud-operation.file-not-found</source>
        <comment>Cloud storage: error when the local file to upload is missing; %@ is the file name</comment>
        <translation>Datei nicht gefunden: %@</translation>
    </message>
    <message>
        <source>cloud-operation.signing-failed</source>
        <comment>Cloud storage: error when signing a request fails; %@ is the lower-level reason</comment>
        <translation>Signieren der Anfrage fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>cloud-operation.keychain-error</source>
        <comment>Error shown when a cloud-related keyring operation fails. %@ is the lower-level reason.</comment>
        <translation>Schlüsselbund-Fehler: %@</translation>
    </message>
    <message>
        <source>cloud-operation.copied-link-upload-failed</source>
        <comment>Error toast when an upload fails after its share link was already copied. %@ is the error message.</comment>
        <translation>Hochladen fehlgeschlagen, der kopierte Link funktioniert nicht: %@</translation>
    </message>
    <message>
        <source>cloud-operation.get-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when reading the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Lebenszyklus-Konfiguration konnte nicht abgerufen werden: %@</translation>
    </message>
    <message>
        <source>cloud-operation.set-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when writing the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Lebenszyklus-Konfiguration konnte nicht festgelegt werden: %@</translation>
    </message>
    <message>
        <source>cloud-operation.delete-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when deleting the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>Lebenszyklus-Konfiguration konnte nicht gelöscht werden: %@</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.configure-cloud</source>
        <comment>Open cloud storage settings</comment>
        <translation>Cloud-Einstellungen …</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-title</source>
        <comment>Image drop zone title</comment>
        <translation>Bilder hier ablegen</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-description</source>
        <comment>Manual upload instructions</comment>
        <translation>Durchsuchen Sie Ihre Dateien oder fügen Sie ein Bild ein, um es in den ausgewählten Cloud-Speicher hochzuladen. Der Link wird automatisch kopiert.</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.formats</source>
        <comment>Accepted upload image formats</comment>
        <translation>PNG, JPEG, GIF, WebP, TIFF, BMP und HEIC</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.browse</source>
        <comment>Choose images to upload</comment>
        <translation>Bilder durchsuchen …</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.paste</source>
        <comment>Upload clipboard image</comment>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.results</source>
        <comment>Manual upload results heading</comment>
        <translation>Hochgeladene Links</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.copy-links</source>
        <comment>Copy all upload result links</comment>
        <translation>Links kopieren</translation>
    </message>
    <message>
        <source>cloud-password.not-configured</source>
        <comment>Cloud settings password check failure: no protection password has been set up</comment>
        <translation>Es ist kein Schutzpasswort eingerichtet.</translation>
    </message>
    <message>
        <source>cloud-password.keychain-access-denied</source>
        <comment>Cloud settings password check failure: access to the stored password in the keyring was refused</comment>
        <translation>Der Zugriff auf den Schlüsselbund wurde nicht gewährt. Erlauben Sie den Zugriff und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cloud-password.keychain-interaction-unavailable</source>
        <comment>Cloud settings password check failure: the keyring cannot ask the user right now (it is locked)</comment>
        <translation>Der Schlüsselbund ist derzeit nicht verfügbar. Entsperren Sie Ihren Schlüsselbund und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cloud-password.couldnt-read-saved-password</source>
        <comment>Cloud settings password check failure: the stored protection password cannot be read</comment>
        <translation>Das gespeicherte Schutzpasswort konnte nicht aus dem Schlüsselbund gelesen werden.</translation>
    </message>
    <message>
        <source>cloud-usage.loading-stats</source>
        <comment>Cloud usage: placeholder, beside a progress indicator, while usage figures load</comment>
        <translation>Statistiken werden geladen …</translation>
    </message>
    <message>
        <source>cloud-usage.storage</source>
        <comment>Cloud usage: label of the storage figure of both usage sections</comment>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>cloud-usage.objects</source>
        <comment>Cloud usage: label of the number of stored objects of the own storage</comment>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>cloud-usage.lifecycle</source>
        <comment>Cloud usage: label of the lifecycle rule of the own storage</comment>
        <translation>Lebenszyklus</translation>
    </message>
    <message>
        <source>cloud-usage.estimated-cost-per-month</source>
        <comment>Cloud usage: label of the estimated monthly storage cost of the own storage</comment>
        <translation>Geschätzte Kosten/Monat</translation>
    </message>
    <message>
        <source>cloud-usage.updated-prefix</source>
        <comment>Cloud usage: word before the time since the last fetch in the footer of the usage section</comment>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>cloud-usage.ago-suffix</source>
        <comment>Cloud usage: word after the time since the last fetch in the footer of the usage section</comment>
        <translation>zuvor</translation>
    </message>
    <message>
        <source>cloud-usage.cloud-status</source>
        <comment>Cloud usage: header of the usage section of the user&apos;s own storage</comment>
        <translation>Cloud-Status</translation>
    </message>
    <message>
        <source>cloud-usage.none</source>
        <comment>Cloud usage: lifecycle value when the bucket has no lifecycle rule</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>cloud-usage.free-tier</source>
        <comment>Cloud usage: cost value when the estimated storage cost falls within the provider&apos;s free tier</comment>
        <translation>Kostenloses Kontingent</translation>
    </message>
    <message>
        <source>cloud-usage.not-configured</source>
        <comment>Cloud usage: message of the usage statistics when no storage is set up</comment>
        <translation>Cloud nicht eingerichtet</translation>
    </message>
    <message>
        <source>cloud-usage.couldnt-refresh-showing-cached</source>
        <comment>Cloud usage: message when a refresh failed while the cached figures stay on show</comment>
        <translation>Cloud-Statistiken konnten nicht aktualisiert werden. Zwischengespeicherte Daten werden angezeigt.</translation>
    </message>
    <message>
        <source>cloud-usage.missing-bucket-list-permission</source>
        <comment>Cloud usage: message of a failed listing of the own storage that lacks the bucket list permission</comment>
        <translation>Cloud-Statusprüfung fehlgeschlagen: Berechtigung zum Auflisten des Buckets fehlt (z. B. s3:ListBucket).</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-r2</source>
        <comment>Cloud usage: message of a failed listing of Cloudflare R2 storage that was refused</comment>
        <translation>Cloud-Statusprüfung fehlgeschlagen: nicht autorisiert. Prüfen Sie den R2-Endpunkt und die API-Zugangsdaten.</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-generic</source>
        <comment>Cloud usage: message of a failed listing of S3-compatible storage that was refused</comment>
        <translation>Cloud-Statusprüfung fehlgeschlagen: nicht autorisiert. Prüfen Sie Endpunkt, Region und Zugangsdaten.</translation>
    </message>
    <message>
        <source>cloud-usage.vuro-cloud-section</source>
        <comment>Cloud usage: header of the usage section of the hosted storage</comment>
        <translation>Nutzung der Vuro-Cloud</translation>
    </message>
    <message>
        <source>cloud-usage.files</source>
        <comment>Cloud usage: label of the number of stored files of the hosted storage</comment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>cloud-usage.uploads-today</source>
        <comment>Cloud usage: label of the uploads of the last day against the daily limit of the hosted storage</comment>
        <translation>Uploads heute</translation>
    </message>
    <message>
        <source>cloud-usage.max-file-size</source>
        <comment>Cloud usage: label of the largest upload the hosted storage accepts</comment>
        <translation>Max. Dateigröße</translation>
    </message>
    <message>
        <source>cloud-usage.plan</source>
        <comment>Cloud usage: label of the storage plan of the hosted storage</comment>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>cloud-usage.storage-used-of-quota</source>
        <comment>Cloud usage: storage usage of the hosted storage service; the first %@ is the used size, formatted as a byte count, the second %@ the storage quota, formatted as a byte count</comment>
        <translation>%@ von %@</translation>
    </message>
    <message>
        <source>cloud-usage.days-expire</source>
        <comment>Cloud usage: short label of the storage lifecycle rule; %d is the number of days before objects expire</comment>
        <translation>Ablauf nach %d T.</translation>
    </message>
    <message>
        <source>cloud-usage.list-objects-failed</source>
        <comment>Cloud usage: error when listing the bucket objects for the usage statistics fails; %@ is the body of the provider response</comment>
        <translation>ListObjectsV2 fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-title</source>
        <comment>Cloud settings pane, title: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>Cloud-Konfiguration zurücksetzen?</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-message</source>
        <comment>Cloud settings pane, message: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>Dadurch werden alle Cloud-Zugangsdaten, das Schutzpasswort und die Einstellungen entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-title</source>
        <comment>Cloud settings pane, title: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>Cloud-Zugangsdaten importieren?</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-message</source>
        <comment>Cloud settings pane, message: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>Dezavovuru V lädt die importierten Werte in den Editor. Ihre aktuell gespeicherte Konfiguration bleibt unverändert, bis Sie auf „Speichern und testen“ klicken.</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-alert-title</source>
        <comment>Cloud settings pane: title of the alerts that report the outcome of a credential import or export</comment>
        <translation>Cloud-Übertragung</translation>
    </message>
    <message>
        <source>cloud-settings.provider-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Cloud-Anbieter</translation>
    </message>
    <message>
        <source>cloud-settings.access-key</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Zugriffsschlüssel</translation>
    </message>
    <message>
        <source>cloud-settings.region</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Speicherregion</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <source>cloud-settings.expire-time</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Ablaufzeit</translation>
    </message>
    <message>
        <source>cloud-settings.expiry-not-active</source>
        <comment>Cloud settings pane: the expiry in the summary of a configured provider when the bucket has no auto-delete rule; %@ is the chosen expiry</comment>
        <translation>%@ – nicht aktiv: Der Bucket hat keine Regel zum automatischen Löschen, Dateien bleiben bis zum Löschen erhalten</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>Eigene Domain</translation>
    </message>
    <message>
        <source>cloud-settings.google-credentials-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google Drive-Zugangsdaten</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-id</source>
        <comment>Cloud settings pane: label of the Google Drive client ID field</comment>
        <translation>Client-ID</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-secret</source>
        <comment>Cloud settings pane: label of the Google Drive client secret field</comment>
        <translation>Client-Geheimnis</translation>
    </message>
    <message>
        <source>cloud-settings.google-setup-guide</source>
        <comment>Cloud settings pane: guide text of the Google Drive client credentials section</comment>
        <translation>Verwenden Sie Ihre eigenen Zugangsdaten, um Ihre Privatsphäre zu schützen. Erstellen Sie in Ihrer Google Cloud Console eine OAuth-Client-ID für eine Desktop-Anwendung.</translation>
    </message>
    <message>
        <source>cloud-settings.google-auth-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google-Autorisierung</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorize</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Mit Google autorisieren</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorizing</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Wird autorisiert …</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorized</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>Autorisiert</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google Drive-Ordner</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-name</source>
        <comment>Cloud settings pane: label of the Google Drive folder name field</comment>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-description</source>
        <comment>Cloud settings pane: explains the Google Drive folder name field</comment>
        <translation>Dadevovizas und Videos werden in diesem Ordner in Ihrem Google Drive gespeichert (Standard: Vuro Dezavovuru).</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-section</source>
        <comment>Cloud settings pane, section title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Upload-Fenster</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-title</source>
        <comment>Cloud settings pane, title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Schwebende Position</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-description</source>
        <comment>Cloud settings pane, description: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>Wählen Sie, wo „Cloud-Uploads“ auf dem Bildschirm geöffnet wird</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-top</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-center</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-bottom</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>cloud-settings.stored-securely-in-keychain</source>
        <comment>Status text shown when cloud credentials are stored securely in the keyring</comment>
        <translation>Sicher im Schlüsselbund gespeichert</translation>
    </message>
    <message>
        <source>cloud-settings.edit</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>cloud-settings.skip</source>
        <comment>Cloud settings pane: skips a step of the protection-password flow</comment>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>cloud-settings.reset</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>cloud-settings.edit-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Geben Sie Ihr Schutzpasswort ein, um die Cloud-Zugangsdaten zu bearbeiten.</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Geben Sie Ihr Schutzpasswort ein, um Zugangsdaten über die aktuelle Cloud-Einrichtung zu importieren.</translation>
    </message>
    <message>
        <source>cloud-settings.export-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>Geben Sie Ihr Schutzpasswort ein, um die aktuellen Cloud-Zugangsdaten zu exportieren.</translation>
    </message>
    <message>
        <source>cloud-settings.password-required-title</source>
        <comment>Cloud settings pane: title of the password gate shown before credentials are edited, imported or exported</comment>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password</source>
        <comment>Cloud settings pane: title or placeholder of the protection password field</comment>
        <translation>Schutzpasswort</translation>
    </message>
    <message>
        <source>cloud-settings.verify</source>
        <comment>Cloud settings pane: button of the password gate that checks the protection password</comment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-reset-configuration</source>
        <comment>Cloud settings pane: button of the password gate that resets the cloud configuration instead</comment>
        <translation>Passwort vergessen? Konfiguration zurücksetzen</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-title</source>
        <comment>Cloud settings pane, title: the first-time password setup view</comment>
        <translation>Schützen Sie Ihre Cloud-Zugangsdaten</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-description</source>
        <comment>Cloud settings pane, description: the first-time password setup view</comment>
        <translation>Legen Sie ein Passwort fest, um unbefugten Zugriff auf Ihre Cloud-Konfiguration zu verhindern. Dieses Passwort wird benötigt, um Ihre Zugangsdaten anzuzeigen oder zu bearbeiten.</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password</source>
        <comment>Cloud settings pane: label of the field that confirms the protection password</comment>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>cloud-settings.set-password</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>cloud-settings.skip-for-now</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-info</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>Wenn Sie dieses Passwort vergessen, müssen Sie Ihre Cloud-Konfiguration zurücksetzen und alle Zugangsdaten neu eingeben.</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-title</source>
        <comment>Cloud settings pane: title of the alert that confirms skipping the first-time password setup</comment>
        <translation>Passwortschutz überspringen?</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-message</source>
        <comment>Cloud settings pane: message of the alert that confirms skipping the first-time password setup</comment>
        <translation>Ohne Passwort kann jeder mit Zugang zu Ihrem Rechner Ihre Cloud-Zugangsdaten einsehen und ändern. Wir empfehlen dringend, ein Passwort festzulegen.</translation>
    </message>
    <message>
        <source>cloud-settings.passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the first-time setup</comment>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-section</source>
        <comment>Cloud settings pane, section title: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive</source>
        <comment>Cloud settings pane: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Verschlüsseltes Archiv importieren</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive-description</source>
        <comment>Cloud settings pane, description: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>Ein zuvor exportiertes Cloud-Archiv von Dezavovuru V laden, um dieses Formular vorauszufüllen.</translation>
    </message>
    <message>
        <source>cloud-settings.provider</source>
        <comment>Cloud settings pane: label of the provider picker of the credential form</comment>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>cloud-settings.provider-tooltip</source>
        <comment>Cloud settings pane: tooltip of the provider picker of the credential form</comment>
        <translation>Wählen Sie Ihren Cloud-Speicher-Anbieter</translation>
    </message>
    <message>
        <source>cloud-settings.credentials-section</source>
        <comment>Cloud settings pane: title of the credentials section of the credential form</comment>
        <translation>Zugangsdaten</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-id</source>
        <comment>Cloud settings pane: label of the access key field of the credential form</comment>
        <translation>Zugriffsschlüssel-ID</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the access key field</comment>
        <translation>Der Zugriffsschlüssel Ihres Cloud-Anbieters</translation>
    </message>
    <message>
        <source>cloud-settings.secret-access-key</source>
        <comment>Cloud settings pane: label of the secret key field of the credential form</comment>
        <translation>Geheimer Zugriffsschlüssel</translation>
    </message>
    <message>
        <source>cloud-settings.secret-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the secret key field</comment>
        <translation>Der geheime Schlüssel Ihres Cloud-Anbieters</translation>
    </message>
    <message>
        <source>cloud-settings.storage-section</source>
        <comment>Cloud settings pane: title of the storage section of the credential form and of the upload-destination section</comment>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-name</source>
        <comment>Cloud settings pane: label of the bucket field of the credential form</comment>
        <translation>Bucket-Name</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-tooltip</source>
        <comment>Cloud settings pane: tooltip of the bucket field</comment>
        <translation>Name des S3- oder R2-Buckets</translation>
    </message>
    <message>
        <source>cloud-settings.region-tooltip</source>
        <comment>Cloud settings pane: tooltip of the region field</comment>
        <translation>AWS-Region (z. B. us-east-1)</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-s3</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for S3-compatible storage</comment>
        <translation>Optionaler eigener S3-Endpunkt für LocalStack oder anderen S3-kompatiblen Speicher</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-r2</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for Cloudflare R2</comment>
        <translation>Endpunkt-URL des R2-Kontos</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain-tooltip</source>
        <comment>Cloud settings pane: tooltip of the custom domain field</comment>
        <translation>Domain für öffentlichen Zugriff (optional)</translation>
    </message>
    <message>
        <source>cloud-settings.file-expiration-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Dateiablauf</translation>
    </message>
    <message>
        <source>cloud-settings.no-lifecycle-rule-warning</source>
        <comment>Cloud settings pane: shown when the expiry is permanent</comment>
        <translation>Es wird keine Lebenszyklusregel festgelegt. Dateien bleiben dauerhaft erhalten, sofern sie nicht manuell gelöscht werden.</translation>
    </message>
    <message>
        <source>cloud-settings.lifecycle-rule-info</source>
        <comment>Cloud settings pane: shown when an auto-delete period is chosen</comment>
        <translation>Auf Ihrem Bucket wird eine Lebenszyklusregel eingerichtet, die Dateien nach dem gewählten Zeitraum automatisch löscht. Das Löschen kann bis zu 24 Stunden nach Ablauf dauern.</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-section</source>
        <comment>Cloud settings pane: title of the protection password section of the credential form</comment>
        <translation>Schutzpasswort</translation>
    </message>
    <message>
        <source>cloud-settings.password</source>
        <comment>Cloud settings pane: label of the protection password field of the credential form</comment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>cloud-settings.password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password field</comment>
        <translation>Optionales Passwort, um die Zugangsdaten vor unbefugtem Zugriff zu schützen</translation>
    </message>
    <message>
        <source>cloud-settings.optional</source>
        <comment>Cloud settings pane: placeholder of an optional field</comment>
        <translation>Optional</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password confirmation field</comment>
        <translation>Schutzpasswort erneut eingeben</translation>
    </message>
    <message>
        <source>cloud-settings.protection-recommendation</source>
        <comment>Cloud settings pane: recommendation shown in the protection password section of the credential form</comment>
        <translation>Wir empfehlen, ein Passwort festzulegen, um Ihre Cloud-Zugangsdaten vor unbefugtem Zugriff zu schützen. Dieses Passwort wird benötigt, um Ihre Konfiguration anzuzeigen oder zu bearbeiten.</translation>
    </message>
    <message>
        <source>cloud-settings.connection-verified-successfully</source>
        <comment>Cloud settings pane: shown after the credentials were validated</comment>
        <translation>Verbindung erfolgreich geprüft!</translation>
    </message>
    <message>
        <source>cloud-settings.limited-permissions-warning</source>
        <comment>Cloud settings pane: shown when they lack the permission to manage lifecycle rules</comment>
        <translation>Mit eingeschränkten Berechtigungen verbunden. Die automatische Bereinigung (Lebenszyklusregeln) ist nicht verfügbar – Dateien bleiben erhalten, bis sie manuell gelöscht werden.</translation>
    </message>
    <message>
        <source>cloud-settings.testing</source>
        <comment>Cloud settings pane: title of the save button while the credentials are validated</comment>
        <translation>Wird getestet …</translation>
    </message>
    <message>
        <source>cloud-settings.save-and-test</source>
        <comment>Cloud settings pane: button that saves the credential form and validates the credentials</comment>
        <translation>Speichern und testen</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-title</source>
        <comment>Cloud settings pane, title: confirmation before credentials are saved without a protection password</comment>
        <translation>Ohne Passwort fortfahren?</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-message</source>
        <comment>Cloud settings pane, message: confirmation before credentials are saved without a protection password</comment>
        <translation>Ohne Passwort kann jeder mit Zugang zu Ihrem Rechner Ihre Cloud-Zugangsdaten einsehen und ändern. Wir empfehlen dringend, ein Passwort zum Schutz Ihrer Konfiguration festzulegen.</translation>
    </message>
    <message>
        <source>cloud-settings.protection-passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the credential form</comment>
        <translation>Die Schutzpasswörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-title</source>
        <comment>Cloud settings pane, title: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Upload-Ziel</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Vuro-Cloud (kostenlos)</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Eigener Speicher</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Kostenloser gemeinsamer Speicher, bereitgestellt von Dezavovuru V. Links laufen automatisch ab; Speicher- und Upload-Grenzen legt der Server fest.</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>In Ihr eigenes AWS S3, Cloudflare R2 oder Google Drive hochladen.</translation>
    </message>
    <message>
        <source>cloud-settings.vuro-cloud-expire-description</source>
        <comment>Cloud settings pane: describes the hosted storage&apos;s expiry picker</comment>
        <translation>Hochgeladene Dateien und ihre Links werden nach diesem Zeitraum automatisch gelöscht.</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-description</source>
        <comment>Cloud settings pane: description of the configured bucket; %@ is the bucket name</comment>
        <translation>Bucket-Name: %@</translation>
    </message>
    <message>
        <source>cloud-settings.incorrect-password-attempts</source>
        <comment>Cloud settings pane: error when the settings password is wrong; %d is the number of failed attempts so far</comment>
        <translation>Falsches Passwort. Bitte versuchen Sie es erneut. (Fehlversuche: %d)</translation>
    </message>
    <message>
        <source>cloud-settings.password-minimum-length</source>
        <comment>Cloud settings pane: validation error when a new settings password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>Das Passwort muss mindestens %d Zeichen lang sein.</translation>
    </message>
    <message>
        <source>cloud-settings.failed-to-save-password</source>
        <comment>Cloud settings pane: error when the settings password cannot be saved; %@ is the lower-level error message</comment>
        <translation>Passwort konnte nicht gespeichert werden: %@</translation>
    </message>
    <message>
        <source>cloud-settings.google-connected-as</source>
        <comment>Cloud settings pane: label of the authorised Google account; %@ is the account&apos;s e-mail address</comment>
        <translation>Verbunden als: %@</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-minimum-length</source>
        <comment>Cloud settings pane: validation error when the protection password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>Das Schutzpasswort muss mindestens %d Zeichen lang sein.</translation>
    </message>
    <message>
        <source>cloud-settings.configuration-saved-password-setup-failed</source>
        <comment>Cloud settings pane: validation error when the configuration was saved but setting up the password failed; %@ is the lower-level error message</comment>
        <translation>Konfiguration gespeichert, aber das Einrichten des Passworts ist fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>network.file-unreadable</source>
        <comment>Upload and remote text recognition errors: the file to send cannot be read. %@ is the file&apos;s path.</comment>
        <translation>Die hochzuladende Datei konnte nicht gelesen werden: %@</translation>
    </message>
    <message>
        <source>network.cancelled</source>
        <comment>Upload and remote text recognition errors: the request was cancelled</comment>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>network.timed-out</source>
        <comment>Upload and remote text recognition errors: the server did not answer in time</comment>
        <translation>Die Zeit für die Anfrage ist abgelaufen.</translation>
    </message>
    <message>
        <source>network.request-failed</source>
        <comment>Upload and remote text recognition errors: the request failed for a reason the system does not name</comment>
        <translation>Die Netzwerkanfrage ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>network.request-failed-with-reason</source>
        <comment>Upload and remote text recognition errors: the request failed. %@ is the reason.</comment>
        <translation>Die Netzwerkanfrage ist fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>network.only-http-addresses</source>
        <comment>Upload errors: reason the request failed when the server address is not an http or https address</comment>
        <translation>Hochladen ist nur an http- und https-Adressen möglich.</translation>
    </message>
    <message>
        <source>network.header-cannot-be-sent</source>
        <comment>Upload errors: reason the request failed when one of its headers holds characters that cannot be sent</comment>
        <translation>Die Anfrage enthält einen Header, der nicht gesendet werden kann.</translation>
    </message>
    <message>
        <source>network.secure-connections-unavailable</source>
        <comment>Upload errors: reason the request failed when the system has no TLS support</comment>
        <translation>Sichere Verbindungen sind auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>network.response-incomplete</source>
        <comment>Upload errors: reason the request failed when the server closed the connection in the middle of its answer</comment>
        <translation>Die Verbindung wurde geschlossen, bevor die Antwort vollständig war.</translation>
    </message>
    <message>
        <source>network.response-invalid-length</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer gives an invalid length</comment>
        <translation>Die Antwort hat eine ungültige Länge.</translation>
    </message>
    <message>
        <source>network.response-too-large</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer is larger than the program accepts</comment>
        <translation>Die Antwort ist zu groß.</translation>
    </message>
    <message>
        <source>network.response-headers-too-large</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer are larger than the program accepts</comment>
        <translation>Die Header der Antwort sind zu groß.</translation>
    </message>
    <message>
        <source>network.response-not-http</source>
        <comment>Upload errors: reason the request failed when the server did not answer in HTTP</comment>
        <translation>Der Server hat nicht mit HTTP geantwortet.</translation>
    </message>
    <message>
        <source>network.response-headers-malformed</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer cannot be read</comment>
        <translation>Die Header der Antwort sind fehlerhaft.</translation>
    </message>
    <message>
        <source>network.response-invalid-chunk</source>
        <comment>Upload errors: reason the request failed when a part of the server&apos;s chunked answer cannot be read</comment>
        <translation>Die Antwort enthält einen ungültigen Teil.</translation>
    </message>
    <message>
        <source>cloud-operation.no-browser-for-sign-in</source>
        <comment>Cloud settings pane: reason connecting Google Drive failed when no web browser could be opened for the sign-in page</comment>
        <translation>Für die Anmeldeseite von Google konnte kein Webbrowser geöffnet werden</translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-seconds</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole seconds, unit abbreviated</comment>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-minutes</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole minutes, unit abbreviated</comment>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-hours</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole hours, unit abbreviated</comment>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-days</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole days</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>cloud-usage.elapsed-two-units</source>
        <comment>Cloud usage: time since the last fetch in two units, the larger first (&quot;2 min, 47 sec&quot;); the first %@ is the larger unit&apos;s count and unit, the second %@ the smaller one&apos;s</comment>
        <translation>%@, %@</translation>
    </message>
</context>
</TS>
