<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message><source>Hola</source><translation>Hello</translation></message>
    <message><source>Adiós {name}</source><translation>Goodbye {name}</translation></message>
    <message><source>Uno</source><translation>One</translation></message>
    <message><source>Sobra</source><translation>Spare</translation></message>
</context>
</TS>
