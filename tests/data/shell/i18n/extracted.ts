<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>kalidora</name>
    <message><source>Hola</source><translation type="unfinished"></translation></message>
    <message><source>Adiós {name}</source><translation type="unfinished"></translation></message>
</context>
<context>
    <name>kalidora::ToastCard</name>
    <message><source>Uno</source><translation type="unfinished"></translation></message>
</context>
</TS>
