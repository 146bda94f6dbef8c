<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LineScripts</name>
    <message>
        <source>Script %1 could not be started: %2</source>
        <translation>脚本%1无法启动：%2</translation>
    </message>
    <message>
        <source>Script %1 did not finish within %2 seconds and was stopped</source>
        <translation>脚本%1未在%2秒内结束，已被终止</translation>
    </message>
    <message>
        <source>Script %1 was cancelled by the operator</source>
        <translation>脚本%1已被操作员取消</translation>
    </message>
    <message>
        <source>Script %1 ended abnormally: %2</source>
        <translation>脚本%1异常结束：%2</translation>
    </message>
    <message>
        <source>Script %1 ended with exit status %2</source>
        <translation>脚本%1结束，退出状态为%2</translation>
    </message>
    <message>
        <source>Error: Sending Telnet cmd is Failed</source>
        <translation>错误：发送Telnet命令失败</translation>
    </message>
    <message>
        <source>Receiving System Telnet cmd is Failed</source>
        <translation>接收系统Telnet命令失败</translation>
    </message>
    <message>
        <source>Ftp upload of starting Telnet Failed</source>
        <translation>Ftp升级开启Telnet失败</translation>
    </message>
    <message>
        <source>Ftp upload of closing Telnet Failed</source>
        <translation>Ftp升级关闭Telnet失败</translation>
    </message>
    <message>
        <source>Telnet param can not be identified</source>
        <translation>Telnet参数无法识别</translation>
    </message>
    <message>
        <source>Upgrade Result file does not exist!</source>
        <translation>升级结果文件不存在！</translation>
    </message>
    <message>
        <source>Upgrade result file open failure!</source>
        <translation>升级结果文件打开失败！</translation>
    </message>
    <message>
        <source>Upgrade Result file is empty!</source>
        <translation>升级结果文件为空！</translation>
    </message>
    <message>
        <source>Error: upgrade result file content anomaly, the upgrade failed!</source>
        <translation>错误：升级结果文件内容异常，升级失败！</translation>
    </message>
    <message>
        <source>Upgrading, please wait...</source>
        <translation>正在升级，请稍候...</translation>
    </message>
    <message>
        <source>Upgrade succeeded</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>stb.cfg file does not exist!</source>
        <translation>stb.cfg文件不存在！</translation>
    </message>
    <message>
        <source>File open or creat failure</source>
        <translation>文件打开或创建失败</translation>
    </message>
    <message>
        <source>STB back readparameter check failure: &#13;&#10;</source>
        <translation>机顶盒回读参数校验失败：&#13;&#10;</translation>
    </message>
    <message>
        <source>The configuration fetched from the STB or the imported ini file could not be read</source>
        <translation>无法读取从机顶盒取回的配置或导入的ini文件</translation>
    </message>
    <message>
        <source>The MAC read back from the STB differs from the scanned MAC</source>
        <translation>机顶盒回读的MAC与扫描的MAC不一致</translation>
    </message>
    <message>
        <source>The STB ID read back from the STB differs from the scanned barcode</source>
        <translation>机顶盒回读的STB ID与扫描的条码不一致</translation>
    </message>
    <message>
        <source>The SN read back from the STB differs from the scanned product SN</source>
        <translation>机顶盒回读的SN与扫描的产品SN不一致</translation>
    </message>
</context>
</TS>
