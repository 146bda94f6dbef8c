<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConnectPage</name>
    <message>
        <source>Connect:</source>
        <translation>连接：</translation>
    </message>
    <message>
        <source>IPV4 Address:</source>
        <translation>IPV4 地址：</translation>
    </message>
    <message>
        <source>IPV6 Address:</source>
        <translation>IPV6 地址：</translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Connect STB</source>
        <translation>连接机顶盒</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>ConnectState:</source>
        <translation>连接状态：</translation>
    </message>
    <message>
        <source>STB Mode:</source>
        <translation>机顶盒模式：</translation>
    </message>
    <message>
        <source>STB Model:</source>
        <translation>机顶盒型号：</translation>
    </message>
    <message>
        <source>Start Telnet</source>
        <translation>开启Telnet</translation>
    </message>
    <message>
        <source>Open RPCAP</source>
        <translation>打开RPCAP</translation>
    </message>
    <message>
        <source>Self Check and Restart</source>
        <translation>自检和重启</translation>
    </message>
    <message>
        <source>USB 1:</source>
        <translation>USB 1：</translation>
    </message>
    <message>
        <source>USB 2:</source>
        <translation>USB 2：</translation>
    </message>
    <message>
        <source>Smart Card:</source>
        <translation>智能卡：</translation>
    </message>
    <message>
        <source>USB Count:</source>
        <translation>USB 数量：</translation>
    </message>
    <message>
        <source>Self Check</source>
        <translation>自检</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>( If Code isn`t provided,set it by handwork,default NULL )</source>
        <translation>（如果没有提供代码，请手动设置，默认为空）</translation>
    </message>
</context>
<context>
    <name>BasicPage</name>
    <message>
        <source>NetWork</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>MAC Addr</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Link Mode</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>DHCP UserName</source>
        <translation>DHCP 用户名</translation>
    </message>
    <message>
        <source>DHCP PassWord</source>
        <translation>DHCP 密码</translation>
    </message>
    <message>
        <source>IPV4 Addr</source>
        <translation>IPV4 地址</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Proxy HTTP IP</source>
        <translation>HTTP 代理地址</translation>
    </message>
    <message>
        <source>Proxy Secure IP</source>
        <translation>安全代理地址</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP 类型</translation>
    </message>
    <message>
        <source>IPV6 Addr</source>
        <translation>IPV6 地址</translation>
    </message>
    <message>
        <source>IPV6 Gateway</source>
        <translation>IPV6 网关</translation>
    </message>
    <message>
        <source>MLD Version</source>
        <translation>MLD 版本</translation>
    </message>
    <message>
        <source>Prefix Length</source>
        <translation>前缀长度</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Update Server</source>
        <translation>升级服务器</translation>
    </message>
    <message>
        <source>Config Server</source>
        <translation>配置服务器</translation>
    </message>
    <message>
        <source>Clock Server</source>
        <translation>时钟服务器</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Product SeqNum</source>
        <translation>产品序列号</translation>
    </message>
    <message>
        <source>CheckCode</source>
        <translation>校验码</translation>
    </message>
    <message>
        <source>operation Setting</source>
        <translation>运营设置</translation>
    </message>
    <message>
        <source>Opt Accout</source>
        <translation>运营帐号</translation>
    </message>
    <message>
        <source>Opt PassWord</source>
        <translation>运营密码</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Load Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
</context>
<context>
    <name>CharacterPage</name>
    <message>
        <source>Character Setting</source>
        <translation>特征设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Video Output Mode</source>
        <translation>视频输出模式</translation>
    </message>
    <message>
        <source>Video Output Scale</source>
        <translation>视频输出比例</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>PPPOE Connect Num</source>
        <translation>PPPOE 连接次数</translation>
    </message>
    <message>
        <source>Auto Sleep time</source>
        <translation>自动待机时间</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>厂商 ID</translation>
    </message>
    <message>
        <source>0-disabled</source>
        <translation>0-禁用</translation>
    </message>
    <message>
        <source>2-Shanghai</source>
        <translation>2-上海</translation>
    </message>
    <message>
        <source>3-DoubleCenter</source>
        <translation>3-双中心</translation>
    </message>
    <message>
        <source>Duplex Mode</source>
        <translation>双工模式</translation>
    </message>
    <message>
        <source>0(10/100m Autoadaptation)</source>
        <translation>0(10/100M 自适应)</translation>
    </message>
    <message>
        <source>1(10m Full-duplex)</source>
        <translation>1(10M 全双工)</translation>
    </message>
    <message>
        <source>2(100m Semiduplex)</source>
        <translation>2(100M 半双工)</translation>
    </message>
    <message>
        <source>3(100m Full-duplex)</source>
        <translation>3(100M 全双工)</translation>
    </message>
    <message>
        <source>4(10m Semiduplex)</source>
        <translation>4(10M 半双工)</translation>
    </message>
    <message>
        <source>DHCP Create Rule</source>
        <translation>DHCP 生成规则</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>From PPPOE</source>
        <translation>来自 PPPOE</translation>
    </message>
    <message>
        <source>From OPT Accout</source>
        <translation>来自运营帐号</translation>
    </message>
    <message>
        <source>DHCP Create pre</source>
        <translation>DHCP 生成前缀</translation>
    </message>
    <message>
        <source>DHCP Create Suf</source>
        <translation>DHCP 生成后缀</translation>
    </message>
    <message>
        <source>Qos File Format</source>
        <translation>QoS 文件格式</translation>
    </message>
    <message>
        <source>0-ShangHai Format</source>
        <translation>0-上海格式</translation>
    </message>
    <message>
        <source>1-JiangSu Format</source>
        <translation>1-江苏格式</translation>
    </message>
    <message>
        <source>2-International Format</source>
        <translation>2-国际格式</translation>
    </message>
    <message>
        <source>3-SQM Format</source>
        <translation>3-SQM 格式</translation>
    </message>
    <message>
        <source>DHCP Authentication</source>
        <translation>DHCP 认证</translation>
    </message>
    <message>
        <source>No Check</source>
        <translation>不认证</translation>
    </message>
    <message>
        <source>Copy Protection</source>
        <translation>复制保护</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>TrsfForm</source>
        <translation>传输方式</translation>
    </message>
    <message>
        <source>FEC Port</source>
        <translation>FEC 端口</translation>
    </message>
    <message>
        <source>MulticastPort +2</source>
        <translation>组播端口 +2</translation>
    </message>
    <message>
        <source>MulticastPort -1</source>
        <translation>组播端口 -1</translation>
    </message>
    <message>
        <source>ARQ Burst Mode</source>
        <translation>ARQ 突发模式</translation>
    </message>
    <message>
        <source>QRX- ArqBurstMode</source>
        <translation>QRX- ARQ突发模式</translation>
    </message>
    <message>
        <source>TELEC- ArqBurstMode</source>
        <translation>电信- ARQ突发模式</translation>
    </message>
    <message>
        <source>CUCC- ArqBurstMode</source>
        <translation>联通- ARQ突发模式</translation>
    </message>
    <message>
        <source>EPG Frame Type</source>
        <translation>EPG 画面类型</translation>
    </message>
    <message>
        <source>LS RecordTime(30~120 min)</source>
        <translation>本地录制时长(30~120 分钟)</translation>
    </message>
    <message>
        <source>Screen Protection(0~300 min)</source>
        <translation>屏幕保护(0~300 分钟)</translation>
    </message>
    <message>
        <source>Break Flow OverTime(12~120 s)</source>
        <translation>断流超时(12~120 秒)</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>明文</translation>
    </message>
    <message>
        <source>Country-&gt;Province-&gt;Operator</source>
        <translation>国家-&gt;省份-&gt;运营商</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>运营商</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Close DCP</source>
        <translation>关闭DCP</translation>
    </message>
    <message>
        <source>Open DCP</source>
        <translation>打开DCP</translation>
    </message>
    <message>
        <source>Open DCP and HDCP</source>
        <translation>打开DCP和HDCP</translation>
    </message>
    <message>
        <source>SetCharacter</source>
        <translation>设置特征</translation>
    </message>
    <message>
        <source>Open Watchdog</source>
        <translation>打开看门狗</translation>
    </message>
    <message>
        <source>Open StartUp Update</source>
        <translation>打开开机升级</translation>
    </message>
    <message>
        <source>Close Quick Send</source>
        <translation>关闭快速发送</translation>
    </message>
    <message>
        <source>Open App Correction</source>
        <translation>打开应用校正</translation>
    </message>
    <message>
        <source>Open Encrypt</source>
        <translation>打开加密</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>自动升级</translation>
    </message>
    <message>
        <source>Close DoublePub</source>
        <translation>关闭双发布</translation>
    </message>
    <message>
        <source>Open Net Reconnect</source>
        <translation>打开网络重连</translation>
    </message>
    <message>
        <source>MD5 Encrypt</source>
        <translation>MD5 加密</translation>
    </message>
    <message>
        <source>Erase LastFrame</source>
        <translation>清除最后一帧</translation>
    </message>
    <message>
        <source>LS Priority</source>
        <translation>本地存储优先</translation>
    </message>
    <message>
        <source>Open Messagge</source>
        <translation>打开消息</translation>
    </message>
    <message>
        <source>Open Segment Play</source>
        <translation>打开分段播放</translation>
    </message>
    <message>
        <source>Open QosMon</source>
        <translation>打开QoS监测</translation>
    </message>
    <message>
        <source>Open Dcp</source>
        <translation>打开Dcp</translation>
    </message>
    <message>
        <source>Open Acp</source>
        <translation>打开Acp</translation>
    </message>
    <message>
        <source>Open DHCP Check</source>
        <translation>打开DHCP检测</translation>
    </message>
    <message>
        <source>Open AC3 lucid transfer</source>
        <translation>打开AC3透传</translation>
    </message>
    <message>
        <source>Open LocalPlay</source>
        <translation>打开本地播放</translation>
    </message>
    <message>
        <source>Open Screen Saver</source>
        <translation>打开屏保</translation>
    </message>
    <message>
        <source>Open FEC</source>
        <translation>打开FEC</translation>
    </message>
    <message>
        <source>Open FlickerFilter</source>
        <translation>打开防闪烁</translation>
    </message>
    <message>
        <source>Open Audio Local Proc</source>
        <translation>打开音频本地处理</translation>
    </message>
    <message>
        <source>Dvr STB</source>
        <translation>DVR 机顶盒</translation>
    </message>
</context>
<context>
    <name>WlanPage</name>
    <message>
        <source>Open WLAN Connect</source>
        <translation>打开无线连接</translation>
    </message>
    <message>
        <source>Entry Point</source>
        <translation>接入点</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>B/G Mixed</source>
        <translation>B/G 混合</translation>
    </message>
    <message>
        <source>11G Only</source>
        <translation>仅 11G</translation>
    </message>
    <message>
        <source>11B Only</source>
        <translation>仅 11B</translation>
    </message>
    <message>
        <source>B/G/N Mixed</source>
        <translation>B/G/N 混合</translation>
    </message>
    <message>
        <source>11N Only</source>
        <translation>仅 11N</translation>
    </message>
    <message>
        <source>Check Mode</source>
        <translation>认证模式</translation>
    </message>
    <message>
        <source>Encrypt Mode</source>
        <translation>加密模式</translation>
    </message>
    <message>
        <source>Key Index</source>
        <translation>密钥索引</translation>
    </message>
    <message>
        <source>Key Value</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Please input the Key between 0~31 Units</source>
        <translation>请输入 0~31 位的密钥</translation>
    </message>
    <message>
        <source>Please input the Key between 8~31 Units</source>
        <translation>请输入 8~31 位的密钥</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>NetManage</source>
        <translation>网管</translation>
    </message>
    <message>
        <source>STUN Serv Address</source>
        <translation>STUN 服务器地址</translation>
    </message>
    <message>
        <source>STUN Server Port</source>
        <translation>STUN 服务器端口</translation>
    </message>
    <message>
        <source>IPV4 NetManage Server Addr</source>
        <translation>IPV4 网管服务器地址</translation>
    </message>
    <message>
        <source>IPV6 NetManage Server Addr</source>
        <translation>IPV6 网管服务器地址</translation>
    </message>
    <message>
        <source>NetManage Enter UserName</source>
        <translation>网管登录用户名</translation>
    </message>
    <message>
        <source>NetManage Enter PassWord</source>
        <translation>网管登录密码</translation>
    </message>
    <message>
        <source>ConfigFile Version</source>
        <translation>配置文件版本</translation>
    </message>
</context>
<context>
    <name>VlanPage</name>
    <message>
        <source>Open VLAN</source>
        <translation>打开 VLAN</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>VLAN Config</source>
        <translation>VLAN 配置</translation>
    </message>
    <message>
        <source>Other Sever(http/EPG) VLAN ID</source>
        <translation>其他服务器(http/EPG) VLAN ID</translation>
    </message>
    <message>
        <source>Other Sever VLAN Priority</source>
        <translation>其他服务器 VLAN 优先级</translation>
    </message>
    <message>
        <source>DHCP VLAN ID</source>
        <translation>DHCP VLAN 标识</translation>
    </message>
    <message>
        <source>DHCP VLAN Priority</source>
        <translation>DHCP VLAN 优先级</translation>
    </message>
    <message>
        <source>Unicast VLAN ID</source>
        <translation>单播 VLAN 标识</translation>
    </message>
    <message>
        <source>Unicast VLAN Priority</source>
        <translation>单播 VLAN 优先级</translation>
    </message>
    <message>
        <source>Multicast VLAN ID</source>
        <translation>组播 VLAN 标识</translation>
    </message>
    <message>
        <source>Multicast VLAN Priority</source>
        <translation>组播 VLAN 优先级</translation>
    </message>
    <message>
        <source>Appup VLAN ID</source>
        <translation>应用升级 VLAN 标识</translation>
    </message>
    <message>
        <source>Appup VLAN Priority</source>
        <translation>应用升级 VLAN 优先级</translation>
    </message>
    <message>
        <source>Tr069 VLAN ID</source>
        <translation>Tr069 VLAN 标识</translation>
    </message>
    <message>
        <source>Tr069 VLAN Priority</source>
        <translation>Tr069 VLAN 优先级</translation>
    </message>
    <message>
        <source>Drm VLAN ID</source>
        <translation>DRM VLAN 标识</translation>
    </message>
    <message>
        <source>Drm VLAN Priority</source>
        <translation>DRM VLAN 优先级</translation>
    </message>
</context>
<context>
    <name>DrmPage</name>
    <message>
        <source>DRM Provider</source>
        <translation>DRM 提供商</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>EMMG Server</source>
        <translation>EMMG 服务器</translation>
    </message>
    <message>
        <source>EMMG Port</source>
        <translation>EMMG 端口</translation>
    </message>
    <message>
        <source>CA Server</source>
        <translation>CA 服务器</translation>
    </message>
    <message>
        <source>CA Server Port</source>
        <translation>CA 服务器端口</translation>
    </message>
    <message>
        <source>CA Proxy Server</source>
        <translation>CA 代理服务器</translation>
    </message>
    <message>
        <source>CA Proxy Port</source>
        <translation>CA 代理端口</translation>
    </message>
    <message>
        <source>CA CoName</source>
        <translation>CA 公司名</translation>
    </message>
    <message>
        <source>CA Svr Address</source>
        <translation>CA 服务器地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>VKS Address</source>
        <translation>VKS 地址</translation>
    </message>
    <message>
        <source>Auto Authenticate Server</source>
        <translation>自动认证服务器</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>DRM Register</source>
        <translation>DRM 注册</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Server Num</source>
        <translation>服务器数量</translation>
    </message>
    <message>
        <source>ICAS Svr1</source>
        <translation>ICAS 服务器1</translation>
    </message>
    <message>
        <source>ICAS Svr2</source>
        <translation>ICAS 服务器2</translation>
    </message>
    <message>
        <source>ICAS Svr3</source>
        <translation>ICAS 服务器3</translation>
    </message>
    <message>
        <source>ICAS Svr4</source>
        <translation>ICAS 服务器4</translation>
    </message>
    <message>
        <source>ICAS Svr5</source>
        <translation>ICAS 服务器5</translation>
    </message>
    <message>
        <source>ICAS Svr6</source>
        <translation>ICAS 服务器6</translation>
    </message>
    <message>
        <source>ICAS Svr7</source>
        <translation>ICAS 服务器7</translation>
    </message>
    <message>
        <source>ICAS Svr8</source>
        <translation>ICAS 服务器8</translation>
    </message>
</context>
<context>
    <name>ImsPage</name>
    <message>
        <source>VideoPhone</source>
        <translation>可视电话</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>TVMS Open Cfg</source>
        <translation>TVMS 开启配置</translation>
    </message>
    <message>
        <source>Open VideoPhone</source>
        <translation>打开可视电话</translation>
    </message>
    <message>
        <source>Open SoftDA</source>
        <translation>打开软DA</translation>
    </message>
    <message>
        <source>VideoPhone Basic Config</source>
        <translation>可视电话基本配置</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>音频输出</translation>
    </message>
    <message>
        <source>0 handle output</source>
        <translation>0 手柄输出</translation>
    </message>
    <message>
        <source>1 TV output</source>
        <translation>1 电视输出</translation>
    </message>
    <message>
        <source>Call Speed</source>
        <translation>呼叫速率</translation>
    </message>
    <message>
        <source>Local SIP Port</source>
        <translation>本地 SIP 端口</translation>
    </message>
    <message>
        <source>Clue to stop cur operation</source>
        <translation>提示停止当前操作</translation>
    </message>
    <message>
        <source>0 No, anto stop currently operation</source>
        <translation>0 否，自动停止当前操作</translation>
    </message>
    <message>
        <source>1 No, don`t stop currently operation,but stoping call</source>
        <translation>1 否，不停止当前操作，但停止呼叫</translation>
    </message>
    <message>
        <source>2 Yes, clue</source>
        <translation>2 是，提示</translation>
    </message>
    <message>
        <source>Send Video</source>
        <translation>发送视频</translation>
    </message>
    <message>
        <source>Check SIP link layer</source>
        <translation>SIP协议是否进行链路检测</translation>
    </message>
    <message>
        <source>Point-to-Point Call</source>
        <translation>点对点呼叫</translation>
    </message>
    <message>
        <source>Video BitRate(kbps)</source>
        <translation>视频码率(kbps)</translation>
    </message>
    <message>
        <source>Set Photograph</source>
        <translation>摄像头设置</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>SIP Config</source>
        <translation>SIP 配置</translation>
    </message>
    <message>
        <source>User Number</source>
        <translation>用户号码</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>PROXY Address</source>
        <translation>代理地址</translation>
    </message>
    <message>
        <source>PROXY Port</source>
        <translation>代理端口</translation>
    </message>
    <message>
        <source>Register Config</source>
        <translation>注册配置</translation>
    </message>
    <message>
        <source>Reg IP Address</source>
        <translation>注册 IP 地址</translation>
    </message>
    <message>
        <source>Reg Port</source>
        <translation>注册端口</translation>
    </message>
    <message>
        <source>GroupServer Addr</source>
        <translation>组服务器地址</translation>
    </message>
    <message>
        <source>GroupServer Port</source>
        <translation>组服务器端口</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source> Connect And Self Check </source>
        <translation>  连接和自检  </translation>
    </message>
    <message>
        <source> Basic Config </source>
        <translation>  基本配置信息  </translation>
    </message>
    <message>
        <source> Character Config </source>
        <translation>  特征配置信息  </translation>
    </message>
    <message>
        <source> WLAN And NetManage Congfig </source>
        <translation>  WLAN 和 网管配置信息  </translation>
    </message>
    <message>
        <source> VLAN Config </source>
        <translation>  VLAN 配置页面  </translation>
    </message>
    <message>
        <source> DRM Config </source>
        <translation>  DRM 配置页面  </translation>
    </message>
    <message>
        <source> IMS </source>
        <translation>  IMS  </translation>
    </message>
    <message>
        <source>Chinese</source>
        <comment>language</comment>
        <translation>中文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>language</comment>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>English</source>
        <comment>language</comment>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <comment>language</comment>
        <translation>法语</translation>
    </message>
    <message>
        <source>Russian</source>
        <comment>language</comment>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <comment>language</comment>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>language</comment>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <comment>language</comment>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>language</comment>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Belorussian</source>
        <comment>language</comment>
        <translation>白俄罗斯语</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <comment>language</comment>
        <translation>哈萨克语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <comment>language</comment>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>Azeri</source>
        <comment>language</comment>
        <translation>阿塞拜疆语</translation>
    </message>
    <message>
        <source>Persian</source>
        <comment>language</comment>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>Burmese</source>
        <comment>language</comment>
        <translation>缅甸语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>language</comment>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <comment>language</comment>
        <translation>乌兹别克语</translation>
    </message>
    <message>
        <source>German</source>
        <comment>language</comment>
        <translation>德语</translation>
    </message>
    <message>
        <source>Italian</source>
        <comment>language</comment>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <comment>language</comment>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Open System</source>
        <translation>开放系统</translation>
    </message>
    <message>
        <source>Shared Key</source>
        <translation>共享密钥</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Other Country</source>
        <translation>其他国家</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>越南</translation>
    </message>
    <message>
        <source>White Russian</source>
        <translation>白俄罗斯</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>俄罗斯</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>新加坡</translation>
    </message>
    <message>
        <source>America</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>印度尼西亚</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>委内瑞拉</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>巴拉圭</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>吉尔吉斯斯坦</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>阿塞拜疆</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>哈萨克斯坦</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>尼日利亚</translation>
    </message>
    <message>
        <source>Columbia</source>
        <translation>哥伦比亚</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>缅甸</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>格鲁吉亚</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>赤道几内亚</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>爱沙尼亚</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>乌兹别克斯坦</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>瑞士</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>摩尔多瓦</translation>
    </message>
    <message>
        <source>Other Province</source>
        <translation>其他省份</translation>
    </message>
    <message>
        <source>Beijing</source>
        <translation>北京</translation>
    </message>
    <message>
        <source>Tianjin</source>
        <translation>天津</translation>
    </message>
    <message>
        <source>Hebei</source>
        <translation>河北</translation>
    </message>
    <message>
        <source>Shanxi</source>
        <translation>山西</translation>
    </message>
    <message>
        <source>Inner Mongolia</source>
        <translation>内蒙古</translation>
    </message>
    <message>
        <source>Liaoning</source>
        <translation>辽宁</translation>
    </message>
    <message>
        <source>Jilin</source>
        <translation>吉林</translation>
    </message>
    <message>
        <source>Heilongjiang</source>
        <translation>黑龙江</translation>
    </message>
    <message>
        <source>Shanghai</source>
        <translation>上海</translation>
    </message>
    <message>
        <source>Jiangsu</source>
        <translation>江苏</translation>
    </message>
    <message>
        <source>Zhejiang</source>
        <translation>浙江</translation>
    </message>
    <message>
        <source>Anhui</source>
        <translation>安徽</translation>
    </message>
    <message>
        <source>Fujian</source>
        <translation>福建</translation>
    </message>
    <message>
        <source>Jiangxi</source>
        <translation>江西</translation>
    </message>
    <message>
        <source>Shandong</source>
        <translation>山东</translation>
    </message>
    <message>
        <source>Henan</source>
        <translation>河南</translation>
    </message>
    <message>
        <source>Hubei</source>
        <translation>湖北</translation>
    </message>
    <message>
        <source>Hunan</source>
        <translation>湖南</translation>
    </message>
    <message>
        <source>Guangdong</source>
        <translation>广东</translation>
    </message>
    <message>
        <source>Guangxi</source>
        <translation>广西</translation>
    </message>
    <message>
        <source>Hainan</source>
        <translation>海南</translation>
    </message>
    <message>
        <source>Chongqing</source>
        <translation>重庆</translation>
    </message>
    <message>
        <source>Sichuan</source>
        <translation>四川</translation>
    </message>
    <message>
        <source>Guizhou</source>
        <translation>贵州</translation>
    </message>
    <message>
        <source>Yunnan</source>
        <translation>云南</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>西藏</translation>
    </message>
    <message>
        <source>Shaanxi</source>
        <translation>陕西</translation>
    </message>
    <message>
        <source>Gansu</source>
        <translation>甘肃</translation>
    </message>
    <message>
        <source>Qinghai</source>
        <translation>青海</translation>
    </message>
    <message>
        <source>Ningxia</source>
        <translation>宁夏</translation>
    </message>
    <message>
        <source>Xinjiang</source>
        <translation>新疆</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <translation>未知运营商</translation>
    </message>
    <message>
        <source>China Telecom</source>
        <translation>中国电信</translation>
    </message>
    <message>
        <source>China Unicom</source>
        <translation>中国联通</translation>
    </message>
    <message>
        <source>China Mobile</source>
        <translation>中国移动</translation>
    </message>
    <message>
        <source>Telecom</source>
        <translation>电信</translation>
    </message>
    <message>
        <source>Kazakhtelecom</source>
        <translation>哈萨克电信</translation>
    </message>
    <message>
        <source>0 Hour（disabled）</source>
        <translation>0 小时（禁用）</translation>
    </message>
    <message>
        <source>%1 Hour</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1: please enter an integer.</source>
        <translation>%1：请输入一个整数。</translation>
    </message>
    <message>
        <source>Plain link</source>
        <translation>明文连接</translation>
    </message>
    <message>
        <source>Enciphered link, key version %1</source>
        <translation>加密连接，密钥版本 %1</translation>
    </message>
</context>
</TS>
