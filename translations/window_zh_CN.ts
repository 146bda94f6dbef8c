<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Window</name>
    <message>
        <source>Show the text</source>
        <translation>显示内容</translation>
    </message>
    <message>
        <source>Hide the text</source>
        <translation>隐藏内容</translation>
    </message>
</context>
</TS>
