<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Combine</name>
    <message>
        <source>combine.mode</source>
        <comment>Image combining: title of the combine mode picker</comment>
        <translation>Mode de combinaison</translation>
    </message>
    <message>
        <source>combine.auto-stitch</source>
        <comment>Image combining: mode that stitches the images automatically</comment>
        <translation>Assemblage automatique</translation>
    </message>
    <message>
        <source>combine.free-canvas</source>
        <comment>Image combining: mode that arranges the images freely on a canvas</comment>
        <translation>Canevas libre</translation>
    </message>
    <message>
        <source>combine.arrangement</source>
        <comment>Image combining: section title of the arrangement controls</comment>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>combine.spacing</source>
        <comment>Image combining: section title of the spacing controls</comment>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>combine.image-gap</source>
        <comment>Image combining: label of the gap between combined images</comment>
        <translation>Écart entre images</translation>
    </message>
    <message>
        <source>combine.images</source>
        <comment>Image combining: section title of the image list</comment>
        <translation>Liste des images</translation>
    </message>
    <message>
        <source>combine.move-earlier</source>
        <comment>Image combining: moves an image earlier in the list</comment>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>combine.move-later</source>
        <comment>Image combining: moves an image later in the list</comment>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>combine.smart</source>
        <comment>Image combining: direction chosen automatically</comment>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>combine.horizontal</source>
        <comment>Image combining: images side by side</comment>
        <translation>À l&apos;horizontale</translation>
    </message>
    <message>
        <source>combine.vertical</source>
        <comment>Image combining: images one above the other</comment>
        <translation>À la verticale</translation>
    </message>
    <message>
        <source>combine.open</source>
        <comment>Action that opens image combining in the annotation editor</comment>
        <translation>Combiner des images</translation>
    </message>
    <message>
        <source>combine.picker-title</source>
        <comment>Combine image picker title</comment>
        <translation>Choisir les images à combiner</translation>
    </message>
    <message>
        <source>combine.picker-message</source>
        <comment>Combine image picker message</comment>
        <translation>Sélectionnez au moins deux images.</translation>
    </message>
    <message>
        <source>combine.picker-confirm</source>
        <comment>Combine image picker confirmation</comment>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>combine.save-title</source>
        <comment>Image combining: title of the dialog that exports the combined image</comment>
        <translation>Enregistrer l&apos;image combinée</translation>
    </message>
    <message>
        <source>combine.save-message</source>
        <comment>Image combining: message of the dialog that exports the combined image</comment>
        <translation>Choisissez comment exporter le résultat assemblé.</translation>
    </message>
    <message>
        <source>combine.save-to-file</source>
        <comment>Image combining: export choice that saves the combined image to a file</comment>
        <translation>Enregistrer dans un fichier…</translation>
    </message>
    <message>
        <source>combine.copy-to-clipboard</source>
        <comment>Image combining: export choice that copies the combined image to the clipboard</comment>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>combine.image-index</source>
        <comment>Image combining: item of the image order list. %d is the image position, counted from 1.</comment>
        <translation>Image n° %d</translation>
    </message>
</context>
</TS>
