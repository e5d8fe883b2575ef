<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Cloud</name>
    <message>
        <source>preferences-cloud-history.window-title</source>
        <comment>Cloud uploads window: title of the uploads window</comment>
        <translation>云上传历史记录</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-all</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-active</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>有效</translation>
    </message>
    <message>
        <source>preferences-cloud-history.status-expired</source>
        <comment>Cloud uploads window: the status filter</comment>
        <translation>已过期</translation>
    </message>
    <message>
        <source>preferences-cloud-history.newest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>最新优先</translation>
    </message>
    <message>
        <source>preferences-cloud-history.oldest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>最早优先</translation>
    </message>
    <message>
        <source>preferences-cloud-history.largest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>最大优先</translation>
    </message>
    <message>
        <source>preferences-cloud-history.smallest-first</source>
        <comment>Cloud uploads window: the sort orders</comment>
        <translation>最小优先</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-title</source>
        <comment>Cloud uploads window, title: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>清除所有上传历史记录？</translation>
    </message>
    <message>
        <source>preferences-cloud-history.delete-from-cloud-and-clear</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>从云端删除并清除</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-only</source>
        <comment>Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>仅清除历史记录</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-message</source>
        <comment>Cloud uploads window, message: title, the two action buttons and message of the alert that clears the whole upload history</comment>
        <translation>“从云端删除并清除”会从云存储和本地历史记录中移除文件。
“仅清除历史记录”会移除本地记录，但保留云端上的文件。</translation>
    </message>
    <message>
        <source>preferences-cloud-history.search-uploads</source>
        <comment>Cloud uploads window: placeholder of the search field</comment>
        <translation>搜索上传内容...</translation>
    </message>
    <message>
        <source>preferences-cloud-history.filters</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>筛选</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-all-history</source>
        <comment>Cloud uploads window: tooltips of the filter button and of the clear-all button</comment>
        <translation>清除所有历史记录</translation>
    </message>
    <message>
        <source>preferences-cloud-history.provider</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>服务商</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expire-time</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>过期时间</translation>
    </message>
    <message>
        <source>preferences-cloud-history.sort-by</source>
        <comment>Cloud uploads window: section titles of the filter popover</comment>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>preferences-cloud-history.reset-filters</source>
        <comment>Cloud uploads window: the popover&apos;s reset button, also offered by the empty state while a filter is in force</comment>
        <translation>重置筛选</translation>
    </message>
    <message>
        <source>preferences-cloud-history.dismiss</source>
        <comment>Cloud uploads window: button of the error banner</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-uploads-yet</source>
        <comment>Cloud uploads window: empty state while neither a search text nor a filter is in force</comment>
        <translation>暂无上传</translation>
    </message>
    <message>
        <source>preferences-cloud-history.no-results-found</source>
        <comment>Cloud uploads window: empty state while a search text or a filter is in force</comment>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>preferences-cloud-history.expired</source>
        <comment>Cloud uploads window: badge on the card and the preview of an upload whose expiry has passed</comment>
        <translation>已过期</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count</source>
        <comment>Cloud uploads window: count badge of the upload history; %d is the number of uploads shown</comment>
        <translation>%d 个上传</translation>
    </message>
    <message>
        <source>preferences-cloud-history.uploads-count-one</source>
        <comment>Cloud uploads window: count badge of the upload history when it shows exactly one upload; %d is that number</comment>
        <translation>%d 个上传</translation>
    </message>
    <message>
        <source>preferences-cloud-history.failed-to-delete</source>
        <comment>Cloud uploads window: error when deleting one upload record fails; the first %@ is the file name, the second %@ the lower-level error message</comment>
        <translation>无法删除 %@：%@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.some-files-could-not-be-deleted</source>
        <comment>Cloud uploads window: error when deleting all upload records partly fails; %@ is the lower-level error message</comment>
        <translation>部分文件无法删除：%@</translation>
    </message>
    <message>
        <source>preferences-cloud-history.clear-history-failed</source>
        <comment>Cloud uploads window: error when the upload history could not be cleared</comment>
        <translation>无法清除上传历史记录。</translation>
    </message>
    <message>
        <source>cloud-transfer.import-title</source>
        <comment>Cloud credential archive: title of the import sheet and of the open panel that picks the archive</comment>
        <translation>导入云端凭据</translation>
    </message>
    <message>
        <source>cloud-transfer.import-description</source>
        <comment>Cloud credential archive: description at the top of the import sheet</comment>
        <translation>解锁加密存档，将其中的值载入云端表单。</translation>
    </message>
    <message>
        <source>cloud-transfer.selected-archive</source>
        <comment>Cloud credential archive: label of the chosen file on the import sheet</comment>
        <translation>所选存档</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase field of the import and export sheets</comment>
        <translation>存档密码</translation>
    </message>
    <message>
        <source>cloud-transfer.enter-archive-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase field of the import sheet</comment>
        <translation>输入存档密码</translation>
    </message>
    <message>
        <source>cloud-transfer.export-title</source>
        <comment>Cloud credential archive: title of the export sheet and of the save panel that picks the destination</comment>
        <translation>导出云端凭据</translation>
    </message>
    <message>
        <source>cloud-transfer.export-description</source>
        <comment>Cloud credential archive: description at the top of the export sheet</comment>
        <translation>创建可在其他计算机上导入的加密存档。Dezavovuru V 不会存储此存档密码。</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents</source>
        <comment>Cloud credential archive: label of the summary of what the exported archive holds</comment>
        <translation>存档内容</translation>
    </message>
    <message>
        <source>cloud-transfer.confirm-passphrase</source>
        <comment>Cloud credential archive: label of the passphrase confirmation field of the export sheet</comment>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>cloud-transfer.reenter-passphrase</source>
        <comment>Cloud credential archive: placeholder of the passphrase confirmation field of the export sheet</comment>
        <translation>再次输入存档密码</translation>
    </message>
    <message>
        <source>cloud-transfer.choose-destination</source>
        <comment>Cloud credential archive: button of the export sheet that picks where the archive is saved</comment>
        <translation>选择目标位置</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrases-do-not-match</source>
        <comment>Cloud credential archive: error of the export sheet when the two passphrases differ</comment>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>cloud-transfer.save-panel-message</source>
        <comment>Cloud credential archive: message of the save panel that picks where the exported archive goes</comment>
        <translation>选择 Dezavovuru V 保存加密凭据存档的位置。</translation>
    </message>
    <message>
        <source>cloud-transfer.chooser-message</source>
        <comment>Cloud credential archive: message of the open panel that picks the archive to import</comment>
        <translation>选择一个 Dezavovuru V 加密凭据存档。</translation>
    </message>
    <message>
        <source>cloud-transfer.imported-credentials-loaded</source>
        <comment>Cloud credential archive: notice in the cloud pane after an archive was unlocked and its values put into the form</comment>
        <translation>已载入导入的凭据。请检查这些值，然后点击“保存并测试”以应用。</translation>
    </message>
    <message>
        <source>cloud-transfer.error.invalid-archive</source>
        <comment>Error shown when an imported cloud credential archive is invalid</comment>
        <translation>所选文件不是有效的 Dezavovuru V 云端凭据存档。</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-archive-format</source>
        <comment>Error shown when imported cloud credential archive uses an unsupported encryption format</comment>
        <translation>此存档使用了不受支持的加密格式。</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unlock-failed</source>
        <comment>Error shown when a cloud credential archive cannot be decrypted</comment>
        <translation>无法解锁存档。请检查密码或选择有效的存档。</translation>
    </message>
    <message>
        <source>cloud-transfer.error.randomization-failed</source>
        <comment>Error shown when secure random bytes cannot be generated for archive encryption</comment>
        <translation>无法为存档生成安全随机字节。</translation>
    </message>
    <message>
        <source>cloud-transfer.error.passphrase-too-short-export</source>
        <comment>Error shown when export passphrase is too short. %d is the minimum length.</comment>
        <translation>导出密码至少需要 %d 个字符。</translation>
    </message>
    <message>
        <source>cloud-transfer.error.unsupported-schema-version</source>
        <comment>Error shown when imported cloud credential archive has an unsupported schema version. %d is the archive schema version.</comment>
        <translation>此存档使用了不受支持的架构版本 %d。</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-contents-summary</source>
        <comment>Cloud credential archive: summary of what the archive to export holds; the first %@ is the provider name, the second %@ the bucket name</comment>
        <translation>%@ • 存储桶：%@</translation>
    </message>
    <message>
        <source>cloud-transfer.minimum-passphrase</source>
        <comment>Cloud credential archive: placeholder of the archive passphrase field; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>至少 %d 个字符</translation>
    </message>
    <message>
        <source>cloud-transfer.passphrase-too-short</source>
        <comment>Cloud credential archive: validation message when the archive passphrase is too short; %d is the minimum length (the export sheet passes 12)</comment>
        <translation>密码至少需要 %d 个字符。</translation>
    </message>
    <message>
        <source>cloud-transfer.archive-saved</source>
        <comment>Cloud credential archive: success message after the credentials were exported; %@ is the path of the saved archive</comment>
        <translation>加密存档已保存到 %@。</translation>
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
        <translation>Vuro 云</translation>
    </message>
    <message>
        <source>cloud-expire.1-day</source>
        <comment>Cloud file expiration option label</comment>
        <translation>1 天</translation>
    </message>
    <message>
        <source>cloud-expire.3-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>3 天</translation>
    </message>
    <message>
        <source>cloud-expire.7-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>7 天</translation>
    </message>
    <message>
        <source>cloud-expire.14-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>14 天</translation>
    </message>
    <message>
        <source>cloud-expire.30-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>30 天</translation>
    </message>
    <message>
        <source>cloud-expire.60-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>60 天</translation>
    </message>
    <message>
        <source>cloud-expire.90-days</source>
        <comment>Cloud file expiration option label</comment>
        <translation>90 天</translation>
    </message>
    <message>
        <source>cloud-expire.permanent</source>
        <comment>Cloud file expiration option label</comment>
        <translation>永久</translation>
    </message>
    <message>
        <source>cloud-operation.not-configured</source>
        <comment>Error shown when a cloud operation is attempted without cloud configuration</comment>
        <translation>未配置云存储。请在 设置 → 云端 中设置您的凭据。</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-credentials</source>
        <comment>Cloud storage error: the access key or secret key is rejected</comment>
        <translation>云端凭据无效。请检查您的访问密钥和秘密访问密钥。</translation>
    </message>
    <message>
        <source>cloud-operation.link-copied-uploading</source>
        <comment>Toast shown while a file uploads whose share link is already on the clipboard</comment>
        <translation>链接已复制，正在上传...</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-response</source>
        <comment>Cloud storage error: the provider answers with a response that cannot be read</comment>
        <translation>云服务商返回了无效的响应。</translation>
    </message>
    <message>
        <source>cloud-operation.bucket-validation-failed</source>
        <comment>Cloud storage: message carried, with the HTTP status code, by the upload failure that the S3-compatible bucket check raises</comment>
        <translation>存储桶验证失败</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.title</source>
        <comment>Manual image upload tab</comment>
        <translation>上传</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.no-clipboard-image</source>
        <comment>Clipboard contains no uploadable image</comment>
        <translation>剪贴板中没有图片。请复制图片或图片文件后重试。</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.clipboard-copy-failed</source>
        <comment>Upload succeeded but clipboard write failed</comment>
        <translation>已上传，但无法复制链接。请从“上传”标签页中复制。</translation>
    </message>
    <message>
        <source>cloud-operation.failed-to-encode-keychain-value</source>
        <comment>Reason shown when a value cannot be encoded for the keyring</comment>
        <translation>无法编码密钥环值</translation>
    </message>
    <message>
        <source>cloud-operation.invalid-request-url-or-method</source>
        <comment>Cloud storage: reason carried by the request-signing error when the request has no URL or method that can be signed</comment>
        <translation>请求 URL 或方法无效</translation>
    </message>
    <message>
        <source>cloud-operation.file-too-large</source>
        <comment>Cloud storage error: the file is larger than the hosted storage accepts</comment>
        <translation>此文件对于 Vuro 云来说太大。</translation>
    </message>
    <message>
        <source>cloud-operation.unsupported-file-type</source>
        <comment>Cloud storage error: the hosted storage does not accept the file type</comment>
        <translation>Vuro 云不接受此文件类型。</translation>
    </message>
    <message>
        <source>cloud-operation.quota-exceeded</source>
        <comment>Cloud storage error: the hosted storage is full</comment>
        <translation>Vuro 云存储空间已满。请删除旧的上传内容，或等待其过期。</translation>
    </message>
    <message>
        <source>cloud-operation.rate-limited</source>
        <comment>Cloud storage error: the daily upload limit of the hosted storage is reached</comment>
        <translation>已达到 Vuro 云的每日上限。请稍后重试。</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-add-failed</source>
        <comment>Reason shown when adding a keyring item fails. %d is the status code.</comment>
        <translation>添加密钥环项目失败：%d</translation>
    </message>
    <message>
        <source>cloud-operation.sec-item-update-failed</source>
        <comment>Reason shown when a keyring item update fails. %d is the status code.</comment>
        <translation>更新密钥环项目失败：%d</translation>
    </message>
    <message>
        <source>cloud-operation.delete-failed</source>
        <comment>Cloud storage: failure reason when deleting a stored object fails; %@ is the body of the provider response</comment>
        <translation>删除失败：%@</translation>
    </message>
    <message>
        <source>cloud-operation.upload-failed</source>
        <comment>Cloud storage: error when a cloud request fails with an HTTP status; %d is the HTTP status code, %@ the provider-specific message</comment>
        <translation>上传失败 (HTTP %d)：%@</translation>
    </message>
    <message>
        <source>cloud-operation.network-error</source>
        <comment>Error shown when a cloud request encounters a network error. %@ is the underlying network error message.</comment>
        <translation>网络错误：%@</translation>
    </message>
    <message>
        <source>cloud-operation.file-not-found</source>
        <comment>Cloud storage: error when the local file to upload is missing; %@ is the file name</comment>
        <translation>找不到文件：%@</translation>
    </message>
    <message>
        <source>cloud-operation.signing-failed</source>
        <comment>Cloud storage: error when signing a request fails; %@ is the lower-level reason</comment>
        <translation>请求签名失败：%@</translation>
    </message>
    <message>
        <source>cloud-operation.keychain-error</source>
        <comment>Error shown when a cloud-related keyring operation fails. %@ is the lower-level reason.</comment>
        <translation>密钥环错误：%@</translation>
    </message>
    <message>
        <source>cloud-operation.copied-link-upload-failed</source>
        <comment>Error toast when an upload fails after its share link was already copied. %@ is the error message.</comment>
        <translation>上传失败，已复制的链接将无法使用：%@</translation>
    </message>
    <message>
        <source>cloud-operation.get-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when reading the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>无法获取生命周期配置：%@</translation>
    </message>
    <message>
        <source>cloud-operation.set-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when writing the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>无法设置生命周期配置：%@</translation>
    </message>
    <message>
        <source>cloud-operation.delete-lifecycle-config-failed</source>
        <comment>Cloud storage: failure reason when deleting the bucket lifecycle configuration fails; %@ is the body of the provider response</comment>
        <translation>无法删除生命周期配置：%@</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.configure-cloud</source>
        <comment>Open cloud storage settings</comment>
        <translation>云端设置…</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-title</source>
        <comment>Image drop zone title</comment>
        <translation>将图片拖放到此处</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.drop-description</source>
        <comment>Manual upload instructions</comment>
        <translation>浏览或粘贴图片，将其上传到您选择的云存储。链接会自动复制。</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.formats</source>
        <comment>Accepted upload image formats</comment>
        <translation>PNG、JPEG、GIF、WebP、TIFF、BMP、HEIC</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.browse</source>
        <comment>Choose images to upload</comment>
        <translation>浏览图片…</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.paste</source>
        <comment>Upload clipboard image</comment>
        <translation>粘贴图片</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.results</source>
        <comment>Manual upload results heading</comment>
        <translation>已上传的链接</translation>
    </message>
    <message>
        <source>cloud-operation.manual-upload.copy-links</source>
        <comment>Copy all upload result links</comment>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>cloud-password.not-configured</source>
        <comment>Cloud settings password check failure: no protection password has been set up</comment>
        <translation>未设置保护密码。</translation>
    </message>
    <message>
        <source>cloud-password.keychain-access-denied</source>
        <comment>Cloud settings password check failure: access to the stored password in the keyring was refused</comment>
        <translation>未获准访问密钥环。请允许访问后重试。</translation>
    </message>
    <message>
        <source>cloud-password.keychain-interaction-unavailable</source>
        <comment>Cloud settings password check failure: the keyring cannot ask the user right now (it is locked)</comment>
        <translation>当前无法与密钥环交互。请解锁密钥环后重试。</translation>
    </message>
    <message>
        <source>cloud-password.couldnt-read-saved-password</source>
        <comment>Cloud settings password check failure: the stored protection password cannot be read</comment>
        <translation>无法从密钥环读取已保存的保护密码。</translation>
    </message>
    <message>
        <source>cloud-usage.loading-stats</source>
        <comment>Cloud usage: placeholder, beside a progress indicator, while usage figures load</comment>
        <translation>正在载入统计信息...</translation>
    </message>
    <message>
        <source>cloud-usage.storage</source>
        <comment>Cloud usage: label of the storage figure of both usage sections</comment>
        <translation>存储</translation>
    </message>
    <message>
        <source>cloud-usage.objects</source>
        <comment>Cloud usage: label of the number of stored objects of the own storage</comment>
        <translation>对象</translation>
    </message>
    <message>
        <source>cloud-usage.lifecycle</source>
        <comment>Cloud usage: label of the lifecycle rule of the own storage</comment>
        <translation>生命周期</translation>
    </message>
    <message>
        <source>cloud-usage.estimated-cost-per-month</source>
        <comment>Cloud usage: label of the estimated monthly storage cost of the own storage</comment>
        <translation>预计费用/月</translation>
    </message>
    <message>
        <source>cloud-usage.updated-prefix</source>
        <comment>Cloud usage: word before the time since the last fetch in the footer of the usage section</comment>
        <translation>更新于</translation>
    </message>
    <message>
        <source>cloud-usage.ago-suffix</source>
        <comment>Cloud usage: word after the time since the last fetch in the footer of the usage section</comment>
        <translation>前</translation>
    </message>
    <message>
        <source>cloud-usage.cloud-status</source>
        <comment>Cloud usage: header of the usage section of the user&apos;s own storage</comment>
        <translation>云端状态</translation>
    </message>
    <message>
        <source>cloud-usage.none</source>
        <comment>Cloud usage: lifecycle value when the bucket has no lifecycle rule</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>cloud-usage.free-tier</source>
        <comment>Cloud usage: cost value when the estimated storage cost falls within the provider&apos;s free tier</comment>
        <translation>免费额度</translation>
    </message>
    <message>
        <source>cloud-usage.not-configured</source>
        <comment>Cloud usage: message of the usage statistics when no storage is set up</comment>
        <translation>未配置云端</translation>
    </message>
    <message>
        <source>cloud-usage.couldnt-refresh-showing-cached</source>
        <comment>Cloud usage: message when a refresh failed while the cached figures stay on show</comment>
        <translation>无法刷新云端统计信息，正在显示缓存数据。</translation>
    </message>
    <message>
        <source>cloud-usage.missing-bucket-list-permission</source>
        <comment>Cloud usage: message of a failed listing of the own storage that lacks the bucket list permission</comment>
        <translation>云端状态检查失败：缺少存储桶列表权限（例如 s3:ListBucket）。</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-r2</source>
        <comment>Cloud usage: message of a failed listing of Cloudflare R2 storage that was refused</comment>
        <translation>云端状态检查失败：未授权。请检查 R2 端点和 API 凭据。</translation>
    </message>
    <message>
        <source>cloud-usage.unauthorized-generic</source>
        <comment>Cloud usage: message of a failed listing of S3-compatible storage that was refused</comment>
        <translation>云端状态检查失败：未授权。请检查端点、区域和凭据。</translation>
    </message>
    <message>
        <source>cloud-usage.vuro-cloud-section</source>
        <comment>Cloud usage: header of the usage section of the hosted storage</comment>
        <translation>Vuro 云使用情况</translation>
    </message>
    <message>
        <source>cloud-usage.files</source>
        <comment>Cloud usage: label of the number of stored files of the hosted storage</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>cloud-usage.uploads-today</source>
        <comment>Cloud usage: label of the uploads of the last day against the daily limit of the hosted storage</comment>
        <translation>今日上传</translation>
    </message>
    <message>
        <source>cloud-usage.max-file-size</source>
        <comment>Cloud usage: label of the largest upload the hosted storage accepts</comment>
        <translation>最大文件大小</translation>
    </message>
    <message>
        <source>cloud-usage.plan</source>
        <comment>Cloud usage: label of the storage plan of the hosted storage</comment>
        <translation>套餐</translation>
    </message>
    <message>
        <source>cloud-usage.storage-used-of-quota</source>
        <comment>Cloud usage: storage usage of the hosted storage service; the first %@ is the used size, formatted as a byte count, the second %@ the storage quota, formatted as a byte count</comment>
        <translation>%@ / %@（已用/总量）</translation>
    </message>
    <message>
        <source>cloud-usage.days-expire</source>
        <comment>Cloud usage: short label of the storage lifecycle rule; %d is the number of days before objects expire</comment>
        <translation>%d 天后过期</translation>
    </message>
    <message>
        <source>cloud-usage.list-objects-failed</source>
        <comment>Cloud usage: error when listing the bucket objects for the usage statistics fails; %@ is the body of the provider response</comment>
        <translation>ListObjectsV2 失败：%@</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-title</source>
        <comment>Cloud settings pane, title: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>重置云端配置？</translation>
    </message>
    <message>
        <source>cloud-settings.reset-configuration-message</source>
        <comment>Cloud settings pane, message: the confirmation before every cloud credential, the protection password and the cloud settings are removed</comment>
        <translation>这将移除所有云端凭据、保护密码和设置。此操作无法撤销。</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-title</source>
        <comment>Cloud settings pane, title: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>导入云端凭据？</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-message</source>
        <comment>Cloud settings pane, message: the alert shown when an imported archive would replace an existing configuration; the imported values only fill the form</comment>
        <translation>Dezavovuru V 会将导入的值载入编辑器。在您点击“保存并测试”之前，当前已保存的配置保持不变。</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-alert-title</source>
        <comment>Cloud settings pane: title of the alerts that report the outcome of a credential import or export</comment>
        <translation>云端迁移</translation>
    </message>
    <message>
        <source>cloud-settings.provider-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>云服务商</translation>
    </message>
    <message>
        <source>cloud-settings.access-key</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>访问密钥</translation>
    </message>
    <message>
        <source>cloud-settings.region</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>区域</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>端点</translation>
    </message>
    <message>
        <source>cloud-settings.expire-time</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>过期时间</translation>
    </message>
    <message>
        <source>cloud-settings.expiry-not-active</source>
        <comment>Cloud settings pane: the expiry in the summary of a configured provider when the bucket has no auto-delete rule; %@ is the chosen expiry</comment>
        <translation>%@——未生效：存储桶没有自动删除规则，文件将一直保留直到被删除</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain</source>
        <comment>Cloud settings pane: labels of the summary of a configured provider; all but &quot;Access Key&quot; also label fields of the credential form, and &quot;Expire Time&quot; also the hosted storage&apos;s expiry picker</comment>
        <translation>自定义域名</translation>
    </message>
    <message>
        <source>cloud-settings.google-credentials-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google Drive 凭据</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-id</source>
        <comment>Cloud settings pane: label of the Google Drive client ID field</comment>
        <translation>客户端 ID</translation>
    </message>
    <message>
        <source>cloud-settings.google-client-secret</source>
        <comment>Cloud settings pane: label of the Google Drive client secret field</comment>
        <translation>客户端密钥</translation>
    </message>
    <message>
        <source>cloud-settings.google-setup-guide</source>
        <comment>Cloud settings pane: guide text of the Google Drive client credentials section</comment>
        <translation>请使用您自己的凭据以保护隐私。在 Google Cloud Console 中创建桌面应用 OAuth 客户端 ID。</translation>
    </message>
    <message>
        <source>cloud-settings.google-auth-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google 授权</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorize</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>使用 Google 授权</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorizing</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>正在授权…</translation>
    </message>
    <message>
        <source>cloud-settings.google-authorized</source>
        <comment>Cloud settings pane: the authorize button&apos;s title, its title while authorization runs, and the status once authorization succeeded</comment>
        <translation>已授权</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>Google Drive 文件夹</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-name</source>
        <comment>Cloud settings pane: label of the Google Drive folder name field</comment>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>cloud-settings.google-folder-description</source>
        <comment>Cloud settings pane: explains the Google Drive folder name field</comment>
        <translation>Dadevovizas 和视频将保存在您 Google Drive 中的此文件夹下（默认：Vuro Dezavovuru）。</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-section</source>
        <comment>Cloud settings pane, section title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>上传窗口</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-title</source>
        <comment>Cloud settings pane, title: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>浮动位置</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-description</source>
        <comment>Cloud settings pane, description: the setting that places the floating cloud uploads window at the top, centre or bottom of the screen</comment>
        <translation>选择云上传窗口在屏幕上的打开位置</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-top</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>顶部</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-center</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>居中</translation>
    </message>
    <message>
        <source>cloud-settings.uploads-window-position-bottom</source>
        <comment>Cloud Uploads floating window position option</comment>
        <translation>底部</translation>
    </message>
    <message>
        <source>cloud-settings.stored-securely-in-keychain</source>
        <comment>Status text shown when cloud credentials are stored securely in the keyring</comment>
        <translation>已安全存储在密钥环中</translation>
    </message>
    <message>
        <source>cloud-settings.edit</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>cloud-settings.skip</source>
        <comment>Cloud settings pane: skips a step of the protection-password flow</comment>
        <translation>跳过</translation>
    </message>
    <message>
        <source>cloud-settings.reset</source>
        <comment>Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration</comment>
        <translation>重置</translation>
    </message>
    <message>
        <source>cloud-settings.edit-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>请输入保护密码以编辑云端凭据。</translation>
    </message>
    <message>
        <source>cloud-settings.import-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>请输入保护密码，以将凭据导入并覆盖当前的云端设置。</translation>
    </message>
    <message>
        <source>cloud-settings.export-credentials-password-prompt</source>
        <comment>Cloud settings pane: the prompt of the password gate, by the action it guards</comment>
        <translation>请输入保护密码以导出当前的云端凭据。</translation>
    </message>
    <message>
        <source>cloud-settings.password-required-title</source>
        <comment>Cloud settings pane: title of the password gate shown before credentials are edited, imported or exported</comment>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password</source>
        <comment>Cloud settings pane: title or placeholder of the protection password field</comment>
        <translation>保护密码</translation>
    </message>
    <message>
        <source>cloud-settings.verify</source>
        <comment>Cloud settings pane: button of the password gate that checks the protection password</comment>
        <translation>验证</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-reset-configuration</source>
        <comment>Cloud settings pane: button of the password gate that resets the cloud configuration instead</comment>
        <translation>忘记密码？重置配置</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-title</source>
        <comment>Cloud settings pane, title: the first-time password setup view</comment>
        <translation>保护您的云端凭据</translation>
    </message>
    <message>
        <source>cloud-settings.protect-credentials-description</source>
        <comment>Cloud settings pane, description: the first-time password setup view</comment>
        <translation>设置密码以防止未经授权访问您的云端配置。查看或编辑凭据时需要输入此密码。</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password</source>
        <comment>Cloud settings pane: label of the field that confirms the protection password</comment>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>cloud-settings.set-password</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>cloud-settings.skip-for-now</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>cloud-settings.forgot-password-info</source>
        <comment>Cloud settings pane: the first-time password setup view</comment>
        <translation>如果忘记此密码，您需要重置云端配置并重新输入所有凭据。</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-title</source>
        <comment>Cloud settings pane: title of the alert that confirms skipping the first-time password setup</comment>
        <translation>跳过密码保护？</translation>
    </message>
    <message>
        <source>cloud-settings.skip-password-protection-message</source>
        <comment>Cloud settings pane: message of the alert that confirms skipping the first-time password setup</comment>
        <translation>如果没有密码，任何能访问您计算机的人都可以查看和修改您的云端凭据。我们强烈建议设置密码。</translation>
    </message>
    <message>
        <source>cloud-settings.passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the first-time setup</comment>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>cloud-settings.transfer-section</source>
        <comment>Cloud settings pane, section title: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>迁移</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive</source>
        <comment>Cloud settings pane: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>导入加密存档</translation>
    </message>
    <message>
        <source>cloud-settings.import-encrypted-archive-description</source>
        <comment>Cloud settings pane, description: the credential form&apos;s section that fills the form from an exported credential archive</comment>
        <translation>载入之前导出的 Dezavovuru V 云端存档以预填此表单。</translation>
    </message>
    <message>
        <source>cloud-settings.provider</source>
        <comment>Cloud settings pane: label of the provider picker of the credential form</comment>
        <translation>服务商</translation>
    </message>
    <message>
        <source>cloud-settings.provider-tooltip</source>
        <comment>Cloud settings pane: tooltip of the provider picker of the credential form</comment>
        <translation>选择您的云存储服务商</translation>
    </message>
    <message>
        <source>cloud-settings.credentials-section</source>
        <comment>Cloud settings pane: title of the credentials section of the credential form</comment>
        <translation>凭据</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-id</source>
        <comment>Cloud settings pane: label of the access key field of the credential form</comment>
        <translation>访问密钥 ID</translation>
    </message>
    <message>
        <source>cloud-settings.access-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the access key field</comment>
        <translation>您的云服务商访问密钥</translation>
    </message>
    <message>
        <source>cloud-settings.secret-access-key</source>
        <comment>Cloud settings pane: label of the secret key field of the credential form</comment>
        <translation>秘密访问密钥</translation>
    </message>
    <message>
        <source>cloud-settings.secret-key-tooltip</source>
        <comment>Cloud settings pane: tooltip of the secret key field</comment>
        <translation>您的云服务商秘密密钥</translation>
    </message>
    <message>
        <source>cloud-settings.storage-section</source>
        <comment>Cloud settings pane: title of the storage section of the credential form and of the upload-destination section</comment>
        <translation>存储</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-name</source>
        <comment>Cloud settings pane: label of the bucket field of the credential form</comment>
        <translation>存储桶名称</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-tooltip</source>
        <comment>Cloud settings pane: tooltip of the bucket field</comment>
        <translation>S3 或 R2 存储桶名称</translation>
    </message>
    <message>
        <source>cloud-settings.region-tooltip</source>
        <comment>Cloud settings pane: tooltip of the region field</comment>
        <translation>AWS 区域（例如 us-east-1）</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-s3</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for S3-compatible storage</comment>
        <translation>用于 LocalStack 或其他 S3 兼容存储的自定义 S3 端点（可选）</translation>
    </message>
    <message>
        <source>cloud-settings.endpoint-tooltip-r2</source>
        <comment>Cloud settings pane: tooltip of the endpoint field for Cloudflare R2</comment>
        <translation>R2 账户端点 URL</translation>
    </message>
    <message>
        <source>cloud-settings.custom-domain-tooltip</source>
        <comment>Cloud settings pane: tooltip of the custom domain field</comment>
        <translation>公共访问域名（可选）</translation>
    </message>
    <message>
        <source>cloud-settings.file-expiration-section</source>
        <comment>Cloud settings pane: section title</comment>
        <translation>文件过期</translation>
    </message>
    <message>
        <source>cloud-settings.no-lifecycle-rule-warning</source>
        <comment>Cloud settings pane: shown when the expiry is permanent</comment>
        <translation>不会设置生命周期规则。除非手动删除，否则文件将永久保留。</translation>
    </message>
    <message>
        <source>cloud-settings.lifecycle-rule-info</source>
        <comment>Cloud settings pane: shown when an auto-delete period is chosen</comment>
        <translation>将在您的存储桶上配置生命周期规则，在所选期限后自动删除文件。删除可能在过期后最多 24 小时内完成。</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-section</source>
        <comment>Cloud settings pane: title of the protection password section of the credential form</comment>
        <translation>保护密码</translation>
    </message>
    <message>
        <source>cloud-settings.password</source>
        <comment>Cloud settings pane: label of the protection password field of the credential form</comment>
        <translation>密码</translation>
    </message>
    <message>
        <source>cloud-settings.password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password field</comment>
        <translation>用于保护凭据免遭未经授权访问的密码（可选）</translation>
    </message>
    <message>
        <source>cloud-settings.optional</source>
        <comment>Cloud settings pane: placeholder of an optional field</comment>
        <translation>可选</translation>
    </message>
    <message>
        <source>cloud-settings.confirm-password-tooltip</source>
        <comment>Cloud settings pane: tooltip of the protection password confirmation field</comment>
        <translation>再次输入保护密码</translation>
    </message>
    <message>
        <source>cloud-settings.protection-recommendation</source>
        <comment>Cloud settings pane: recommendation shown in the protection password section of the credential form</comment>
        <translation>我们建议设置密码，以保护您的云端凭据免遭未经授权的访问。查看或编辑配置时需要输入此密码。</translation>
    </message>
    <message>
        <source>cloud-settings.connection-verified-successfully</source>
        <comment>Cloud settings pane: shown after the credentials were validated</comment>
        <translation>连接验证成功！</translation>
    </message>
    <message>
        <source>cloud-settings.limited-permissions-warning</source>
        <comment>Cloud settings pane: shown when they lack the permission to manage lifecycle rules</comment>
        <translation>已以受限权限连接。自动清理（生命周期规则）不可用——文件将一直保留，直到手动删除。</translation>
    </message>
    <message>
        <source>cloud-settings.testing</source>
        <comment>Cloud settings pane: title of the save button while the credentials are validated</comment>
        <translation>正在测试...</translation>
    </message>
    <message>
        <source>cloud-settings.save-and-test</source>
        <comment>Cloud settings pane: button that saves the credential form and validates the credentials</comment>
        <translation>保存并测试</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-title</source>
        <comment>Cloud settings pane, title: confirmation before credentials are saved without a protection password</comment>
        <translation>不设置密码继续？</translation>
    </message>
    <message>
        <source>cloud-settings.proceed-without-password-message</source>
        <comment>Cloud settings pane, message: confirmation before credentials are saved without a protection password</comment>
        <translation>如果没有密码，任何能访问您计算机的人都可以查看和修改您的云端凭据。我们强烈建议设置密码以保护您的配置。</translation>
    </message>
    <message>
        <source>cloud-settings.protection-passwords-do-not-match</source>
        <comment>Cloud settings pane: error of the credential form</comment>
        <translation>两次输入的保护密码不一致。</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-title</source>
        <comment>Cloud settings pane, title: the upload-destination picker and the descriptions of its two options</comment>
        <translation>上传目标位置</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>Vuro 云（免费）</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom</source>
        <comment>Cloud settings pane: the upload-destination picker and the descriptions of its two options</comment>
        <translation>自有存储</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-vuro-cloud-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>由 Dezavovuru V 托管的免费共享存储。链接会自动过期；存储和上传限制由服务器设定。</translation>
    </message>
    <message>
        <source>cloud-settings.storage-mode-custom-description</source>
        <comment>Cloud settings pane, description: the upload-destination picker and the descriptions of its two options</comment>
        <translation>上传到您自己的 AWS S3、Cloudflare R2 或 Google Drive。</translation>
    </message>
    <message>
        <source>cloud-settings.vuro-cloud-expire-description</source>
        <comment>Cloud settings pane: describes the hosted storage&apos;s expiry picker</comment>
        <translation>上传的文件及其链接将在此期限后自动删除。</translation>
    </message>
    <message>
        <source>cloud-settings.bucket-description</source>
        <comment>Cloud settings pane: description of the configured bucket; %@ is the bucket name</comment>
        <translation>存储桶：%@</translation>
    </message>
    <message>
        <source>cloud-settings.incorrect-password-attempts</source>
        <comment>Cloud settings pane: error when the settings password is wrong; %d is the number of failed attempts so far</comment>
        <translation>密码错误，请重试。（已失败 %d 次）</translation>
    </message>
    <message>
        <source>cloud-settings.password-minimum-length</source>
        <comment>Cloud settings pane: validation error when a new settings password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>密码至少需要 %d 个字符。</translation>
    </message>
    <message>
        <source>cloud-settings.failed-to-save-password</source>
        <comment>Cloud settings pane: error when the settings password cannot be saved; %@ is the lower-level error message</comment>
        <translation>无法保存密码：%@</translation>
    </message>
    <message>
        <source>cloud-settings.google-connected-as</source>
        <comment>Cloud settings pane: label of the authorised Google account; %@ is the account&apos;s e-mail address</comment>
        <translation>已连接为：%@</translation>
    </message>
    <message>
        <source>cloud-settings.protection-password-minimum-length</source>
        <comment>Cloud settings pane: validation error when the protection password is too short; %d is the minimum length (the pane passes 4)</comment>
        <translation>保护密码至少需要 %d 个字符。</translation>
    </message>
    <message>
        <source>cloud-settings.configuration-saved-password-setup-failed</source>
        <comment>Cloud settings pane: validation error when the configuration was saved but setting up the password failed; %@ is the lower-level error message</comment>
        <translation>配置已保存，但设置密码失败：%@</translation>
    </message>
    <message>
        <source>network.file-unreadable</source>
        <comment>Upload and remote text recognition errors: the file to send cannot be read. %@ is the file&apos;s path.</comment>
        <translation>无法读取要上传的文件：%@</translation>
    </message>
    <message>
        <source>network.cancelled</source>
        <comment>Upload and remote text recognition errors: the request was cancelled</comment>
        <translation>请求已取消。</translation>
    </message>
    <message>
        <source>network.timed-out</source>
        <comment>Upload and remote text recognition errors: the server did not answer in time</comment>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>network.request-failed</source>
        <comment>Upload and remote text recognition errors: the request failed for a reason the system does not name</comment>
        <translation>网络请求失败。</translation>
    </message>
    <message>
        <source>network.request-failed-with-reason</source>
        <comment>Upload and remote text recognition errors: the request failed. %@ is the reason.</comment>
        <translation>网络请求失败：%@</translation>
    </message>
    <message>
        <source>network.only-http-addresses</source>
        <comment>Upload errors: reason the request failed when the server address is not an http or https address</comment>
        <translation>只能上传到 http 和 https 地址。</translation>
    </message>
    <message>
        <source>network.header-cannot-be-sent</source>
        <comment>Upload errors: reason the request failed when one of its headers holds characters that cannot be sent</comment>
        <translation>请求包含无法发送的标头。</translation>
    </message>
    <message>
        <source>network.secure-connections-unavailable</source>
        <comment>Upload errors: reason the request failed when the system has no TLS support</comment>
        <translation>此系统上无法使用安全连接。</translation>
    </message>
    <message>
        <source>network.response-incomplete</source>
        <comment>Upload errors: reason the request failed when the server closed the connection in the middle of its answer</comment>
        <translation>连接在响应完成前已关闭。</translation>
    </message>
    <message>
        <source>network.response-invalid-length</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer gives an invalid length</comment>
        <translation>响应的长度无效。</translation>
    </message>
    <message>
        <source>network.response-too-large</source>
        <comment>Upload errors: reason the request failed when the server&apos;s answer is larger than the program accepts</comment>
        <translation>响应过大。</translation>
    </message>
    <message>
        <source>network.response-headers-too-large</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer are larger than the program accepts</comment>
        <translation>响应标头过大。</translation>
    </message>
    <message>
        <source>network.response-not-http</source>
        <comment>Upload errors: reason the request failed when the server did not answer in HTTP</comment>
        <translation>服务器未使用 HTTP 响应。</translation>
    </message>
    <message>
        <source>network.response-headers-malformed</source>
        <comment>Upload errors: reason the request failed when the headers of the server&apos;s answer cannot be read</comment>
        <translation>响应标头格式错误。</translation>
    </message>
    <message>
        <source>network.response-invalid-chunk</source>
        <comment>Upload errors: reason the request failed when a part of the server&apos;s chunked answer cannot be read</comment>
        <translation>响应包含无效的数据块。</translation>
    </message>
    <message>
        <source>cloud-operation.no-browser-for-sign-in</source>
        <comment>Cloud settings pane: reason connecting Google Drive failed when no web browser could be opened for the sign-in page</comment>
        <translation>无法打开网页浏览器来显示 Google 登录页面</translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-seconds</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole seconds, unit abbreviated</comment>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-minutes</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole minutes, unit abbreviated</comment>
        <translation>
            <numerusform>%n分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-hours</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole hours, unit abbreviated</comment>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cloud-usage.elapsed-days</source>
        <comment>Cloud usage: time since the last fetch in the footer, between &quot;Updated&quot; and &quot;ago&quot;; %n whole days</comment>
        <translation>
            <numerusform>%n天</numerusform>
        </translation>
    </message>
    <message>
        <source>cloud-usage.elapsed-two-units</source>
        <comment>Cloud usage: time since the last fetch in two units, the larger first (&quot;2 min, 47 sec&quot;); the first %@ is the larger unit&apos;s count and unit, the second %@ the smaller one&apos;s</comment>
        <translation>%@%@</translation>
    </message>
</context>
</TS>
