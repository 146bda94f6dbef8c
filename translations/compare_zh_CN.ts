<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare with STB</source>
        <translation>与机顶盒比较</translation>
    </message>
    <message>
        <source>The STB already holds what &quot;Write Config&quot; would send.</source>
        <translation>机顶盒已保存“写入配置”将要发送的参数。</translation>
    </message>
    <message>
        <source>&quot;Write Config&quot; would change these parameters of the STB:</source>
        <translation>“写入配置”将改变机顶盒的以下参数：</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>节</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>On the STB</source>
        <translation>机顶盒上的值</translation>
    </message>
    <message>
        <source>To be written</source>
        <translation>将写入的值</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
</context>
</TS>
