<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Site</name>
    <message>
        <source>Start Telnet</source>
        <translation>开启Telnet</translation>
    </message>
    <message>
        <source>Close Telnet</source>
        <translation>关闭Telnet</translation>
    </message>
    <message>
        <source>Open RPCAP</source>
        <translation>开启RPCAP</translation>
    </message>
    <message>
        <source>Close RPCAP</source>
        <translation>关闭RPCAP</translation>
    </message>
    <message>
        <source>Remote STB is restarted already !</source>
        <translation>远程机顶盒已重启 ！</translation>
    </message>
    <message>
        <source>Sending the cmd of restart is failed !</source>
        <translation>发送重启命令失败 ！</translation>
    </message>
    <message>
        <source>Recv the system cmd is failed !</source>
        <translation>接收系统命令失败 ！</translation>
    </message>
    <message>
        <source>Sending the Cmd of Restart is Failed </source>
        <translation>发送重启命令失败 </translation>
    </message>
    <message>
        <source>Recv the system cmd is Failed !</source>
        <translation>接收系统命令失败 ！</translation>
    </message>
    <message>
        <source>STB response restart command, but failure to restart</source>
        <translation>机顶盒响应了重启命令，但重启失败</translation>
    </message>
    <message>
        <source>STB don't return correct restart response message!</source>
        <translation>机顶盒未返回正确的重启响应消息！</translation>
    </message>
    <message>
        <source>PC send restart command is failed !</source>
        <translation>PC发送重启命令失败 ！</translation>
    </message>
    <message>
        <source>Remote STB is shutdown already !</source>
        <translation>远程机顶盒已关机 ！</translation>
    </message>
    <message>
        <source>Sending the cmd of shutdown is Failed </source>
        <translation>发送关机命令失败 </translation>
    </message>
    <message>
        <source>Clear Config successfully，STB reboot already!</source>
        <translation>清除配置成功，机顶盒已重启！</translation>
    </message>
    <message>
        <source>Sending ClearConfig cmd is Failed !</source>
        <translation>发送清除配置命令失败 ！</translation>
    </message>
    <message>
        <source>Receiving System cmd is Failed !</source>
        <translation>接收系统命令失败 ！</translation>
    </message>
    <message>
        <source>Formating disk, Please wait</source>
        <translation>正在格式化磁盘，请稍候</translation>
    </message>
    <message>
        <source>Format disk failed, can't be continue to config!</source>
        <translation>格式化磁盘失败，无法继续配置！</translation>
    </message>
    <message>
        <source>Sending format disk cmd failed!</source>
        <translation>发送格式化磁盘命令失败！</translation>
    </message>
    <message>
        <source>Recv the system cmd is Failed!</source>
        <translation>接收系统命令失败！</translation>
    </message>
    <message>
        <source>Starting Telnet successful !</source>
        <translation>开启Telnet成功 ！</translation>
    </message>
    <message>
        <source>Starting Telnet failed !</source>
        <translation>开启Telnet失败 ！</translation>
    </message>
    <message>
        <source>Telnet is started already !</source>
        <translation>Telnet已经开启 ！</translation>
    </message>
    <message>
        <source>Closing Telnet successful! </source>
        <translation>关闭Telnet成功！ </translation>
    </message>
    <message>
        <source>Closing Telnet failed !</source>
        <translation>关闭Telnet失败 ！</translation>
    </message>
    <message>
        <source>Telnet is closed already !</source>
        <translation>Telnet已经关闭 ！</translation>
    </message>
    <message>
        <source>Telnet param can`t be identified!</source>
        <translation>无法识别Telnet参数！</translation>
    </message>
    <message>
        <source>Sending TELNET cmd is failed !</source>
        <translation>发送TELNET命令失败 ！</translation>
    </message>
    <message>
        <source>Receiving System cmd is failed !</source>
        <translation>接收系统命令失败 ！</translation>
    </message>
    <message>
        <source>Starting Telnet Successful !!</source>
        <translation>开启Telnet成功 ！！</translation>
    </message>
    <message>
        <source>Starting Telnet Failed !</source>
        <translation>开启Telnet失败 ！</translation>
    </message>
    <message>
        <source>Closing Telnet Successful!</source>
        <translation>关闭Telnet成功！</translation>
    </message>
    <message>
        <source>Closing Telnet Failed !</source>
        <translation>关闭Telnet失败 ！</translation>
    </message>
    <message>
        <source>Sending Telnet cmd is Failed !</source>
        <translation>发送Telnet命令失败 ！</translation>
    </message>
    <message>
        <source>Open RPCAP function successful</source>
        <translation>开启RPCAP功能成功</translation>
    </message>
    <message>
        <source>Open RPCAP function fail</source>
        <translation>开启RPCAP功能失败</translation>
    </message>
    <message>
        <source>Already Open RPCAP function</source>
        <translation>RPCAP功能已经开启</translation>
    </message>
    <message>
        <source>Close RPCAP function successful</source>
        <translation>关闭RPCAP功能成功</translation>
    </message>
    <message>
        <source>Close RPCAP function fail</source>
        <translation>关闭RPCAP功能失败</translation>
    </message>
    <message>
        <source>Already Close RPCAP function</source>
        <translation>RPCAP功能已经关闭</translation>
    </message>
    <message>
        <source>STB return RPCAP command response message parameter value is wrong</source>
        <translation>机顶盒返回的RPCAP命令响应参数值错误</translation>
    </message>
    <message>
        <source>Send Open RPCAP function command failure</source>
        <translation>发送RPCAP功能命令失败</translation>
    </message>
    <message>
        <source>Open RPCAP function command failure Response receiving failure</source>
        <translation>RPCAP功能命令响应接收失败</translation>
    </message>
    <message>
        <source>Send Self Check is failed !</source>
        <translation>发送自检命令失败 ！</translation>
    </message>
    <message>
        <source>Processing Self Check is failed !</source>
        <translation>执行自检失败 ！</translation>
    </message>
    <message>
        <source>Receiving Self Check is failed !</source>
        <translation>接收自检结果失败 ！</translation>
    </message>
    <message>
        <source>Receiving Self Check is successful !</source>
        <translation>接收自检结果成功 ！</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No device</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>Check USB Error!</source>
        <translation>USB检测错误！</translation>
    </message>
    <message>
        <source>Error detection of USB</source>
        <translation>USB检测错误</translation>
    </message>
    <message>
        <source>Incomprehension</source>
        <translation>无法识别</translation>
    </message>
    <message>
        <source>SN is wrong, Please check</source>
        <translation>SN错误，请检查</translation>
    </message>
    <message>
        <source>The length of SN isn't right</source>
        <translation>SN长度不正确</translation>
    </message>
    <message>
        <source>Checking SN failed</source>
        <translation>SN校验失败</translation>
    </message>
    <message>
        <source>Read cmd send fail !</source>
        <translation>读取命令发送失败 ！ </translation>
    </message>
    <message>
        <source>System cmd receive fail !</source>
        <translation>系统命令接受失败 ！</translation>
    </message>
    <message>
        <source>Read basic configuration fail !</source>
        <translation>读取基本配置信息接收失败 ！</translation>
    </message>
    <message>
        <source>Read stb null, maybe the stb's stb.cfg configuration is not exist !</source>
        <translation>读机顶盒为空，可能机顶盒的stb.cfg配置文件不存在 ！</translation>
    </message>
    <message>
        <source>Read stb null, the stb's stb.cfg configuration is not exist !</source>
        <translation>读机顶盒为空，机顶盒的stb.cfg配置文件不存在 ！</translation>
    </message>
    <message>
        <source>Read stb null,maybe the stb's configuration is not exist !</source>
        <translation>读机顶盒为空，可能机顶盒的配置文件不存在 ！</translation>
    </message>
    <message>
        <source>Read IPV6 configuration fail !</source>
        <translation>读取IPV6配置发送失败 ！  </translation>
    </message>
    <message>
        <source>IPV6 configuration cmd receive fail !</source>
        <translation>IPV6配置命令接收失败 ！  </translation>
    </message>
    <message>
        <source>IPV6 configuration receive fail !</source>
        <translation>IPV6配置信息接收失败 ！</translation>
    </message>
    <message>
        <source>Read stb null,the stb's IPV6 configuration is not exist !</source>
        <translation>读机顶盒为空，机顶盒的IPV6配置不存在 ！</translation>
    </message>
    <message>
        <source>Read ACS configuration fail !</source>
        <translation>读取ACS配置发送失败 ！  </translation>
    </message>
    <message>
        <source>ACS configuration cmd receive fail !</source>
        <translation>ACS配置命令接收失败 ！  </translation>
    </message>
    <message>
        <source>ACS configuration receive fail !</source>
        <translation>ACS配置信息接收失败 ！</translation>
    </message>
    <message>
        <source>Read stb null,the stb's ACS configuration is not exist !</source>
        <translation>读机顶盒为空，机顶盒的ACS相关配置不存在 ！</translation>
    </message>
    <message>
        <source>Read VLAN configuration fail !</source>
        <translation>读取VLAN配置发送失败 ！  </translation>
    </message>
    <message>
        <source>VLAN configuration cmd receive fail !</source>
        <translation>VLAN配置命令接收失败 ！  </translation>
    </message>
    <message>
        <source>VLAN configuration receive fail !</source>
        <translation>VLAN配置信息接收失败 ！</translation>
    </message>
    <message>
        <source>Read stb null,the stb's Vlan configuration is not exist !</source>
        <translation>读机顶盒为空，机顶盒的Vlan相关配置不存在 ！</translation>
    </message>
    <message>
        <source>Read SIP configuration fail !</source>
        <translation>读取SIP配置发送失败 ！  </translation>
    </message>
    <message>
        <source>SIP system cmd receive fail !</source>
        <translation>SIP系统命令接收失败 ！  </translation>
    </message>
    <message>
        <source>SIP configuration receive fail !</source>
        <translation>SIP配置信息接收失败 ！</translation>
    </message>
    <message>
        <source>Read stb null,the stb's SIP configuration is not exist !</source>
        <translation>读机顶盒为空，机顶盒的SIP相关配置不存在 ！</translation>
    </message>
    <message>
        <source>Read videophone configuration fail !</source>
        <translation>读取可视电话配置发送失败 ！  </translation>
    </message>
    <message>
        <source>Videophone system cmd receive fail !</source>
        <translation>可视电话系统命令接收失败 ！  </translation>
    </message>
    <message>
        <source>Videophone configuration receive fail !</source>
        <translation>可视电话配置信息接收失败 ！</translation>
    </message>
    <message>
        <source>Read stb null,the stb's VideoPhone configuration is not exist !</source>
        <translation>读机顶盒为空，机顶盒的VideoPhone相关配置不存在 ！</translation>
    </message>
    <message>
        <source>Read Unicom configuration fail !</source>
        <translation>读取Unicom配置发送失败 ！  </translation>
    </message>
    <message>
        <source>Unicom configuration cmd receive fail !</source>
        <translation>Unicom配置命令接收失败 ！  </translation>
    </message>
    <message>
        <source>Unicom configuration receive fail !</source>
        <translation>Unicom配置信息接收失败 ！</translation>
    </message>
    <message>
        <source>Read stb null,the stb's Unicom configuration is not exist !</source>
        <translation>读机顶盒为空，机顶盒的Unicom相关配置不存在 ！</translation>
    </message>
    <message>
        <source>Read stb's IPVersion invalid !</source>
        <translation>读到机顶盒的IPVersion为非法值，请检查 ！</translation>
    </message>
    <message>
        <source>Read stb's AcsSupplier invalid !</source>
        <translation>读到机顶盒的AcsSupplier为非法值，请检查 ！</translation>
    </message>
    <message>
        <source>Read stb's VLanSupplier invalid !</source>
        <translation>读到机顶盒的VLanSupplier为非法值，请检查 ！</translation>
    </message>
    <message>
        <source>Read stb's TVMSSupplier invalid !</source>
        <translation>读到机顶盒的TVMSSupplier为非法值，请检查 ！</translation>
    </message>
    <message>
        <source>Read stb's VPHSupplier invalid !</source>
        <translation>读到机顶盒的VPHSupplier为非法值，请检查 ！</translation>
    </message>
    <message>
        <source>Read stb's Unicom invalid !</source>
        <translation>读到机顶盒的Unicom为非法值，请检查 ！</translation>
    </message>
    <message>
        <source>Read stb's configuration successfully !</source>
        <translation>读取信息接收成功 ！</translation>
    </message>
    <message>
        <source>Reading IPV6 configuration, Please wait...</source>
        <translation>正在读取IPV6配置，请稍候...</translation>
    </message>
    <message>
        <source>Reading VLAN configuration, Please wait...</source>
        <translation>正在读取VLAN配置，请稍候...</translation>
    </message>
    <message>
        <source>Reading videophone configuration, Please wait...</source>
        <translation>正在读取可视电话配置，请稍候...</translation>
    </message>
    <message>
        <source>Reading SoftDA configuration, Please wait...</source>
        <translation>正在读取SoftDA配置，请稍候...</translation>
    </message>
    <message>
        <source>The stb's config is not exist !</source>
        <translation>机顶盒的配置文件不存在 ！</translation>
    </message>
    <message>
        <source>IPV6 system cmd receive fail !</source>
        <translation>IPV6系统命令接收失败 ！  </translation>
    </message>
    <message>
        <source>Read stb null,the stb's configuration is not exist !</source>
        <translation>读机顶盒为空，机顶盒的配置文件不存在</translation>
    </message>
    <message>
        <source>Read VLAN configuration fail!</source>
        <translation>读取VLAN配置发送失败</translation>
    </message>
    <message>
        <source>VLAN configuration cmd receive fail!</source>
        <translation>VLAN配置命令接收失败</translation>
    </message>
    <message>
        <source>Read the basic configuration information receive failure!</source>
        <translation>读取基本配置信息接收失败！</translation>
    </message>
    <message>
        <source>Read the VLanSupplier for illegal value set-top box, please check</source>
        <translation>读到机顶盒的VLanSupplier为非法值，请检查</translation>
    </message>
    <message>
        <source>Send VLAN command failure!</source>
        <translation>发送VLAN命令失败！</translation>
    </message>
    <message>
        <source>VLAN Configuration information receive failure!</source>
        <translation>VLAN配置信息接收失败！</translation>
    </message>
    <message>
        <source>Read the VPHSupplier for illegal value set-top box, please check!</source>
        <translation>读到机顶盒的VPHSupplier为非法值，请检查！</translation>
    </message>
    <message>
        <source>Send SIP command failure</source>
        <translation>发送SIP命令失败</translation>
    </message>
    <message>
        <source>Read the information receive failure</source>
        <translation>读取信息接收失败</translation>
    </message>
    <message>
        <source>Read the TVMSSupplier for illegal value set-top box, please check!</source>
        <translation>读到机顶盒的TVMSSupplier为非法值，请检查！</translation>
    </message>
    <message>
        <source>SIP command accept defeat</source>
        <translation>SIP命令接收失败</translation>
    </message>
    <message>
        <source>Visual command accept defeat</source>
        <translation>可视电话命令接收失败</translation>
    </message>
    <message>
        <source>Import ini file of the Mac Address can't be empty</source>
        <translation>导入ini文件中的Mac Address参数不能为空</translation>
    </message>
    <message>
        <source>Basic configuration send fail !</source>
        <translation>基本配置信息发送失败 ！</translation>
    </message>
    <message>
        <source>STB configuration parameters is illegal, write failure!</source>
        <translation>STB配置参数非法，写入失败！</translation>
    </message>
    <message>
        <source>Read stb's IPVersion fail !</source>
        <translation>读取IPVersion失败 ！</translation>
    </message>
    <message>
        <source>IPV6 config fail , please check the current stb if it supports IPV6 !</source>
        <translation>IPV6配置失败 ！请检查当前机顶盒是否支持IPV6！ </translation>
    </message>
    <message>
        <source>Read stb's AcsSupplier fail !</source>
        <translation>读取AcsSupplier失败 ！</translation>
    </message>
    <message>
        <source>ACS config fail , please check the current stb if it supports ACS !</source>
        <translation>ACS配置失败 ！请检查当前机顶盒是否支持ACS！ </translation>
    </message>
    <message>
        <source>Read stb's VLANSupplier fail !</source>
        <translation>读取VLANSupplier失败 ！</translation>
    </message>
    <message>
        <source>VLANSupplier parameter value configuration failure, can't config VLAN parameters</source>
        <translation>VLANSupplier参数值配置失败，无法给STB配置VLAN相关参数</translation>
    </message>
    <message>
        <source>VLAN config fail , please check the current stb if it supports vlan !</source>
        <translation>VLAN配置失败, 请检查当前机顶盒是否支持VLAN!</translation>
    </message>
    <message>
        <source>Read stb's TVMSSupplier fail !</source>
        <translation>读取TVMSSupplier失败 ！</translation>
    </message>
    <message>
        <source>SIP config fail , please check the current stb if it supports TVMS !</source>
        <translation>SIP配置失败 ！请检查当前机顶盒是否支持TVMS！ </translation>
    </message>
    <message>
        <source>Read stb's VPHSupplier fail !</source>
        <translation>读取VPHSupplier失败 ！</translation>
    </message>
    <message>
        <source>Read stb's Unicom fail !</source>
        <translation>读取Unicom失败 ！</translation>
    </message>
    <message>
        <source>Unicom parameter value configuration failure, can't config Unicom parameters</source>
        <translation>Unicom参数值配置失败，无法给STB配置Unicom相关参数</translation>
    </message>
    <message>
        <source>Unicom config fail , please check the current stb if it supports Unicom !</source>
        <translation>Unicom配置失败, 请检查当前机顶盒是否支持Unicom!</translation>
    </message>
    <message>
        <source>Write configuration to stb sucessfully !</source>
        <translation>机顶盒配置信息写入成功 ！</translation>
    </message>
    <message>
        <source>Config successful, But parameters are not consistent between reading and writing!</source>
        <translation>配置成功，但参数写入与回读不一致!</translation>
    </message>
    <message>
        <source>IMS config fail , please check the current stb if it supports IMS !</source>
        <translation>IMS配置失败 ！请检查当前机顶盒是否支持IMS！ </translation>
    </message>
    <message>
        <source>The stb's config cmd receive fail !</source>
        <translation>机顶盒配置命令接收失败 ！</translation>
    </message>
    <message>
        <source>IPVersion read failed</source>
        <translation>读取IPVersion失败</translation>
    </message>
    <message>
        <source>AcsSupplier read failed</source>
        <translation>读取AcsSupplier失败</translation>
    </message>
    <message>
        <source>Read VLANSupplier failed</source>
        <translation>读取VLANSupplier失败</translation>
    </message>
    <message>
        <source>TVMSSupplier read failed</source>
        <translation>读取TVMSSupplier失败</translation>
    </message>
    <message>
        <source>VPHSupplier read failed</source>
        <translation>读取VPHSupplier失败</translation>
    </message>
    <message>
        <source>AcsSupplier config fail, and Acs related parameters are not allowed to be configured</source>
        <translation>AcsSupplier配置失败，不允许配置ACS相关参数</translation>
    </message>
    <message>
        <source>Config successful, But Back read STB parameters failure</source>
        <translation>配置成功，但回读机顶盒参数失败</translation>
    </message>
    <message>
        <source>Config successful, But parameters are not consistent between reading and writing!&#xd;
Following parameters is rewrite by STB：&#xd;
%1</source>
        <translation>配置成功，但参数写入与回读不一致!&#xd;
以下参数被机顶盒改写：&#xd;
%1</translation>
    </message>
    <message>
        <source>IP address can't be empty</source>
        <translation>IP地址不能为空</translation>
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
        <source>Error: import ini file configuration items&lt;%1&gt;don't have value</source>
        <translation>错误: 导入ini文件中的配置项&lt;%1&gt;未赋值</translation>
    </message>
</context>
</TS>
