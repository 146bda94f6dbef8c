<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Session</name>
    <message>
        <source>Empty, No Connect.</source>
        <translation>空闲，未连接.</translation>
    </message>
    <message>
        <source>Busy, Connecting……</source>
        <translation>忙碌，正在连接……</translation>
    </message>
    <message>
        <source>Busy, Sending SystemCode……</source>
        <translation>忙碌，正在发送系统密码……</translation>
    </message>
    <message>
        <source>Busy, Waiting Attestation……</source>
        <translation>忙碌，正在等待认证……</translation>
    </message>
    <message>
        <source>Busy, Keep Connect.</source>
        <translation>忙碌，保持连接.</translation>
    </message>
    <message>
        <source>Connect STB</source>
        <translation>连接机顶盒</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Please input the avail IPV4 Addr,Please !</source>
        <translation>请输入有效的IPV4地址 ！</translation>
    </message>
    <message>
        <source>Please input the avail IPV6 Addr,Please !</source>
        <translation>请输入有效的IPV6地址 ！</translation>
    </message>
    <message>
        <source>Input the SystemPassword ,Please !</source>
        <translation>请输入系统密码 ！</translation>
    </message>
    <message>
        <source>The SystemPassword error, please input again !</source>
        <translation>系统密码错误，请重新输入 ！</translation>
    </message>
    <message>
        <source>Connect failed, Please check if inputting ip exist or STB electriferous!</source>
        <translation>连接失败，请检查输入的IP是否存在或机顶盒是否通电！</translation>
    </message>
    <message>
        <source>Sending the SystemPassWord is failed !</source>
        <translation>发送系统密码失败 ！</translation>
    </message>
    <message>
        <source>Receiving system cmd is failed !</source>
        <translation>接收系统命令失败 ！</translation>
    </message>
    <message>
        <source>System Password may be error, Please input again !</source>
        <translation>系统密码可能错误，请重新输入 ！</translation>
    </message>
    <message>
        <source>Sending info of the encryption key version is Failed!!!  </source>
        <translation>发送加密密钥版本信息失败！！！  </translation>
    </message>
    <message>
        <source>Receiving info of encryption key version is Failed!!!  </source>
        <translation>接收加密密钥版本信息失败！！！  </translation>
    </message>
    <message>
        <source>Don't support encryption version of STB!!!  </source>
        <translation>不支持机顶盒的加密版本！！！  </translation>
    </message>
    <message>
        <source>Send info of STB Type is failed !</source>
        <translation>发送机顶盒类型查询失败 ！</translation>
    </message>
    <message>
        <source>Receiving info of STB Type is error,  the STB type is unknow, the default is Normal type!  Please Carefully with reading or writing the config of STB !</source>
        <translation>接收机顶盒类型信息出错，机顶盒类型未知，默认为普通类型！请谨慎读写机顶盒配置 ！</translation>
    </message>
    <message>
        <source>unknow, the default is Normal type! Please Carefully with reading or writing the config of STB! </source>
        <translation>未知，默认为普通类型！请谨慎读写机顶盒配置！ </translation>
    </message>
    <message>
        <source>Reading the info of STB Type is failed, the file may not be exist , the connected STB Type is unknow, the default is Normal type! Please Carefully with reading or writing the config of STB !</source>
        <translation>读取机顶盒类型信息失败，文件可能不存在，所连接的机顶盒类型未知，默认为普通类型！请谨慎读写机顶盒配置 ！</translation>
    </message>
    <message>
        <source>unknow, the default is normal type! Please carefully with reading or writing the config of STB! </source>
        <translation>未知，默认为普通类型！请谨慎读写机顶盒配置！ </translation>
    </message>
    <message>
        <source>Reading the info of STB Type is failed, the default is normal type !</source>
        <translation>读取机顶盒类型信息失败，默认为普通类型 ！</translation>
    </message>
    <message>
        <source>unknow, the default is Normal type!   </source>
        <translation>未知，默认为普通类型！   </translation>
    </message>
    <message>
        <source>The connected STB Type is : %1&#xd;
</source>
        <translation>所连接的机顶盒类型为 : %1&#xd;
</translation>
    </message>
    <message>
        <source>Please input effective IP address!</source>
        <translation>请输入有效的IP地址！</translation>
    </message>
    <message>
        <source>Please input password!</source>
        <translation>请输入密码！</translation>
    </message>
    <message>
        <source>Error password, please input again!</source>
        <translation>密码错误，请重新输入！</translation>
    </message>
    <message>
        <source>Please import STB HardWare Type!</source>
        <translation>请导入机顶盒硬件类型！</translation>
    </message>
    <message>
        <source>Tool does not support STB encryption mode</source>
        <translation>工具不支持机顶盒的加密模式</translation>
    </message>
    <message>
        <source>Unknown, Please read or write Configuration from stb carefully! </source>
        <translation>未知，请谨慎读写机顶盒配置！ </translation>
    </message>
    <message>
        <source>Unknown, The system default for common version</source>
        <translation>未知，系统默认为普通版本</translation>
    </message>
    <message>
        <source>STB Hardware Type imported is wrong!</source>
        <translation>导入的机顶盒硬件类型错误！</translation>
    </message>
    <message>
        <source>Unknown! Please read or write Configuration from stb carefully! </source>
        <translation>未知！请谨慎读写机顶盒配置！ </translation>
    </message>
    <message>
        <source>Unknown! </source>
        <translation>未知！ </translation>
    </message>
</context>
</TS>
