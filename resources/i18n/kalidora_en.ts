<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message>
        <source>Preparando el estudio…</source>
        <translation>Preparing the studio…</translation>
    </message>
    <message>
        <source>Editor de mundos y mapas · preparando packs, objetos y texturas</source>
        <translation>World and map editor · preparing packs, objects and textures</translation>
    </message>
    <message>
        <source>Cerrar aviso</source>
        <translation>Close notice</translation>
    </message>
    <message>
        <source>Mapa guardado</source>
        <translation>Map saved</translation>
    </message>
    <message>
        <source>No se pudo guardar: {msg}</source>
        <translation>Could not save: {msg}</translation>
    </message>
    <message>
        <source>Preparando objetos {done}/{total}</source>
        <translation>Preparing objects {done}/{total}</translation>
    </message>
    <message>
        <source>Autoguardado {time}</source>
        <translation>Autosaved {time}</translation>
    </message>
    <message>
        <source>Pincel · {material} — arrastra para pintar</source>
        <translation>Brush · {material} — drag to paint</translation>
    </message>
    <message>
        <source>Sesión anterior recuperada</source>
        <translation>Previous session recovered</translation>
    </message>
    <message>
        <source>Césped</source>
        <translation>Grass</translation>
    </message>
    <message>
        <source>Tierra</source>
        <translation>Dirt</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Deshacer: {name}</source>
        <translation>Undo: {name}</translation>
    </message>
</context>
</TS>
