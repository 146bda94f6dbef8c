<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardTest</name>
    <message>
        <source>WiFi function test item not allowed coexistence with other STB veneer detection test items!</source>
        <translation>WiFi功能测试项不允许与其他机顶盒单板检测项共存！</translation>
    </message>
    <message>
        <source>Please config test items before testing</source>
        <translation>请先配置测试项再测试</translation>
    </message>
    <message>
        <source>Connecting STB, please wait...</source>
        <translation>正在连接机顶盒，请稍候...</translation>
    </message>
    <message>
        <source>Starting test failed, Please confirm the existence of stbip!</source>
        <translation>启动测试失败，请确认机顶盒IP存在！</translation>
    </message>
    <message>
        <source>Connecting the STB's test port failed, Test ended!</source>
        <translation>连接机顶盒测试端口失败，测试结束！</translation>
    </message>
    <message>
        <source>Geting STB ID failed!</source>
        <translation>获取STB ID失败！</translation>
    </message>
    <message>
        <source>Testing...  Please pay attention to tips</source>
        <translation>正在测试...  请注意提示</translation>
    </message>
    <message>
        <source>Note: Led light test will begin, please watch carefully</source>
        <translation>注意：指示灯测试即将开始，请仔细观察</translation>
    </message>
    <message>
        <source>Note: Audio(L/R) test will begin, please watch carefully</source>
        <translation>注意：音频(L/R)测试即将开始，请仔细观察</translation>
    </message>
    <message>
        <source>Note: Audio(SPDIF) test will begin, please watch carefully</source>
        <translation>注意：音频(SPDIF)测试即将开始，请仔细观察</translation>
    </message>
    <message>
        <source>Note: Video(CVBS/S-Video) test will begin, please watch carefully</source>
        <translation>注意：视频(CVBS/S-Video)测试即将开始，请仔细观察</translation>
    </message>
    <message>
        <source>Note: Video(YPbPr/HDMI) test will begin, please watch carefully</source>
        <translation>注意：视频(YPbPr/HDMI)测试即将开始，请仔细观察</translation>
    </message>
    <message>
        <source>Note: WiFi fuction test Will begin play the video and audio, please watch carefully</source>
        <translation>注意：WiFi功能测试即将开始播放音视频，请仔细观察</translation>
    </message>
    <message>
        <source>Please confirm Led flicking normal or not(Y/N)</source>
        <translation>请确认指示灯闪烁是否正常(Y/N)</translation>
    </message>
    <message>
        <source>Please confirm audio(L/R) playing normal or not(Y/N)</source>
        <translation>请确认音频(L/R)播放是否正常(Y/N)</translation>
    </message>
    <message>
        <source>Please confirm audio(SPDIF) playing normal or not(Y/N)</source>
        <translation>请确认音频(SPDIF)播放是否正常(Y/N)</translation>
    </message>
    <message>
        <source>Please confirm video(CVBS/S-Video) playing normal or not(Y/N)</source>
        <translation>请确认视频(CVBS/S-Video)播放是否正常(Y/N)</translation>
    </message>
    <message>
        <source>Please confirm video(YPbPr/HDMI) playing normal or not(Y/N)</source>
        <translation>请确认视频(YPbPr/HDMI)播放是否正常(Y/N)</translation>
    </message>
    <message>
        <source>Please confirm WiFi fuction test playing normal or not(Y/N)</source>
        <translation>请确认WiFi功能测试播放是否正常(Y/N)</translation>
    </message>
    <message>
        <source>Test cmd is wrong</source>
        <translation>测试命令错误</translation>
    </message>
    <message>
        <source>Opening Led device failed!</source>
        <translation>打开指示灯设备失败！</translation>
    </message>
    <message>
        <source>The STB's test reply is damaged (%1)</source>
        <translation>机顶盒的测试应答已损坏（%1）</translation>
    </message>
    <message>
        <source>The key-by-key panel key test is not available for this STB type</source>
        <translation>该机顶盒类型不支持逐键面板按键测试</translation>
    </message>
    <message>
        <source>Disk is repairing, Please don't turn off power, wait about 4 minutes...</source>
        <translation>正在修复硬盘，请勿断电，约等待4分钟...</translation>
    </message>
    <message>
        <source>Test failed, Test ended!</source>
        <translation>测试失败，测试结束！</translation>
    </message>
    <message>
        <source>Test disconnected, Test ended!</source>
        <translation>测试连接断开，测试结束！</translation>
    </message>
    <message>
        <source>The test is completed</source>
        <translation>测试完成</translation>
    </message>
    <message>
        <source>STB is not in WiFi mode or PC link STB IP address errors!</source>
        <translation>机顶盒不在WiFi模式或PC连接机顶盒IP地址错误！</translation>
    </message>
    <message>
        <source>Through web page to test WiFi audio and video, please confirm audio and video play is normal?(Y/N)</source>
        <translation>通过网页测试WiFi音视频，请确认音视频播放是否正常？(Y/N)</translation>
    </message>
    <message>
        <source>WiFi test failure, keep wireless configuration continue test or repair STB</source>
        <translation>WiFi测试失败，保持无线配置继续测试或维修机顶盒</translation>
    </message>
    <message>
        <source>Read parameters command send fail!</source>
        <translation>读参数命令发送失败！</translation>
    </message>
    <message>
        <source>Read stb parameters is null, maybe the stb's configuration is not exist!</source>
        <translation>读取的机顶盒参数为空，机顶盒配置可能不存在！</translation>
    </message>
    <message>
        <source>Read basic configuration parameters fail !</source>
        <translation>读取基本配置参数失败！</translation>
    </message>
    <message>
        <source>Configuration WiFi parameters write command send fail !</source>
        <translation>配置WiFi参数写命令发送失败！</translation>
    </message>
    <message>
        <source>STB received PC's WiFi configuration parameters, but STB write parameters failure!</source>
        <translation>机顶盒收到PC的WiFi配置参数，但机顶盒写参数失败！</translation>
    </message>
    <message>
        <source>Configuration WiFi parameters write command response message failure or receive error!</source>
        <translation>配置WiFi参数写命令应答失败或接收错误！</translation>
    </message>
    <message>
        <source>Write configuration to stb sucessfully, but write and read back parameters are not the same!</source>
        <translation>配置写入机顶盒成功，但写入与回读的参数不一致！</translation>
    </message>
    <message>
        <source>Check failed!</source>
        <translation>查询失败！</translation>
    </message>
    <message>
        <source>None function is selected, please config the function item before test</source>
        <translation>未选择任何功能，请先配置功能项再测试</translation>
    </message>
    <message>
        <source>please import Ini file Before connect STB</source>
        <translation>连接机顶盒前请先导入Ini文件</translation>
    </message>
    <message>
        <source>Please input effective IP address!</source>
        <translation>请输入有效的IP地址！</translation>
    </message>
    <message>
        <source>Brand Number can't be empty!</source>
        <translation>厂牌号不能为空！</translation>
    </message>
    <message>
        <source>Process Number can't be empty!</source>
        <translation>工序号不能为空！</translation>
    </message>
    <message>
        <source>Import ini file of System password is empty, Please input password</source>
        <translation>导入的ini文件系统密码为空，请输入密码</translation>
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
        <source>Please fill the correct process number</source>
        <translation>请填写正确的工序号</translation>
    </message>
    <message>
        <source>Before connected STB, scan the bar code to initiate a connection</source>
        <translation>连接机顶盒前，请扫描条码以发起连接</translation>
    </message>
    <message>
        <source>STB reality hardware type and ini file of presets hardware type not as the same</source>
        <translation>机顶盒实际硬件类型与ini文件预设硬件类型不一致</translation>
    </message>
    <message>
        <source>when GSN value is 0, Scan Barcode length is error</source>
        <translation>GSN值为0时，扫描条码长度错误</translation>
    </message>
    <message>
        <source>The software version number is not correct, make sure the upgrade process is executed</source>
        <translation>软件版本号不正确，请确认已执行升级工序</translation>
    </message>
    <message>
        <source>Telnet function failure</source>
        <translation>Telnet功能失败</translation>
    </message>
    <message>
        <source>NetType value extent is wrong</source>
        <translation>NetType取值范围错误</translation>
    </message>
    <message>
        <source>UsingWLAN value extent is wrong</source>
        <translation>UsingWLAN取值范围错误</translation>
    </message>
    <message>
        <source>Beforehand read STB parameter function return the wrong results</source>
        <translation>预先读取机顶盒参数函数返回错误结果</translation>
    </message>
    <message>
        <source>Through web page to test audio and video, please confirm audio and video play is normal?(Y/N)</source>
        <translation>通过网页测试音视频，请确认音视频播放是否正常？(Y/N)</translation>
    </message>
    <message>
        <source>Connecting STB failed!</source>
        <translation>连接机顶盒失败！</translation>
    </message>
    <message>
        <source>The line scripts are not available at this station, the step cannot run</source>
        <translation>本工位没有产线脚本，该步骤无法执行</translation>
    </message>
    <message>
        <source>Can't all chose WiFi radio button and WiFi function test check box</source>
        <translation>不能同时选择WiFi单选按钮和WiFi功能测试复选框</translation>
    </message>
    <message>
        <source>When selected &quot;new&quot; checkbox, must checke key test!</source>
        <translation>选择“新”复选框时，必须选择按键测试！</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <source>Test is not over, are you sure to end it?</source>
        <translation>测试尚未结束，确定要结束吗？</translation>
    </message>
    <message>
        <source>1.USB Port Test</source>
        <translation>1.USB端口测试</translation>
    </message>
    <message>
        <source>2.Bluetooth Test</source>
        <translation>2.蓝牙测试</translation>
    </message>
    <message>
        <source>3.Indicator Light Test</source>
        <translation>3.指示灯测试</translation>
    </message>
    <message>
        <source>4.Panel Key Test</source>
        <translation>4.面板按键测试</translation>
    </message>
    <message>
        <source>5.Audio Output Function Test(L/R)</source>
        <translation>5.音频输出功能测试(L/R)</translation>
    </message>
    <message>
        <source>6.Audio Output Function Test(SPDIF)</source>
        <translation>6.音频输出功能测试(SPDIF)</translation>
    </message>
    <message>
        <source>7.Media Player Test(CVBS,S-Video)</source>
        <translation>7.媒体播放测试(CVBS,S-Video)</translation>
    </message>
    <message>
        <source>8.Media Player Test(YPbPr,HDMI)</source>
        <translation>8.媒体播放测试(YPbPr,HDMI)</translation>
    </message>
    <message>
        <source>9.Nand Flash Test</source>
        <translation>9.Nand Flash测试</translation>
    </message>
    <message>
        <source>10.Infrared Test</source>
        <translation>10.红外测试</translation>
    </message>
    <message>
        <source>11.Hard Disk Test</source>
        <translation>11.硬盘测试</translation>
    </message>
    <message>
        <source>12.WiFi Fuction Test</source>
        <translation>12.WiFi功能测试</translation>
    </message>
</context>
<context>
    <name>BoardTestPage</name>
    <message>
        <source>Box Barcode</source>
        <translation>箱体条码</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>扫描条码</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>生产序列号</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>STB ID</source>
        <translation>机顶盒ID</translation>
    </message>
    <message>
        <source>Product SN</source>
        <translation>产品SN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>连接IP</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>Brand ID</source>
        <translation>厂牌号</translation>
    </message>
    <message>
        <source>Process Num</source>
        <translation>工序号</translation>
    </message>
    <message>
        <source>Control FTtest and Aging board</source>
        <translation>管控FT功能测试和单板老化</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Connect STB</source>
        <translation>连接机顶盒</translation>
    </message>
    <message>
        <source>Disconnect STB</source>
        <translation>断开机顶盒</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Test Item Config</source>
        <translation>测试项配置</translation>
    </message>
    <message>
        <source>Process Config</source>
        <translation>工序配置</translation>
    </message>
    <message>
        <source>Start the next batch</source>
        <translation>开始下一批次</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>STB Board Test</source>
        <translation>机顶盒单板测试</translation>
    </message>
    <message>
        <source>Test Item</source>
        <translation>测试项</translation>
    </message>
    <message>
        <source>Test Result</source>
        <translation>测试结果</translation>
    </message>
    <message>
        <source>Panel keys</source>
        <translation>面板按键</translation>
    </message>
    <message>
        <source>Not tested</source>
        <translation>未测试</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>FunctionConfigDialog</name>
    <message>
        <source>Function Config</source>
        <translation>功能配置</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Switch WIFI</source>
        <translation>切换WIFI</translation>
    </message>
    <message>
        <source>Open WiFi</source>
        <translation>打开WiFi</translation>
    </message>
    <message>
        <source>Close WiFi</source>
        <translation>关闭WiFi</translation>
    </message>
    <message>
        <source>Web Audio/Video Test</source>
        <translation>网页音视频测试</translation>
    </message>
    <message>
        <source>STB Test</source>
        <translation>机顶盒测试</translation>
    </message>
    <message>
        <source>Test Item</source>
        <translation>测试项</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>关机</translation>
    </message>
</context>
</TS>
