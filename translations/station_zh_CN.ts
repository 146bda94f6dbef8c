<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Station</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>正在配置</translation>
    </message>
    <message>
        <source>Config passed</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Config failed</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Self checking</source>
        <translation>正在自检</translation>
    </message>
    <message>
        <source>Self check passed</source>
        <translation>自检通过</translation>
    </message>
    <message>
        <source>Self check failed</source>
        <translation>自检失败</translation>
    </message>
</context>
</TS>
