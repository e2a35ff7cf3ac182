<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message><source>Hola</source><translation type="unfinished">Salut</translation></message>
    <message><source>Adiós {name}</source><translation>Au revoir {nom}</translation></message>
</context>
</TS>
