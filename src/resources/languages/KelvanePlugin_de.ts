<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppWindow</name>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Sie haben keine Berechtigung, auf diese Ressource zuzugreifen oder diesen Vorgang auszuführen.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Das Element existiert nicht oder ist nicht zugänglich.</translation>
    </message>
</context>
</TS>
