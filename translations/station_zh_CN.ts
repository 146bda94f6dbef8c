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
    <message>
        <source>VLANSupplier read failed</source>
        <translation>读取VLANSupplier失败</translation>
    </message>
    <message>
        <source>IPV6 address isn't effective</source>
        <translation>IPV6地址无效</translation>
    </message>
    <message>
        <source>Config successful, But parameters are not consistent between reading and writing</source>
        <translation>配置成功，但读写参数不一致</translation>
    </message>
    <message>
        <source>Format disk failed, can't be continue to config!</source>
        <translation>格式化硬盘失败，不能继续配置！</translation>
    </message>
    <message>
        <source>Format disk successful, Start Config!</source>
        <translation>格式化硬盘成功，开始配置！</translation>
    </message>
    <message>
        <source>The File of recording SN is failed to open!</source>
        <translation>记录序列号的文件打开失败！</translation>
    </message>
    <message>
        <source>The box is configured, but its SN could not be recorded: %1</source>
        <translation>机顶盒已配置，但序列号未能记录：%1</translation>
    </message>
    <message>
        <source>No STB is connected, please connect STB first</source>
        <translation>未连接机顶盒，请先连接机顶盒</translation>
    </message>
    <message>
        <source>A box is being configured, please wait</source>
        <translation>正在配置机顶盒，请稍候</translation>
    </message>
    <message>
        <source>SN is wrong!</source>
        <translation>序列号错误！</translation>
    </message>
    <message>
        <source>Please choose to upgrade partition!</source>
        <translation>请选择要升级的分区!</translation>
    </message>
    <message>
        <source>Cannot write the upgrade information file %1: %2</source>
        <translation>无法写入升级信息文件 %1：%2</translation>
    </message>
    <message>
        <source>Update MTD</source>
        <translation>升级MTD</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>Auto increase ID</source>
        <translation>ID自动增加</translation>
    </message>
    <message>
        <source>Auto increase IP</source>
        <translation>IP自动增加</translation>
    </message>
    <message>
        <source>Auto increase MAC</source>
        <translation>MAC自动增加</translation>
    </message>
    <message>
        <source>BadBlock Num</source>
        <translation>坏块数</translation>
    </message>
    <message>
        <source>Block status</source>
        <translation>坏块状态</translation>
    </message>
    <message>
        <source>Clear Config</source>
        <translation>清除配置</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connect STB</source>
        <translation>连接机顶盒</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Enable Double MAC</source>
        <translation>启用双MAC</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Format Disk、Config</source>
        <translation>格式化硬盘、配置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>IP </source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Link Mode</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>MAC </source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>MAC2 </source>
        <translation>MAC2：</translation>
    </message>
    <message>
        <source>Next SN</source>
        <translation>下一个序列号</translation>
    </message>
    <message>
        <source>Open Clear Config</source>
        <translation>开启清除配置</translation>
    </message>
    <message>
        <source>Open auto connect</source>
        <translation>开启自动连接</translation>
    </message>
    <message>
        <source>Open format disk and config</source>
        <translation>开启格式化硬盘并配置</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>SN Mode</source>
        <translation>序列号模式</translation>
    </message>
    <message>
        <source>STB HW Type</source>
        <translation>机顶盒硬件类型</translation>
    </message>
    <message>
        <source>STB Mode</source>
        <translation>机顶盒型号</translation>
    </message>
    <message>
        <source>Self Check</source>
        <translation>自检</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>智能卡</translation>
    </message>
    <message>
        <source>Start Telnet</source>
        <translation>开启Telnet</translation>
    </message>
    <message>
        <source>USB Num</source>
        <translation>USB数量</translation>
    </message>
    <message>
        <source>USB1</source>
        <translation>USB1：</translation>
    </message>
    <message>
        <source>USB2</source>
        <translation>USB2：</translation>
    </message>
    <message>
        <source>Update MTD</source>
        <translation>升级MTD</translation>
    </message>
    <message>
        <source>Line Config</source>
        <translation>线路配置</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>升级地址</translation>
    </message>
    <message>
        <source>When SN Mode is Order, Check the continuity of SN</source>
        <translation>序列号模式为顺序时，检查序列号的连续性</translation>
    </message>
</context>
</TS>
