<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>App</name>
    <message>
        <source>KELDA STB Configuration Tool v7.3.6</source>
        <translation>KELDA 机顶盒配置工具 v7.3.6</translation>
    </message>
    <message>
        <source>Production Configuration Tool</source>
        <translation>生产配置工具</translation>
    </message>
    <message>
        <source>Site Configuration Tool</source>
        <translation>现场配置工具</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文版</translation>
    </message>
    <message>
        <source>Chinese</source>
        <comment>menu</comment>
        <translation>中文</translation>
    </message>
    <message>
        <source>KELDA Boxwright v7.3.6</source>
        <translation>机顶盒现场配置工具 v7.3.6</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Local Cfg Tool</source>
        <translation>关于现场配置工具</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>KELDA Linewright v7.3.9</source>
        <translation>KELDA 机顶盒生产配置工具 v7.3.9</translation>
    </message>
    <message>
        <source>Config File: </source>
        <translation>配置文件: </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级Boot</translation>
    </message>
    <message>
        <source>Set HDCP</source>
        <translation>设置 HDCP</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source> Overall Test </source>
        <translation>  整机测试  </translation>
    </message>
    <message>
        <source> Additional Features </source>
        <translation>  附加功能  </translation>
    </message>
    <message>
        <source>The station pages of this tab are not built yet.</source>
        <translation>本页的工位页面尚未实现。</translation>
    </message>
    <message>
        <source>Not available yet: this function comes with the production station pages.</source>
        <translation>暂不可用：此功能随生产工位页面提供。</translation>
    </message>
    <message>
        <source>Parameter files (*.ini);;All files (*)</source>
        <translation>参数文件 (*.ini);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Password Verify</source>
        <translation>密码验证</translation>
    </message>
    <message>
        <source>Login Password</source>
        <translation>登陆密码</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>New Password Again</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>OK </source>
        <translation>确  定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取  消</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>12 Characters</source>
        <translation>12个字符</translation>
    </message>
    <message>
        <source>Error: Load dll Failed !</source>
        <translation>错误：加载加密库失败！</translation>
    </message>
    <message>
        <source>It can be used in sites to config stb. </source>
        <translation>本工具可用于对机顶盒进行现场配置</translation>
    </message>
    <message>
        <source>Are you sure to exit? </source>
        <translation>确认是否关闭？  </translation>
    </message>
    <message>
        <source>Quit  the  Site  Tool ?</source>
        <translation>关闭现场配置工具 ？</translation>
    </message>
    <message>
        <source>Close Production configuration tool? </source>
        <translation>关闭生产配置工具?</translation>
    </message>
    <message>
        <source>Error Password!</source>
        <translation>密码不正确</translation>
    </message>
    <message>
        <source>Old Password is wrong !</source>
        <translation>旧密码不正确</translation>
    </message>
    <message>
        <source>New password is Inconsistent, Please input again!</source>
        <translation>新密码不一致,请重新输入</translation>
    </message>
    <message>
        <source>Modify password successfully  !</source>
        <translation>密码已修改</translation>
    </message>
</context>
</TS>
