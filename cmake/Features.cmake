# One library per feature folder.

dz_add_module(dz_features_annotate src/Features/Annotate)
target_link_libraries(dz_features_annotate
  PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets dz_common dz_platform dz_services_capture dz_services_diagnostics
    dz_services_fileaccess dz_services_mediaanalysis dz_services_notifications dz_services_shortcuts dz_services_textrecognition
    dz_services_translation dz_services_wallpaper dz_shared
  PRIVATE Qt6::Concurrent PkgConfig::WEBP dz_features_quickaccess dz_services_activation dz_services_clipboard
    dz_services_localization
    dz_services_cloud dz_services_history dz_services_postcapture
    dz_services_quickaccess)

dz_add_module(dz_features_capture src/Features/Capture)
target_link_libraries(dz_features_capture
  PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets dz_common dz_features_annotate dz_platform dz_services_capture
    dz_services_mediaanalysis dz_services_shortcuts dz_services_textrecognition dz_shared
  PRIVATE dz_features_preferences dz_features_recording
    dz_features_quickaccess dz_services_diagnostics dz_services_fileaccess
    dz_services_notifications dz_services_postcapture dz_services_preferences dz_services_recording
    dz_services_sound)

dz_add_module(dz_features_featureintro src/Features/FeatureIntro)
target_link_libraries(dz_features_featureintro
  PUBLIC Qt6::Core Qt6::Widgets dz_platform
  PRIVATE Qt6::Gui dz_services_menubar dz_services_shortcuts dz_shared)
# The campaign file, ":/whats_new.json".
qt_add_resources(dz_featureintro_resources "${CMAKE_SOURCE_DIR}/src/Features/FeatureIntro/Resources/featureintro.qrc")
target_sources(dz_features_featureintro PRIVATE ${dz_featureintro_resources})
set_source_files_properties(${dz_featureintro_resources} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

dz_add_module(dz_features_history src/Features/History)
target_link_libraries(dz_features_history
  PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets dz_features_quickaccess dz_platform dz_services_history dz_shared
  PRIVATE Qt6::Concurrent dz_common dz_services_cloud dz_services_diagnostics dz_services_fileaccess dz_services_sound)

dz_add_module(dz_features_onboarding src/Features/Onboarding)
target_link_libraries(dz_features_onboarding
  PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets dz_platform dz_services_capture dz_services_configuration
    dz_services_diagnostics dz_services_installhealth dz_services_localization dz_services_notifications
    dz_services_shortcuts dz_shared
  PRIVATE Qt6::Concurrent dz_services_activation)

dz_add_module(dz_features_preferences src/Features/Preferences)
target_link_libraries(dz_features_preferences
  PUBLIC Qt6::Core Qt6::Gui Qt6::Network Qt6::Widgets dz_common dz_features_annotate dz_features_history dz_features_quickaccess
    dz_platform dz_services_capture dz_services_cloud dz_services_configuration dz_services_history dz_services_menubar
    dz_services_notifications dz_services_preferences dz_services_quickaccess dz_services_recording dz_services_shortcuts
    dz_services_diagnostics dz_services_textrecognition dz_services_update dz_shared
  PRIVATE Qt6::Concurrent dz_services_activation
    dz_services_fileaccess dz_services_installhealth dz_services_localization dz_services_migration dz_services_network)

# The quick access preview's wallpaper samples, ":/Wallpapers/default-tahoe-{light,dark}.jpg".
qt_add_resources(dz_preferences_resources "${CMAKE_SOURCE_DIR}/src/Features/Preferences/Resources/preferences.qrc")
target_sources(dz_features_preferences PRIVATE ${dz_preferences_resources})
set_source_files_properties(${dz_preferences_resources} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

dz_add_module(dz_features_postcapture src/Features/PostCapture)
target_link_libraries(dz_features_postcapture
  PUBLIC Qt6::Core dz_services_postcapture dz_services_preferences dz_services_quickaccess
  PRIVATE Qt6::Gui PkgConfig::WEBP dz_services_clipboard dz_services_diagnostics dz_services_fileaccess dz_services_history dz_shared)

dz_add_module(dz_features_quickaccess src/Features/QuickAccess)
target_link_libraries(dz_features_quickaccess
  PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets dz_common dz_platform dz_services_fileaccess dz_services_preferences
    dz_services_quickaccess
  PRIVATE dz_services_capture dz_services_clipboard dz_services_cloud dz_services_diagnostics
    dz_services_history dz_services_sound dz_shared)

dz_add_module(dz_features_recording src/Features/Recording)
target_link_libraries(dz_features_recording
  # One module a line, so that branches adding links merge cleanly.
  PUBLIC
    Qt6::Core
    Qt6::Gui
    Qt6::Widgets
    dz_common
    dz_features_annotate
    dz_platform
    dz_services_capture
    dz_services_postcapture
    dz_services_recording
    dz_shared
  PRIVATE
    Qt6::Concurrent
    dz_services_diagnostics
    dz_services_mediaanalysis
    dz_services_screenrecording
    dz_services_sound)

dz_add_module(dz_features_shortcuts src/Features/Shortcuts)
target_link_libraries(dz_features_shortcuts
  PUBLIC Qt6::Core Qt6::Widgets dz_features_quickaccess dz_platform dz_services_capture dz_services_shortcuts
  PRIVATE Qt6::Gui dz_shared)

dz_add_module(dz_features_videoeditor src/Features/VideoEditor)
target_link_libraries(dz_features_videoeditor
  # One module a line, so that branches adding links merge cleanly.
  PUBLIC
    Qt6::Core
    Qt6::Gui
    Qt6::Widgets
    dz_common
    dz_features_annotate
    dz_platform
    dz_services_fileaccess
    dz_services_recording
    dz_services_wallpaper
    dz_shared
  PRIVATE
    dz_services_activation
    Qt6::Concurrent
    dz_giflib
    dz_services_cloud
    dz_services_diagnostics
    dz_services_mediaanalysis
    dz_services_quickaccess)

dz_add_module(dz_features_splash src/Features/Splash)
target_link_libraries(dz_features_splash
  PUBLIC Qt6::Core Qt6::Widgets dz_features_onboarding
  PRIVATE Qt6::Gui dz_platform dz_services_activation dz_services_diagnostics dz_services_localization dz_shared)
