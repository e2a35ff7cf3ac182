<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message>
        <source>Preparando el estudio…</source>
        <translation>Préparation de l’atelier…</translation>
    </message>
    <message>
        <source>Editor de mundos y mapas · preparando packs, objetos y texturas</source>
        <translation>Éditeur de mondes et de cartes · préparation des packs, objets et textures</translation>
    </message>
    <message>
        <source>Cerrar aviso</source>
        <translation>Fermer l’avis</translation>
    </message>
    <message>
        <source>Mapa guardado</source>
        <translation>Carte enregistrée</translation>
    </message>
    <message>
        <source>No se pudo guardar: {msg}</source>
        <translation>Enregistrement impossible : {msg}</translation>
    </message>
    <message>
        <source>Preparando objetos {done}/{total}</source>
        <translation>Préparation des objets {done}/{total}</translation>
    </message>
    <message>
        <source>Autoguardado {time}</source>
        <translation>Sauvegarde auto {time}</translation>
    </message>
    <message>
        <source>Pincel · {material} — arrastra para pintar</source>
        <translation>Pinceau · {material} — glisser pour peindre</translation>
    </message>
    <message>
        <source>Sesión anterior recuperada</source>
        <translation>Session précédente récupérée</translation>
    </message>
    <message>
        <source>Césped</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Tierra</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Deshacer: {name}</source>
        <translation>Annuler : {name}</translation>
    </message>
</context>
</TS>
