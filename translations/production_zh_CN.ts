<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Production</name>
    <message>
        <source>Ini file import GSN parameter values are not standard, please import ini file again</source>
        <translation>导入的ini文件GSN参数值不规范，请重新导入ini文件</translation>
    </message>
    <message>
        <source>SN does not meet the rules, Please check</source>
        <translation>SN不符合规则，请检查</translation>
    </message>
    <message>
        <source>SN is empty! &#13;&#10;&#13;&#10; Contiue to config?</source>
        <translation>SN为空！&#13;&#10;&#13;&#10; 是否继续配置？</translation>
    </message>
    <message>
        <source>SN entered is discontinuous with the previous one</source>
        <translation>输入的SN与上一个不连续</translation>
    </message>
    <message>
        <source>MAC does not meet the rules, Please check</source>
        <translation>MAC不符合规则，请检查</translation>
    </message>
    <message>
        <source>MAC can't be empty</source>
        <translation>MAC不能为空</translation>
    </message>
    <message>
        <source>Error: Scan Barcode can't is empty</source>
        <translation>错误：扫描条码不能为空</translation>
    </message>
    <message>
        <source>Error: Scan Barcode Length is error</source>
        <translation>错误：扫描条码长度错误</translation>
    </message>
    <message>
        <source>12 length Scan barcodes and MAC must the same</source>
        <translation>12位扫描条码与MAC必须相同</translation>
    </message>
    <message>
        <source>The 12 last of 18 length Scan barcodes and scanning MAC must the same</source>
        <translation>18位扫描条码的后12位与扫描的MAC必须相同</translation>
    </message>
    <message>
        <source>The 12 last of 32 length Scan barcodes and scanning MAC must the same</source>
        <translation>32位扫描条码的后12位与扫描的MAC必须相同</translation>
    </message>
    <message>
        <source>Error: Product SN can't is empty</source>
        <translation>错误：产品SN不能为空</translation>
    </message>
    <message>
        <source>Error: when GSN value is 0, Product SN Length must is 12</source>
        <translation>错误：GSN值为0时，产品SN长度必须为12</translation>
    </message>
    <message>
        <source>Error: when GSN value is 1, Product SN Length must is 12</source>
        <translation>错误：GSN值为1时，产品SN长度必须为12</translation>
    </message>
    <message>
        <source>Error: when GSN value is 2, Product SN Length must is 12</source>
        <translation>错误：GSN值为2时，产品SN长度必须为12</translation>
    </message>
    <message>
        <source>Error: When GSN value is 1, SN must be 000000000000</source>
        <translation>错误：GSN值为1时，SN必须为000000000000</translation>
    </message>
    <message>
        <source>Error: When Scan Barcode length is 18, top 6 must is a number</source>
        <translation>错误：扫描条码长度为18时，前6位必须为数字</translation>
    </message>
    <message>
        <source>Error: When Scan Barcode length is 18, after 12 must is hexadecimal characters</source>
        <translation>错误：扫描条码长度为18时，后12位必须为十六进制字符</translation>
    </message>
    <message>
        <source>Error: Only the Scan Barcode of %1 can be 18 length</source>
        <translation>错误：只有%1的扫描条码长度可以为18</translation>
    </message>
    <message>
        <source>Error: When STB ID length is 18, type of terminal, manufacturers OUI, terminal type is not correct</source>
        <translation>错误：STB ID长度为18时，终端类型、厂商OUI、终端型号不正确</translation>
    </message>
    <message>
        <source>Error: When Scan Barcode length is 32, top 20 must is a number</source>
        <translation>错误：扫描条码长度为32时，前20位必须为数字</translation>
    </message>
    <message>
        <source>Error: When Scan Barcode length is 32, after 12 must is hexadecimal characters</source>
        <translation>错误：扫描条码长度为32时，后12位必须为十六进制字符</translation>
    </message>
    <message>
        <source>Error: When STB ID length is 32, %1 corresponding STB ID type of terminal, manufacturers OUI, terminal type is not correct</source>
        <translation>错误：STB ID长度为32时，%1对应的STB ID终端类型、厂商OUI、终端型号不正确</translation>
    </message>
    <message>
        <source>Error: When STB ID length is 32, type of terminal, manufacturers OUI, terminal type is not correct</source>
        <translation>错误：STB ID长度为32时，终端类型、厂商OUI、终端型号不正确</translation>
    </message>
    <message>
        <source>When GSN value is 0, Scan Barcode MAC length must is 12</source>
        <translation>GSN值为0时，扫描条码MAC长度必须为12</translation>
    </message>
    <message>
        <source>When GSN value is 1, Scan Barcode MAC length must is 12</source>
        <translation>GSN值为1时，扫描条码MAC长度必须为12</translation>
    </message>
    <message>
        <source>When GSN value is 2, Scan Barcode MAC length must is 12</source>
        <translation>GSN值为2时，扫描条码MAC长度必须为12</translation>
    </message>
    <message>
        <source>When scan Barcode is MAC, it must Hexadecimal number</source>
        <translation>扫描条码为MAC时，必须为十六进制数</translation>
    </message>
    <message>
        <source>MAC can't is empty</source>
        <translation>MAC不能为空</translation>
    </message>
    <message>
        <source>Error: MAC must be hexadecimal characters</source>
        <translation>错误：MAC必须为十六进制字符</translation>
    </message>
    <message>
        <source>MAC length must is twelve</source>
        <translation>MAC长度必须为12</translation>
    </message>
    <message>
        <source>Error: Product SN Length must is 12</source>
        <translation>错误：产品SN长度必须为12</translation>
    </message>
    <message>
        <source>Error: When Product SN length is 12, everyone must is a number</source>
        <translation>错误：产品SN长度为12时，每一位都必须为数字</translation>
    </message>
    <message>
        <source>Error: When Product SN length is 12, The first must be 4 or 5 or 6 or 7 or8</source>
        <translation>错误：产品SN长度为12时，第一位必须为4或5或6或7或8</translation>
    </message>
    <message>
        <source>Error: When Product SN length is 12, The second must be a Number between 0 to 9 </source>
        <translation>错误：产品SN长度为12时，第二位必须为0到9之间的数字</translation>
    </message>
    <message>
        <source>Error: %1 product SN product model must is %2</source>
        <translation>错误：%1产品SN的产品型号必须为%2</translation>
    </message>
    <message>
        <source> or </source>
        <translation>或</translation>
    </message>
    <message>
        <source>Error: When Product SN length is 12, The three must be a Number between 0 to 9 </source>
        <translation>错误：产品SN长度为12时，第三位必须为0到9之间的数字</translation>
    </message>
    <message>
        <source>Error: When Product SN length is 12, The four、five、six must be a Number between 0 to 366 </source>
        <translation>错误：产品SN长度为12时，第四、五、六位必须为0到366之间的数字</translation>
    </message>
    <message>
        <source>Error: Read STB MAC is error</source>
        <translation>错误：读取的STB MAC错误</translation>
    </message>
    <message>
        <source>Error: STB MAC config by serial port, MAC format is wrong</source>
        <translation>错误：串口配置的STB MAC格式错误</translation>
    </message>
    <message>
        <source>Error: STB MAC config by serial port, MAC is not hexadecimal characters</source>
        <translation>错误：串口配置的STB MAC不是十六进制字符</translation>
    </message>
    <message>
        <source>The select process configuration ini file format is incorrect !</source>
        <translation>所选工序配置ini文件格式不正确！</translation>
    </message>
    <message>
        <source>Process configuration ini file Process Num can't be 0</source>
        <translation>工序配置ini文件的工序数不能为0</translation>
    </message>
    <message>
        <source>Total%1process, please confirm %1Process configuration is not empty</source>
        <translation>共%1道工序，请确认%1道工序的配置不为空</translation>
    </message>
    <message>
        <source>Process Num between 1 - %1</source>
        <translation>工序号范围 1 - %1</translation>
    </message>
    <message>
        <source>Please first set process configuration, then enter process number</source>
        <translation>请先设置工序配置，再输入工序号</translation>
    </message>
    <message>
        <source>Please fill in the correct procedure number</source>
        <translation>请填写正确的工序号</translation>
    </message>
    <message>
        <source>Process%1：  %2</source>
        <translation>第%1工序：  %2</translation>
    </message>
    <message>
        <source>Board functional test is not performed, this process can not do</source>
        <translation>单板功能测试未执行，本工序不能进行</translation>
    </message>
    <message>
        <source>Board aging implementation, this process can not do</source>
        <translation>单板老化未执行，本工序不能进行</translation>
    </message>
    <message>
        <source>Self-loop test is not enabled, this process can not do</source>
        <translation>自环测试未通过，本工序不能进行</translation>
    </message>
    <message>
        <source>STB abnormal, please go back to the first process</source>
        <translation>机顶盒异常，请返回第一道工序</translation>
    </message>
    <message>
        <source>ftp fuction failure, Back compare ProcessLog2.txt file does not exist</source>
        <translation>ftp功能失败，回比的ProcessLog2.txt文件不存在</translation>
    </message>
    <message>
        <source>ftp fuction failure, file back compare content not the same</source>
        <translation>ftp功能失败，回比文件内容不一致</translation>
    </message>
    <message>
        <source>Open log file failed!</source>
        <translation>打开日志文件失败！</translation>
    </message>
    <message>
        <source>Opening Log file failed!</source>
        <translation>打开日志文件失败！</translation>
    </message>
    <message>
        <source>Please guide into the production line configuration of ini file</source>
        <translation>请先导入产线配置ini文件</translation>
    </message>
    <message>
        <source>STB test log file open or create failure!</source>
        <translation>机顶盒测试日志文件打开或创建失败！</translation>
    </message>
    <message>
        <source>Process log file ProcessLog.txt can not be written!</source>
        <translation>工序日志文件ProcessLog.txt无法写入！</translation>
    </message>
    <message>
        <source>Process log file ProcessLog.txt can not be read!</source>
        <translation>工序日志文件ProcessLog.txt无法读取！</translation>
    </message>
    <message>
        <source>Line data file %1 is not valid: %2</source>
        <translation>产线数据文件%1无效：%2</translation>
    </message>
</context>
</TS>
