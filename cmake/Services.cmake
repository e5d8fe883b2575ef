# One library per service folder; Capture holds its AreaSelection, ScrollingCapture and SmartElement
# folders, which call each other.

dz_add_module(dz_services_activation src/Services/Activation)
target_link_libraries(dz_services_activation
  PUBLIC Qt6::Core
  PRIVATE Qt6::Gui Qt6::Widgets dz_platform dz_services_diagnostics dz_shared)

dz_add_module(dz_services_capture src/Services/Capture)
target_link_libraries(dz_services_capture
  PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets dz_platform dz_services_preferences dz_services_recording dz_shared
  PRIVATE Qt6::Concurrent dz_services_diagnostics dz_services_fileaccess dz_services_pngencoder dz_services_webpencoder)

dz_add_module(dz_services_clipboard src/Services/Clipboard)
target_link_libraries(dz_services_clipboard
  PUBLIC Qt6::Core Qt6::Gui dz_services_capture
  PRIVATE PkgConfig::WEBP dz_platform dz_services_diagnostics dz_services_fileaccess dz_services_pngencoder
    dz_services_webpencoder dz_shared)

dz_add_module(dz_services_cloud src/Services/Cloud)
target_link_libraries(dz_services_cloud
  PUBLIC Qt6::Core dz_platform dz_services_diagnostics dz_services_network
  PRIVATE Qt6::Concurrent Qt6::Gui Qt6::Network SQLiteCpp dz_common dz_services_fileaccess dz_shared)

dz_add_module(dz_services_configuration src/Services/Configuration)
target_link_libraries(dz_services_configuration
  PUBLIC Qt6::Core Qt6::Gui dz_platform dz_services_fileaccess dz_services_quickaccess
  PRIVATE dz_services_diagnostics dz_services_capture dz_services_cloud dz_services_history dz_services_menubar
    dz_services_recording dz_services_shortcuts dz_services_textrecognition dz_services_update dz_shared)

dz_add_module(dz_services_diagnostics src/Services/Diagnostics)
target_link_libraries(dz_services_diagnostics
  PUBLIC Qt6::Core dz_platform
  PRIVATE Qt6::Gui dz_common dz_shared)

dz_add_module(dz_services_fileaccess src/Services/FileAccess)
target_link_libraries(dz_services_fileaccess
  PUBLIC Qt6::Core
  PRIVATE Qt6::Widgets dz_platform dz_services_diagnostics dz_shared)

dz_add_module(dz_services_history src/Services/History)
target_link_libraries(dz_services_history
  PUBLIC Qt6::Core Qt6::Gui dz_platform
  PRIVATE SQLiteCpp dz_services_cloud dz_services_diagnostics dz_services_fileaccess dz_shared)

dz_add_module(dz_services_mediaanalysis src/Services/MediaAnalysis)
target_link_libraries(dz_services_mediaanalysis
  PUBLIC Qt6::Core Qt6::Gui dz_platform dz_services_diagnostics
  PRIVATE Qt6::Concurrent dz_services_capture dz_services_translation dz_shared)

dz_add_module(dz_services_installhealth src/Services/InstallHealth)
target_link_libraries(dz_services_installhealth
  PUBLIC Qt6::Core
  PRIVATE Qt6::Gui dz_platform dz_shared)

dz_add_module(dz_services_localization src/Services/Localization)
target_link_libraries(dz_services_localization
  PUBLIC Qt6::Core dz_platform dz_shared)

dz_add_module(dz_services_menubar src/Services/MenuBar)
target_link_libraries(dz_services_menubar
  PUBLIC Qt6::Core Qt6::Gui dz_platform
  PRIVATE dz_services_diagnostics dz_shared)

dz_add_module(dz_services_migration src/Services/Migration)
target_link_libraries(dz_services_migration
  PUBLIC Qt6::Core dz_platform
  PRIVATE dz_services_capture dz_services_quickaccess dz_services_recording dz_shared)

dz_add_module(dz_services_network src/Services/Network)
target_link_libraries(dz_services_network
  PUBLIC Qt6::Core Qt6::Network
  PRIVATE dz_shared)

dz_add_module(dz_services_notifications src/Services/Notifications)
target_link_libraries(dz_services_notifications
  PUBLIC Qt6::Core
  PRIVATE dz_common dz_platform dz_services_capture dz_services_diagnostics dz_shared)

dz_add_module(dz_services_pngencoder src/Services/PngEncoder)
target_link_libraries(dz_services_pngencoder
  PUBLIC Qt6::Core Qt6::Gui dz_platform
  PRIVATE PkgConfig::DEFLATE PkgConfig::ZLIB)

dz_add_module(dz_services_postcapture src/Services/PostCapture)
target_link_libraries(dz_services_postcapture
  PUBLIC Qt6::Core Qt6::Gui dz_platform dz_services_capture dz_services_cloud dz_services_quickaccess
  PRIVATE Qt6::Widgets dz_common dz_services_diagnostics dz_services_fileaccess dz_shared)

dz_add_module(dz_services_preferences src/Services/Preferences)
target_link_libraries(dz_services_preferences
  PUBLIC Qt6::Core
  PRIVATE dz_shared)

dz_add_module(dz_services_quickaccess src/Services/QuickAccess)
target_link_libraries(dz_services_quickaccess
  PUBLIC Qt6::Core Qt6::Gui dz_platform)

dz_add_module(dz_services_recording src/Services/Recording)
target_link_libraries(dz_services_recording
  PUBLIC Qt6::Core Qt6::Gui dz_platform dz_services_diagnostics dz_shared
  PRIVATE Qt6::Concurrent dz_services_fileaccess)

dz_add_module(dz_services_screenrecording src/Services/ScreenRecording)
target_link_libraries(dz_services_screenrecording
  PUBLIC Qt6::Core dz_platform dz_services_capture dz_services_fileaccess dz_services_recording
  PRIVATE Qt6::Concurrent dz_services_diagnostics dz_shared)

dz_add_module(dz_services_shortcuts src/Services/Shortcuts)
target_link_libraries(dz_services_shortcuts
  PUBLIC Qt6::Core dz_platform dz_shared
  PRIVATE dz_services_capture dz_services_diagnostics dz_services_quickaccess)

dz_add_module(dz_services_sound src/Services/Sound)
target_link_libraries(dz_services_sound
  PUBLIC Qt6::Core dz_platform dz_shared)

dz_add_module(dz_services_translation src/Services/Translation)
target_link_libraries(dz_services_translation
  PUBLIC Qt6::Core dz_services_capture
  PRIVATE Qt6::Concurrent Qt6::Network dz_platform dz_services_network dz_shared)

dz_add_module(dz_services_textrecognition src/Services/TextRecognition)
target_link_libraries(dz_services_textrecognition
  PUBLIC Qt6::Core Qt6::Gui dz_platform dz_services_network
  PRIVATE Qt6::Concurrent Qt6::Network dz_services_capture dz_services_diagnostics dz_services_localization dz_shared)

dz_add_module(dz_services_update src/Services/Update)
target_link_libraries(dz_services_update
  PUBLIC Qt6::Core dz_platform
  PRIVATE Qt6::Gui Qt6::Network Qt6::Widgets dz_common dz_services_diagnostics dz_services_installhealth dz_shared)

dz_add_module(dz_services_webpencoder src/Services/WebPEncoder)
target_link_libraries(dz_services_webpencoder
  PUBLIC Qt6::Core
  PRIVATE PkgConfig::WEBP Qt6::Gui dz_platform dz_services_diagnostics)

dz_add_module(dz_services_wallpaper src/Services/Wallpaper)
target_link_libraries(dz_services_wallpaper
  PUBLIC Qt6::Core Qt6::Gui dz_common dz_platform
  PRIVATE Qt6::Concurrent)
