<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Combine</name>
    <message>
        <source>combine.mode</source>
        <comment>Image combining: title of the combine mode picker</comment>
        <translation>Modo de combinación</translation>
    </message>
    <message>
        <source>combine.auto-stitch</source>
        <comment>Image combining: mode that stitches the images automatically</comment>
        <translation>Unión automática</translation>
    </message>
    <message>
        <source>combine.free-canvas</source>
        <comment>Image combining: mode that arranges the images freely on a canvas</comment>
        <translation>Lienzo libre</translation>
    </message>
    <message>
        <source>combine.arrangement</source>
        <comment>Image combining: section title of the arrangement controls</comment>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>combine.spacing</source>
        <comment>Image combining: section title of the spacing controls</comment>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>combine.image-gap</source>
        <comment>Image combining: label of the gap between combined images</comment>
        <translation>Separación entre imágenes</translation>
    </message>
    <message>
        <source>combine.images</source>
        <comment>Image combining: section title of the image list</comment>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>combine.move-earlier</source>
        <comment>Image combining: moves an image earlier in the list</comment>
        <translation>Mover antes</translation>
    </message>
    <message>
        <source>combine.move-later</source>
        <comment>Image combining: moves an image later in the list</comment>
        <translation>Mover después</translation>
    </message>
    <message>
        <source>combine.smart</source>
        <comment>Image combining: direction chosen automatically</comment>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>combine.horizontal</source>
        <comment>Image combining: images side by side</comment>
        <translation>En horizontal</translation>
    </message>
    <message>
        <source>combine.vertical</source>
        <comment>Image combining: images one above the other</comment>
        <translation>En vertical</translation>
    </message>
    <message>
        <source>combine.open</source>
        <comment>Action that opens image combining in the annotation editor</comment>
        <translation>Combinar imágenes</translation>
    </message>
    <message>
        <source>combine.picker-title</source>
        <comment>Combine image picker title</comment>
        <translation>Elegir imágenes para combinar</translation>
    </message>
    <message>
        <source>combine.picker-message</source>
        <comment>Combine image picker message</comment>
        <translation>Seleccione dos o más imágenes.</translation>
    </message>
    <message>
        <source>combine.picker-confirm</source>
        <comment>Combine image picker confirmation</comment>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>combine.save-title</source>
        <comment>Image combining: title of the dialog that exports the combined image</comment>
        <translation>Guardar imagen combinada</translation>
    </message>
    <message>
        <source>combine.save-message</source>
        <comment>Image combining: message of the dialog that exports the combined image</comment>
        <translation>Elija cómo exportar el resultado unido.</translation>
    </message>
    <message>
        <source>combine.save-to-file</source>
        <comment>Image combining: export choice that saves the combined image to a file</comment>
        <translation>Guardar en archivo…</translation>
    </message>
    <message>
        <source>combine.copy-to-clipboard</source>
        <comment>Image combining: export choice that copies the combined image to the clipboard</comment>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>combine.image-index</source>
        <comment>Image combining: item of the image order list. %d is the image position, counted from 1.</comment>
        <translation>Imagen %d</translation>
    </message>
</context>
</TS>
