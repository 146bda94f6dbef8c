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
</context>
</TS>
