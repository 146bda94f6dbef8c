<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Config</name>
    <message>
        <source>Note Info</source>
        <translation>信息提示</translation>
    </message>
    <message>
        <source>Error: the file path name is too long</source>
        <translation>错误：文件路径名称字节过长</translation>
    </message>
    <message>
        <source>Error: must be ini file</source>
        <translation>错误：必须为ini文件</translation>
    </message>
    <message>
        <source>Import ini file not STB&apos;s configuration file</source>
        <translation>导入的ini文件非STB配置文件</translation>
    </message>
    <message>
        <source>The imported basic parameters below are invalid , please correct them and then import again !&#xd;
 &#xd;
</source>
        <translation>导入配置文件时，以下基本配置参数不合法，请纠正后再导入！&#xd;
 &#xd;
</translation>
    </message>
    <message>
        <source>The imported parameters below are invalid , please correct it and then import them again !&#xd;
 &#xd;
</source>
        <translation>导入配置文件时，以下参数不合法，请纠正后再导入 ！&#xd;
 &#xd;
</translation>
    </message>
    <message>
        <source>Import configuration parameters ini file success</source>
        <translation>导入配置文件成功</translation>
    </message>
    <message>
        <source>Import parameters ini file not chosen</source>
        <translation>导入参数的ini文件未选中</translation>
    </message>
    <message>
        <source>Export parameters successful!</source>
        <translation>导出参数成功！</translation>
    </message>
    <message>
        <source>Export parameters ini file create failure</source>
        <translation>导出参数的ini文件创建失败！</translation>
    </message>
    <message>
        <source>The following Basic configuration parameters are incorrect，please input again after checking&#xd;
 &#xd;
</source>
        <translation>以下基本配置参数不正确，请检查后重新输入&#xd;
 &#xd;
</translation>
    </message>
    <message>
        <source>The following parameters are incorrect，please input again after checking&#xd;
 &#xd;
</source>
        <translation>以下参数不正确，请检查后重新输入&#xd;
 &#xd;
</translation>
    </message>
    <message>
        <source>The following ACS parameters are incorrect，please input again after checking&#xd;
 &#xd;
</source>
        <translation>以下ACS参数不正确，请检查后重新输入&#xd;
 &#xd;
</translation>
    </message>
    <message>
        <source>The following VLAN parameters are incorrect，please input again after checking&#xd;
 &#xd;
</source>
        <translation>以下VLAN参数不正确，请检查后重新输入&#xd;
 &#xd;
</translation>
    </message>
    <message>
        <source>The following VideoPhone parameters are incorrect，please input again after checking&#xd;
 &#xd;
</source>
        <translation>以下VideoPhone参数不正确，请检查后重新输入&#xd;
 &#xd;
</translation>
    </message>
    <message>
        <source>The following Unicom parameters are incorrect，please input again after checking&#xd;
 &#xd;
</source>
        <translation>以下Unicom参数不正确，请检查后重新输入&#xd;
 &#xd;
</translation>
    </message>
    <message>
        <source>Import ini file open fail!</source>
        <translation>导入的ini文件打开失败！</translation>
    </message>
    <message>
        <source>Import ini file content is empty!</source>
        <translation>导入的ini文件内容为空！</translation>
    </message>
    <message>
        <source>Error: import ini file configuration items&lt;%1&gt;don&apos;t have value</source>
        <translation>错误: 导入ini文件中的配置项&lt;%1&gt;未赋值</translation>
    </message>
    <message>
        <source>Error: import ini file configuration items name&lt;%1&gt;is wrong</source>
        <translation>错误: 导入ini文件中的配置项名称&lt;%1&gt;不能被STB识别</translation>
    </message>
    <message>
        <source>When GSN value is 0, then DMAC value must be 0</source>
        <translation>当GSN值为0时, DMAC值必须为0</translation>
    </message>
    <message>
        <source>Import ini file of the Mac Address can&apos;t be empty</source>
        <translation>导入ini文件中的Mac Address参数不能为空</translation>
    </message>
    <message>
        <source>Transparent color parameter value Length wrong</source>
        <translation>透明色参数值长度错误</translation>
    </message>
    <message>
        <source>Transparent color parameter value must be 0x beginning</source>
        <translation>透明色参数值必须以0x开头</translation>
    </message>
    <message>
        <source>Transparent color parameter value content must for hexadecimal</source>
        <translation>透明色参数值内容必须为16进制</translation>
    </message>
</context>
</TS>
