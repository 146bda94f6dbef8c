<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
</TS>
