<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Onboarding</name>
    <message>
        <source>splash.welcome-title</source>
        <comment>First-run splash screen: welcome title, also shown by the onboarding window</comment>
        <translation>Bienvenue dans Dezavovuru V</translation>
    </message>
    <message>
        <source>splash.welcome-subtitle</source>
        <comment>First-run splash screen: subtitle under the welcome title</comment>
        <translation>Dezavovuru et enregistrement, en toute simplicité.</translation>
    </message>
    <message>
        <source>splash.press-enter</source>
        <comment>First-run splash screen: hint on the splash screen and on the onboarding&apos;s completion screen</comment>
        <translation>Appuyez sur Enter ↵</translation>
    </message>
    <message>
        <source>splash.do-not-show-again</source>
        <comment>First-run splash screen: checkbox on the splash screen</comment>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>onboarding.welcome.subtitle</source>
        <comment>Onboarding window: subtitle of the welcome screen</comment>
        <translation>Une application puissante de capture et d&apos;enregistrement d&apos;écran pour Linux</translation>
    </message>
    <message>
        <source>onboarding.permissions.screen-recording</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Enregistrement de l&apos;écran</translation>
    </message>
    <message>
        <source>onboarding.permissions.save-folder</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>onboarding.permissions.microphone</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Micro</translation>
    </message>
    <message>
        <source>onboarding.permissions.accessibility</source>
        <comment>Onboarding window: names of the permission rows</comment>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>onboarding.permissions.required-for-captures</source>
        <comment>Onboarding window: describes the permissions that screenshots and recordings need</comment>
        <translation>Requis pour les captures et les enregistrements</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-voice-recording</source>
        <comment>Onboarding window: describes the microphone permission as optional</comment>
        <translation>Facultatif pour l&apos;enregistrement de la voix</translation>
    </message>
    <message>
        <source>onboarding.permissions.optional-global-shortcuts</source>
        <comment>Onboarding window: describes the accessibility permission as optional</comment>
        <translation>Facultatif pour la capture d&apos;élément</translation>
    </message>
    <message>
        <source>onboarding.permissions.grant-access</source>
        <comment>Onboarding window: grants a permission or folder access</comment>
        <translation>Accorder l&apos;accès</translation>
    </message>
    <message>
        <source>onboarding.permissions.refresh-status</source>
        <comment>Onboarding window: checks the permission and install-health status again</comment>
        <translation>Actualiser l&apos;état</translation>
    </message>
    <message>
        <source>onboarding.permissions.unavailable</source>
        <comment>Onboarding window: badge of a permission that cannot be used because of the install-health state</comment>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-attention</source>
        <comment>Onboarding window: warning title when install-health issues block the permissions</comment>
        <translation>L&apos;identité du build requiert votre attention</translation>
    </message>
    <message>
        <source>onboarding.permissions.identity-blocked-description</source>
        <comment>Onboarding window: the screen recording permission is granted but unusable until those issues are fixed</comment>
        <translation>Accordée dans les paramètres système, mais ce build ne peut pas utiliser l&apos;autorisation tant que les problèmes d&apos;identité ci-dessous ne sont pas résolus.</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-description</source>
        <comment>Onboarding window: screen recording was granted and takes effect only after a relaunch</comment>
        <translation>Activé dans les paramètres système. Relancez Dezavovuru V pour commencer à capturer.</translation>
    </message>
    <message>
        <source>onboarding.permissions.relaunch-action</source>
        <comment>Onboarding window: button that relaunches the application so that screen recording takes effect</comment>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.section-recording</source>
        <comment>Onboarding window: title of the group of recording shortcuts</comment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-1</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Ouvrez les paramètres système → Clavier → Raccourcis</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-2</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Sélectionnez les raccourcis de capture d&apos;écran</translation>
    </message>
    <message>
        <source>onboarding.shortcuts.guide-step-3</source>
        <comment>Onboarding window: the three steps of the guide that resolves clashes with the system&apos;s screenshot shortcuts</comment>
        <translation>Désactivez les raccourcis de capture d&apos;écran du système qui entrent en conflit avec les raccourcis de Dezavovuru V que vous souhaitez garder</translation>
    </message>
    <message>
        <source>onboarding.completion.get-started</source>
        <comment>Onboarding window: the primary action of the completion screen</comment>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Capture de zone</translation>
    </message>
    <message>
        <source>onboarding.completion.area-capture-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Figer, rogner et envoyer directement vers l&apos;annotation ou copier.</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Enregistrement de l&apos;écran</translation>
    </message>
    <message>
        <source>onboarding.completion.screen-recording-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Enregistrez le micro, le son du système et les clics. Exportez en MP4 ou GIF.</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Extraction de texte (OCR)</translation>
    </message>
    <message>
        <source>onboarding.completion.ocr-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Extrayez le texte sur l&apos;appareil vers le presse-papiers.</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-title</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Centre dans la zone de notification</translation>
    </message>
    <message>
        <source>onboarding.completion.menubar-hub-detail</source>
        <comment>Onboarding window: title and detail of its four capability cards (area capture, screen recording, text recognition, menu-bar hub)</comment>
        <translation>Accédez aux captures récentes, à l&apos;historique, aux raccourcis et aux paramètres.</translation>
    </message>
    <message>
        <source>onboarding.completion.no-tray-detail</source>
        <comment>Onboarding window: detail of the menu-bar hub card on a desktop without a tray</comment>
        <translation>Ce bureau n&apos;a pas de zone de notification : lancez les captures avec les touches ou les commandes indiquées ici ; associez une commande à une touche dans les réglages clavier du bureau.</translation>
    </message>
    <message>
        <source>onboarding.language.title</source>
        <comment>Onboarding language step: title</comment>
        <translation>Choisissez votre langue</translation>
    </message>
    <message>
        <source>onboarding.language.subtitle</source>
        <comment>Onboarding language step: line under the title</comment>
        <translation>Dezavovuru V peut suivre le système ou prévisualiser une langue précise de l&apos;application pendant la mise en route.</translation>
    </message>
    <message>
        <source>onboarding.language.preferences-hint</source>
        <comment>Onboarding language step: where the language is changed later</comment>
        <translation>Vous pouvez modifier ce choix à tout moment dans Paramètres → Général.</translation>
    </message>
    <message>
        <source>onboarding.language.apply-later</source>
        <comment>Onboarding language step: the continue button while the chosen language takes effect after a relaunch</comment>
        <translation>Continuer et appliquer à la fin</translation>
    </message>
    <message>
        <source>onboarding.language.auto-title</source>
        <comment>Onboarding language step: the row that follows the system&apos;s language</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>onboarding.language.auto-description</source>
        <comment>Onboarding language step: line of the row that follows the system&apos;s language; %@ is that language&apos;s name</comment>
        <translation>Suivre le système. Actuellement %@.</translation>
    </message>
    <message>
        <source>onboarding.completion.title</source>
        <comment>Onboarding completion step: title</comment>
        <translation>Tout est prêt !</translation>
    </message>
    <message>
        <source>onboarding.completion.description</source>
        <comment>Onboarding completion step: line under the title</comment>
        <translation>Dezavovuru V est prêt. Accédez-y depuis la zone de notification ou utilisez vos raccourcis clavier.</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar</source>
        <comment>Onboarding completion step: title of the tray hint</comment>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>onboarding.completion.menu-bar-hint</source>
        <comment>Onboarding completion step: the tray hint</comment>
        <translation>Cherchez l&apos;icône d&apos;appareil photo dans la zone de notification</translation>
    </message>
    <message>
        <source>onboarding.completion.shortcuts-hint</source>
        <comment>Onboarding completion step: the shortcuts hint</comment>
        <translation>Utilisez vos raccourcis clavier pour capturer à tout moment</translation>
    </message>
    <message>
        <source>onboarding.completion.preferences-hint</source>
        <comment>Onboarding completion step: the settings hint</comment>
        <translation>Personnalisez les raccourcis, le format de sortie et plus encore</translation>
    </message>
    <message>
        <source>onboarding.completion.open-preferences</source>
        <comment>Onboarding completion step: the button that opens the settings window</comment>
        <translation>Ouvrir les Paramètres</translation>
    </message>
</context>
</TS>
