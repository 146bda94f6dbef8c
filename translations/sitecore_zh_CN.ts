<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConfigFiles</name>
    <message>
        <source>These values held a line break; each was saved up to it:&#xd;
</source>
        <translation>以下参数值含有换行符，已只保存换行符之前的内容：&#xd;
</translation>
    </message>
    <message>
        <source>%1 is not a text file (it holds NUL bytes); it was left as it was</source>
        <translation>%1 不是文本文件（含有NUL字节），文件未作改动</translation>
    </message>
</context>
<context>
    <name>SiteWrite</name>
    <message>
        <source>These changed records were not written, since the STB&apos;s supplier settings do not take them:&#xd;
</source>
        <translation>以下已修改的配置未写入，因为机顶盒的Supplier设置不接受它们：&#xd;
</translation>
    </message>
</context>
<context>
    <name>ProductionLogs</name>
    <message>
        <source>The last result had reached only one of the two logs when the tool stopped; it was added to the other: %1</source>
        <translation>上一条结果在工具停止时只写入了两个日志中的一个，现已补写到另一个：%1</translation>
    </message>
</context>
</TS>
