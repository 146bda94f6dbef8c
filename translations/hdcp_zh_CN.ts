<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Hdcp</name>
    <message><source>IP address of Database can&apos;t be empty</source><translation>数据库IP地址不能为空</translation></message>
    <message><source>Usename of Database can&apos;t be empty</source><translation>数据库用户名不能为空</translation></message>
    <message><source>Password of Database can&apos;t be empty</source><translation>数据库密码不能为空</translation></message>
    <message><source>Database file can&apos;t be empty</source><translation>数据库文件不能为空</translation></message>
    <message><source>Database settings can&apos;t contain the character &quot;%1&quot;</source><translation>数据库设置不能包含字符“%1”</translation></message>
    <message><source>Connect Database successful</source><translation>连接数据库成功</translation></message>
    <message><source>Connect Database failed, please try again</source><translation>连接数据库失败，请重试</translation></message>
    <message><source>Disconnect Database successful!</source><translation>断开数据库成功！</translation></message>
    <message><source>Create Instance failed!</source><translation>创建实例失败！</translation></message>
    <message><source>Open table failed!</source><translation>打开数据表失败！</translation></message>
    <message><source>KeyTable has no column %1</source><translation>KeyTable 缺少列 %1</translation></message>
    <message><source>Please first choose key file</source><translation>请先选择密钥文件</translation></message>
    <message><source>Opening Binary file failed</source><translation>打开二进制文件失败</translation></message>
    <message><source>Entry failure, key file doesn&apos;t to meet with the rules!</source><translation>录入失败，密钥文件不符合规则！</translation></message>
    <message><source>Entry fail, The key file has been input already</source><translation>录入失败，该密钥文件已经录入过</translation></message>
    <message><source>Input complete</source><translation>录入完成</translation></message>
    <message><source>Warning: Available Key isn&apos;t exist in database, Please check</source><translation>警告：数据库中没有可用的密钥，请检查</translation></message>
    <message><source>Notice: STB has configed Hdcp Key already!</source><translation>注意：机顶盒已经配置过HDCP密钥！</translation></message>
    <message><source>The MAC address is empty</source><translation>MAC地址为空</translation></message>
    <message><source>Releasing the HDCP key of %1 failed</source><translation>释放 %1 的HDCP密钥失败</translation></message>
    <message><source>The MAC address %1 is not valid</source><translation>MAC地址 %1 无效</translation></message>
    <message><source>The HDCP key of %1 is held for review: the STB may hold it. Check the STB, then release the key with &quot;boxwright-cli keys release --mac %1&quot;</source><translation>%1 的HDCP密钥待复核：机顶盒可能已保存该密钥。请检查机顶盒，再用“boxwright-cli keys release --mac %1”释放该密钥</translation></message>
    <message><source>These MAC addresses hold more than one HDCP key: %1. KeyTable was left as it is; check these STBs</source><translation>以下MAC地址占用了多个HDCP密钥：%1。KeyTable未作改动，请检查这些机顶盒</translation></message>
    <message><source>HDCP keys held for review: %1</source><translation>待复核的HDCP密钥：%1</translation></message>
    <message><source>Sending HDCP KEY writing cmd Failed</source><translation>发送HDCP密钥写命令失败</translation></message>
    <message><source>Recv the system cmd is Failed !</source><translation>接收系统命令失败！</translation></message>
    <message><source>Sending HDCP KEY Failed</source><translation>发送HDCP密钥失败</translation></message>
    <message><source>The STB can&apos;t be supported HDCP KEY! </source><translation>该机顶盒不支持HDCP密钥！</translation></message>
    <message><source>Sending HDCP KEY reading cmd Failed</source><translation>发送HDCP密钥读命令失败</translation></message>
    <message><source>The length of HDCP KEY is wrong </source><translation>HDCP密钥长度错误</translation></message>
    <message><source>Reading HDCP KEY failed</source><translation>读取HDCP密钥失败</translation></message>
    <message><source>Writing HDCP KEY failed</source><translation>写入HDCP密钥失败</translation></message>
</context>
<context>
    <name>HdcpDialog</name>
    <message>
        <source>Key file</source>
        <translation>密钥文件</translation>
    </message>
    <message><source>Set HDCP</source><translation>设置HDCP</translation></message>
    <message><source>DataBase Config</source><translation>数据库配置</translation></message>
    <message><source>Engine</source><translation>数据库类型</translation></message>
    <message><source>SQLite file</source><translation>SQLite文件</translation></message>
    <message><source>PostgreSQL server</source><translation>PostgreSQL服务器</translation></message>
    <message><source>SQL Server (ODBC)</source><translation>SQL Server服务器（ODBC）</translation></message>
    <message><source>Database file</source><translation>数据库文件</translation></message>
    <message><source>DB IP</source><translation>数据库IP</translation></message>
    <message><source>Port</source><translation>端口</translation></message>
    <message><source>default</source><translation>默认</translation></message>
    <message><source>Database</source><translation>数据库名</translation></message>
    <message><source>Username</source><translation>用户名</translation></message>
    <message><source>Password</source><translation>密码</translation></message>
    <message><source>ODBC driver</source><translation>ODBC驱动</translation></message>
    <message><source>Connect DB</source><translation>连接数据库</translation></message>
    <message><source>Disconnect DB</source><translation>断开数据库</translation></message>
    <message><source>Input Key-&gt;DB</source><translation>导入密钥-&gt;数据库</translation></message>
    <message><source>Browse</source><translation>浏览</translation></message>
    <message><source>Position</source><translation>位置</translation></message>
    <message><source>Clear</source><translation>清除</translation></message>
    <message><source>Remarks</source><translation>备注</translation></message>
    <message><source>Submit</source><translation>提交</translation></message>
    <message><source>Config HDCP</source><translation>配置HDCP</translation></message>
    <message><source>Close</source><translation>关闭</translation></message>
</context>
</TS>
