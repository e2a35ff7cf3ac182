<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A French table that lacks keys the English one has: those fall back to Spanish. -->
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message><source>Mapa guardado</source><translation>Carte enregistrée</translation></message>
</context>
</TS>
